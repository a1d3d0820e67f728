#include "app/loading/LoadingSceneProgress.h"

#include <cstdlib>

#include "core/app/AppNotifications.h"
#include "core/app/AppSettings.h"
#include "core/device/IosFunctions.h"
#include "model/localization/LocalizationController.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Numbers.h"
#include "platform/files/PropertyList.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/text/EngineLabel.h"
#include "ui/layout/LuxDeviceInfo.h"
#include "ui/nodes/LabelLayout.h"

namespace {

constexpr double kFirstSystemWithSplash = 12;
constexpr std::array kSplashWidths{1028, 1250, 1668};
/// The smaller of two images is taken unless the screen's width is more than this many times nearer to the larger.
constexpr int kSmallerSplashPreference = 3;
constexpr float kSplashOverlap = 0.01f;
constexpr int kSplashZOrder = 9999999;
constexpr float kSplashSeconds = 1.5f;

constexpr float kTipSeconds = 1;
constexpr float kBarSeconds = 0.05f;
constexpr int kFull = 100;

// Picks between the two widths around the screen's. At 1200 the smaller, 1028, is 172 away and the
// larger, 1250, is 50 away; 172 / 50 is 3 in whole numbers, which is not above 3, so 1028 is
// taken. At 1206 the distances are 178 and 44, the quotient is 4, and 1250 wins. Screens narrower
// than 1028 get the first image, and those from 1668 up get the last.
int splashWidthFor(float screenWidth) {
    const auto larger = std::ranges::upper_bound(kSplashWidths, screenWidth);
    if (larger == kSplashWidths.begin()) return kSplashWidths.front();
    if (larger == kSplashWidths.end()) return kSplashWidths.back();

    const int smaller = *std::prev(larger);
    const int excess = static_cast<int>(screenWidth - static_cast<float>(smaller));
    const int lack = static_cast<int>(static_cast<float>(*larger) - screenWidth);
    return lack > 0 && excess / lack > kSmallerSplashPreference ? *larger : smaller;
}

}  // namespace

bool LoadingSceneProgress::init() {
    if (!LuxLayer::init(kLayoutFile, false, MenuDisplayMode::Custom)) return false;
    rootNode = widget->getNode("rootNode");
    if (!rootNode) return false;

    addChild(rootNode);
    setAppearance();
    return true;
}

void LoadingSceneProgress::setAppearance() {
    progressTimer = layoutNode<EngineProgressTimer>("loadingProgress");
    progressNode = layoutNode("progressNode");
    logo = layoutNode<EngineSprite>("logo");
    logoScale = logo->getScale();
    copyrightLabel = layoutNode<EngineLabel>("copyrightLabel");

    setLabel("versionLabel", "v." + IosFunctions::getBundleVersion());
    progressTimer->setPercentage(0);
    progressNode->setVisible(false);
    logo->setVisible(false);
    copyrightLabel->setVisible(false);

    if (parseDouble(IosFunctions::getSystemVersion()) >= kFirstSystemWithSplash) {
        showSplash();
        // A load that reaches 100 before this removes the splash sooner, through setProgress.
        scheduleOnce(&LoadingSceneProgress::removeSplash, kSplashSeconds);
    }
}

std::string LoadingSceneProgress::getSplashImageName(float screenWidth) {
    return "palvex_splash_" + std::to_string(splashWidthFor(screenWidth)) + ".png";
}

void LoadingSceneProgress::showSplash() {
    const EngineSize screen = LuxDeviceInfo::getDeviceResolution();
    EngineSprite* splash = EngineSprite::create(getSplashImageName(screen.width));
    if (!splash) return;

    const EngineSize image = splash->getContentSize();
    // The larger ratio makes the picture cover the screen both ways, cutting off what sticks out.
    // A picture of 1000 by 2000 on a screen of 1100 by 2100 gives 1.1 and 1.05, so the scale is
    // 1.1 plus the overlap.
    splash->setScale(std::max(screen.width / image.width, screen.height / image.height) + kSplashOverlap);
    splash->setPosition(rootNode->getContentSize().width / 2, rootNode->getContentSize().height / 2);
    rootNode->addChild(splash, kSplashZOrder, kSplashTag);
}

// The splash shows only at the launch, so its large picture goes with it rather than stay cached.
void LoadingSceneProgress::removeSplash(float) {
    auto* splash = dynamic_cast<EngineSprite*>(rootNode->getChildByTag(kSplashTag));
    if (!splash) return;
    // The path is copied first, because removing the sprite may free it.
    const std::string path = splash->getTexture()->getPath();
    rootNode->removeChild(splash);
    if (!path.empty()) EngineTextureCache::get().releaseTextureForKey(path);
}

