/*
 * Shows a full-screen promotion whose looping video is added shortly after the popup opens, and
 * whose button opens a link taken from the parameters. The delayed step also reports the showing
 * and marks the season, so both happen when the video is set up and not in init. The video pointer
 * is null before that step and after removeVideo, and the pause and resume methods check it.
 */
#include "menus/popups/CrossPromoPopup.h"

#include <cmath>

#include "backend/analytics/AnalyticsController.h"
#include "core/app/AppNotifications.h"
#include "core/device/IosFunctions.h"
#include "model/data/Parameters.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/ValueAccessors.h"
#include "platform/video/EngineVideoPlayer.h"

namespace {

constexpr char kAnalyticsName[] = "Cross Promo";
constexpr char kAnalyticsDescription[] = "Season two Complete";

constexpr float kVideoDelay = 0.1f;
constexpr const char* kVideoFile = "crospromo_season1.mp4";
// In layout units
constexpr EngineSize kVideoSize{629, 832};
constexpr float kRoomForHud = 220;

void reportAnswer(const std::string& answer) {
    AnalyticsController::popupAnswered(kAnalyticsName, kAnalyticsDescription, answer, "");
}

}  // namespace

bool CrossPromoPopup::init(int shownSeasonId) {
    if (!LuxLayer::init("CrossPromoPopup.plist", true, MenuDisplayMode::FullScreen)) return false;

    seasonId = shownSeasonId;
    showExitButton = true;
    headerOverlayType = HeaderOverlayType::None;
    deepLink = stringForKey(Parameters::getSection("crossPromo"), "deepLink");
    scheduleOnce(
        "showVideo", [this](float) { setVideoAppearance(); }, kVideoDelay);
    EngineVideoPlayer::prepare(kVideoFile);
    EngineNotificationCenter::get().addObserver(this, &CrossPromoPopup::onEnterForeground, kNotificationGameResumed);

    addChild(layoutNode("rootNode"));
    updateScaleIfTouchingHud();
    return true;
}

void CrossPromoPopup::updateScaleIfTouchingHud() {
    // With a content height of 1000 and 220 of room, 1220 is needed; a popup 1098 high gives a
    // scale of 0.9, and one higher than 1220 keeps its scale. The result multiplies the present
    // scale, so a second call would shrink the popup again.
    const float room = kRoomForHud * ipadRetinaScaleFactor + 2 * getTopNotchOffset();
    const float needed = layoutNode("contentNode")->getContentSize().height + room;
    EngineNode* root = layoutNode("rootNode");
    root->setScale(root->getScale() * std::min(1.0f, getContentSize().height / needed));
}

MenuHandler CrossPromoPopup::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"playNowClicked", &CrossPromoPopup::playNow}});
}

void CrossPromoPopup::setVideoAppearance() {
    AnalyticsController::popUpShown(kAnalyticsName, kAnalyticsDescription, "");
    if (SeasonState* season = GameState::findSeason(seasonId)) season->crossPromoPopupShown = true;

    const EngineSize size = kVideoSize * ipadRetinaScaleFactor;
    video = EngineVideoPlayer::create();
    video->setAnchorPoint({});
    // The width is rounded up to a whole number: at a factor of 1.5, 943.5 becomes 944. The height
    // keeps its fraction.
    video->setContentSize({std::ceil(size.width), size.height});
    video->setFileName(kVideoFile);
    video->setUserInputEnabled(false);
    video->setStyle(EngineVideoPlayer::Style::NoControls);
    video->setLooping(true);
    layoutNode("videoHolder")->addChild(video);
    video->play();
}

void CrossPromoPopup::onEnterForeground() {
    scheduleOnce(
        "resumeVideo", [this](float) { resumeVideo(); }, kVideoDelay);
}

void CrossPromoPopup::resumeVideo() {
    if (video && !video->isPlaying()) video->resume();
}

void CrossPromoPopup::onEnterBackground() {
    if (video) video->pause();
}

void CrossPromoPopup::removeVideo() {
    // The pointer is cleared before the node is detached, so a later pause or resume finds null.
    if (video) std::exchange(video, nullptr)->removeFromParent();
}

void CrossPromoPopup::playNow() {
    // A link that the device cannot open makes the tap do nothing, and no answer is reported.
    if (!IosFunctions::canOpenURL(deepLink)) return;

    reportAnswer("Play now");
    IosFunctions::openURL(deepLink);
}

void CrossPromoPopup::onExit() {
    // Sent each time the popup leaves the screen. As playNow does not close it, one showing can
    // report "Play now" and later "Exit".
    reportAnswer("Exit");
    LuxLayer::onExit();
}
