/*
 * Fills a banner from its layout, slides it up from below the screen and fades it away.
 * `showNotification` starts the rise and a timer, and either the timer or a touch leads to the
 * virtual `exitNotification`. The base version marks the banner as leaving and asks for a
 * tutorial; the collect version adds the fade, which ends in `exitMenu`.
 */
#include "reading/banners/InGameNotificationMenu.h"

#include "model/prompts/TutorialController.h"
#include "model/rewards/RewardHelper.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/widgets/WidgetParts.h"

namespace {

// A share of the window
constexpr float kWidest = 0.97f;
/// Between the screen's foot and the banner, in layout units.
constexpr float kBottomMargin = 32;

// Seconds
constexpr float kRise = 0.3f;
// Counted from the end of the rise, so the timer is set to 0.3 + 4.3 = 4.6 seconds.
constexpr float kStay = 4.3f;
// Counted from the start of the rise, so touches begin to work 0.2 seconds after the banner has
// settled.
constexpr float kDeaf = 0.5f;
constexpr float kFade = 0.2f;

}  // namespace

bool InGameNotificationMenu::initBanner(std::function<void()> whenShown) {
    if (!LuxLayer::init("InGameNotificationMenu.plist", false, MenuDisplayMode::Custom)) return false;

    onShown = std::move(whenShown);
    widget->adoptInto(this);
    return true;
}

void InGameNotificationMenu::setCommonAppearance(const std::string& iconFile, const std::string& title) {
    EngineNode* body = layoutNode("notification");
    const float widest = kWidest * LuxDeviceInfo::getDeviceSize().width;
    // Only ever shrinks: in a window 1000 wide the limit is 970, and a body 1200 wide is scaled to
    // about 0.81.
    if (body->getContentSize().width > widest) body->setScale(widest / body->getContentSize().width);

    layoutNode<EngineSprite>("icon")->setLocalizedTexture(iconFile);
    layoutNode<EngineLabel>("title")->setString(title);
}

void InGameNotificationMenu::showNotification() {
    EngineNode* body = layoutNode("notification");
    const float height = body->getContentSize().height;
    body->setPositionY(-height);
    // It rests at the foot of the screen, below the lowest of the speech bubbles, the host's, so that no line is read
    // behind it.
    const float bottom = kBottomMargin * ipadRetinaScaleFactor + getBottomPaddingOffset();
    // The position is that of the anchor, so the anchor's share of the height is added: with an
    // anchor of 0.5 and a height of 100, the target is `bottom` + 50.
    auto* rise = EngineMoveTo::create(kRise, {body->getPositionX(), bottom + body->getAnchorPoint().y * height});
    body->runAction(EngineEaseInOut::create(rise, 2));
    // Runs on the body rather than the layer, so the body's `stopAllActions` in `animateFadeOut`
    // cancels it.
    runLater(*body, kRise + kStay, [this] { exitNotification(); });

    // The tap that was meant for the story must not close it unread.
    setTouchEnabledOnLayer(false);
    runLater(*this, kDeaf, [this] { setTouchEnabledOnLayer(true); });
    if (onShown) onShown();
}

void InGameNotificationMenu::onTouchEnded(EngineTouch*, EngineEvent*) {
    // A touch during the fade is ignored; otherwise the tutorial call and the fade would start
    // again.
    if (!exiting) exitNotification();
}

void InGameNotificationMenu::exitNotification() {
    stopAllActions();
    exiting = true;
    TutorialController::get()->showTutorial(TutorialType::AchievementsAndSoftCurrency);
}

void InGameNotificationMenu::animateFadeOut(float delay) {
    EngineNode* body = layoutNode("notification");
    // After an early touch the rise or the stay timer may still be running, and the timer could
    // call `exitNotification` a second time.
    body->stopAllActions();
    body->runAction(EngineSequence::create(EngineDelayTime::create(delay), EngineFadeOut::create(kFade),
                                           CallLambda::create([this] { exitMenu(); })));
}

bool InGameNotificationMenuCollect::init(const std::string& iconFile, const std::string& title,
                                         const std::string& description, RewardType rewardType,
                                         std::function<void()> whenShown) {
    if (!initBanner(std::move(whenShown))) return false;

    setCommonAppearance(iconFile, title);
    layoutNode<EngineLabel>("descriptionLabel")->setString(description);
    layoutNode<EngineSprite>("rewardIcon")
        ->setTexture(rewardType == RewardType::None ? "achievements_popup_icon.png"
                                                    : RewardHelper::getIconMedium(rewardType));
    return true;
}

void InGameNotificationMenuCollect::exitNotification() {
    // The base part does not take the banner away. It is the fade after it that reaches
    // `exitMenu`.
    InGameNotificationMenu::exitNotification();
    animateFadeOut(0);
}