void LoadingSceneProgress::onEnter() {
    hiddenPictures.restore();
    LuxLayer::onEnter();
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &LoadingSceneProgress::onUILocalizationReady,
                       LocalizationController::kUILocalizationReadyNotification);
    // The game's start leaves this screen whole, since the game scene fades in over it and it goes with the fade.
    center.addObserver(this, &LoadingSceneProgress::resetLanguageElements, kNotificationGameReload);

    // A soft reload applies its texts while the game scene still covers this screen.
    const bool hasHadTexts = copyrightLabel->isVisible();
    if (hasHadTexts) onUILocalizationReady();
}

void LoadingSceneProgress::onExit() {
    hiddenPictures.release(*this);
    LuxLayer::onExit();
}

void LoadingSceneProgress::onUILocalizationReady() {
    logo->setLocalizedTexture("logo_big.png");
    fitLogo();
    logo->setVisible(true);

    loadTipsFromDisk();
    if (!tips.empty()) {
        // Tips start at a random place and then follow in order. The call below shows the first at
        // once instead of after the timer's first second.
        tipIndex = static_cast<std::size_t>(std::rand()) % tips.size();
        changeLabel();
        schedule(&LoadingSceneProgress::changeLabel, ScheduleTiming::every(kTipSeconds));
    }
    // The line is the publisher's, in English; a language may have its own words for it.
    copyrightLabel->setString(AppSettings::get().copyrightLine);
    copyrightLabel->setVisible(true);
    showProgress();
}

// A narrow screen gives the logo less room than its picture takes.
void LoadingSceneProgress::fitLogo() {
    // Everything is measured from the layout's scale, not the current one, so repeated calls don't
    // shrink the logo further. A picture 400 wide and 100 high in a room of 300 by 200 gets 0.75
    // of that scale; the 1.0 keeps a small picture from growing.
    logo->setScale(logoScale);
    const EngineSize room = logo->getParent()->getContentSize();
    const EngineSize picture = logo->getContentSize() * logoScale;
    if (picture.width <= 0 || picture.height <= 0) return;
    logo->setScale(logoScale * std::min({1.0f, room.width / picture.width, room.height / picture.height}));
}

void LoadingSceneProgress::loadTipsFromDisk() {
    const std::string path = LocalizationController::get()->getNonDownloadablePlistPath("tips");
    tips = path.empty() ? EngineValueVector() : PropertyList::readValueVector(path);
}

void LoadingSceneProgress::changeLabel(float) {
    if (tips.empty()) return;

    setLabel("loadingLabel", tips[tipIndex].asString());
    // The index wraps around, so after the last tip the first comes again.
    tipIndex = (tipIndex + 1) % tips.size();
}

void LoadingSceneProgress::resetLanguageElements() {
    // The list and its timer go together; onUILocalizationReady loads and starts both again, in
    // the new language.
    tips.clear();
    unschedule(&LoadingSceneProgress::changeLabel);
    setLabel("loadingLabel", "");
    logo->setVisible(false);
}

void LoadingSceneProgress::setProgress(int percentage) {
    const int shown = std::clamp(percentage, 0, kFull);
    auto* label = layoutNode<EngineLabel>("loadingProgressLabel");
    label->setStringWithoutTranslation(translateAndReplace("[INDEX] %", "[INDEX]", std::to_string(shown)));

    // An earlier movement of the bar must end first, or two actions would pull it to different
    // values.
    progressTimer->stopAllActions();
    if (shown < kFull) {
        progressTimer->runAction(EngineProgressTo::create(kBarSeconds, static_cast<float>(shown)));
        return;
    }

    // The last step is set without animation, so the bar is already full when the notification
    // goes out.
    progressTimer->setPercentage(kFull);
    label->setColor(EngineColor3B::WHITE);
    EngineNotificationCenter::get().postNotification(kFinishedNotification);
    // The splash's own removal is among these, and it would cover every later reload.
    unscheduleAllCallbacks();
    removeSplash();
}

void LoadingSceneProgress::resetProgress() {
    // An action still running would move the bar away from zero again.
    progressTimer->stopAllActions();
    progressTimer->setPercentage(0);
}

void LoadingSceneProgress::showProgress() {
    progressNode->setVisible(true);
}
