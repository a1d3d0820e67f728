/*
 * Carries out the state controller's decisions as movement: it bounces the return buttons in and
 * out, drops and withdraws the logo, and fades the title, the overlay and the home button. Bounces
 * and logo moves run through runUninteractableAnimation(), which lays a touch filter over the
 * header and lifts it in a callback at the end. Stopping a node's actions also drops that
 * callback, so a method that may interrupt a move without starting another has to call
 * enableTouch() itself.
 */
#include <span>

#include "menus/hud/ChapterInView.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudHeaderStateController.h"
#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/text/EngineLabel.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

constexpr std::uint8_t kDimmed = 127;
constexpr float kHomeFadeSeconds = 0.5f;

constexpr float kBounceShare = 0.15f;
constexpr float kBounceSeconds = 0.4f;
constexpr float kOverlayFadeSeconds = 0.4f;
constexpr float kDelayAfterLogo = 0.8f;
constexpr float kDelayWithoutLogo = 0.16f;

constexpr float kTitleDelay = 0.8f;
constexpr float kTitleFadeSeconds = 0.2f;
/// From this length on, season and episode take a line each.
constexpr std::size_t kTwoLineTitleLength = 11;
constexpr float kTitlePadding = 50;
constexpr float kChapterInset = 10;

/// The logo's moves are timed in beats of this length.
constexpr float kLogoBeat = 0.08f;

/// One pose of the logo: its offset from its place in layout units, and its stretch.
struct LogoPose {
    EngineVec2 offset;
    float moveBeats;
    EngineVec2 stretch;
    float stretchBeats;
};

constexpr EngineVec2 kLogoFallingStretch{1, 1.3f};
constexpr float kLogoFallDelayBeats = 3;
// A pose moves and stretches at the same time, so it lasts as long as the longer of the two. The
// landing takes 3 + 2 + 1 = 6 beats, or 0.48 seconds, after a delay of 3 beats. The last pose has
// no offset and a stretch of 1, which brings the logo to rest in its place.
constexpr LogoPose kLogoLanding[] = {{{0, -25}, 3, {1, 0.79f}, 2}, {{0, 11}, 2, {1, 1.1f}, 2}, {{}, 1, {1, 1}, 1}};
// Ends squeezed to 0.93 of the logo's width, so the scale has to be set again before its next
// move.
constexpr LogoPose kLogoRunUp[] = {
    {{}, 1.5f, {1.1f, 1.1f}, 1.5f}, {{}, 1.5f, {1, 1}, 1.5f}, {{26, 0}, 2, {0.93f, 1}, 2}, {{}, 1, {0.93f, 1}, 1}};

EngineFiniteTimeAction* runThrough(std::span<const LogoPose> poses, EngineVec2 place, float scale) {
    EngineActionList steps;
    for (const auto& [offset, moveBeats, stretch, stretchBeats] : poses) {
        // The offset counts from the logo's place, not from the previous pose, so the poses do not
        // add up.
        steps.push_back(EngineSpawn::create(
            EngineMoveTo::create(moveBeats * kLogoBeat, place + offset * LuxDeviceInfo::getDeviceScale()),
            EngineScaleTo::create(stretchBeats * kLogoBeat, scale * stretch.x, scale * stretch.y)));
    }
    return EngineSequence::create(steps);
}

std::uint8_t opacityOf(HeaderOverlayType type) {
    return type == HeaderOverlayType::Full ? EngineNode::kOpaque : type == HeaderOverlayType::Half ? kDimmed : 0;
}

std::string numbered(const std::string& key, int number, bool withTwoDigits) {
    // 7 becomes "07" and 12 stays "12"; a season without a record stays "-1" rather than "0-1".
    const bool needsZero = withTwoDigits && number >= 0 && number < 10;
    return translateAndReplace(key, "[INDEX]", (needsZero ? "0" : "") + std::to_string(number));
}

void showUnwrapped(EngineLabel* label, const std::string& text) {
    label->enableWrap(false);
    label->setStringWithoutTranslation(text);
}

/// Blocks only the header, so that the screen below it answers while the header's buttons are still moving.
class HeaderTouchFilter : public TouchFilterLayer {
    bool onTouchBegan(EngineTouch* touch, EngineEvent*) override { return isTouchWithinNode(touch, this); }
};

}  // namespace

// The button is shown by the scale of homeNode and lit by the opacity of homeButton, two things
// that change apart. Both are brought to full here, and a pending dimming is dropped so that it
// cannot hit the fresh button.
void HudHeaderStateController::showHomeButton() {
    unscheduleAllCallbacks();
    auto* button = header.layoutNode<EngineMenuItem>("homeButton");
    button->stopAllActions();
    button->setVisible(true);
    button->setOpacity(kOpaque);
    button->setPositionX(0);
    button->setEnabled(true);
    showButton("homeMenu", "homeNode");
    showBookTitle();
}

void HudHeaderStateController::hideHomeButton() {
    unscheduleAllCallbacks();
    auto* button = header.layoutNode<EngineMenuItem>("homeButton");
    button->stopAllActions();
    button->setPositionX(0);
    button->setEnabled(false);
    hideButton("homeMenu", "homeNode");
    hideBookTitle();
}

void HudHeaderStateController::fadeHomeButton(std::uint8_t opacity) {
    const bool isLit = opacity == kOpaque;
    if (isLit) {
        showBookTitle();
    } else {
        hideBookTitle();
    }
    // Drops the timers, so callers that want a later dimming schedule it after this call.
    unscheduleAllCallbacks();
    // A dimmed button is off, so while reading, a tap in the header's touch area first lights it
    // through onHudHeaderTapped().
    header.layoutNode<EngineMenu>("homeMenu")->setEnabled(isLit);

    auto* button = header.layoutNode<EngineMenuItem>("homeButton");
    button->runAction(EngineFadeTo::create(kHomeFadeSeconds, opacity));
    button->setEnabled(isLit);
}

void HudHeaderStateController::highlightHomeButton() {
    fadeHomeButton(kOpaque);
}

void HudHeaderStateController::dimHomeButton() {
    // Under a hint bubble the button goes out altogether instead of to half.
    fadeHomeButton(hintBubbleShown ? 0 : kDimmed);
}

void HudHeaderStateController::clearHomeButton() {
    fadeHomeButton(0);
}

void HudHeaderStateController::showExitButton() {
    showButton("exitMenu", "exitNode");
    switchHeaderOverlayType(getHeaderOverlayType(), true);
}

void HudHeaderStateController::hideExitButton() {
    hideButton("exitMenu", "exitNode");
    // Clears the overlay, so a button that brings its own overlay has to be shown after this call,
    // as switchToState() does.
    switchHeaderOverlayType(HeaderOverlayType::None, true);
}

void HudHeaderStateController::showBackButton() {
    showButton("backMenu", "backNode");
    switchHeaderOverlayType(getHeaderOverlayType(), true);
}

void HudHeaderStateController::hideBackButton() {
    hideButton("backMenu", "backNode");
    switchHeaderOverlayType(HeaderOverlayType::None, true);
}

void HudHeaderStateController::hideAllReturnButtons() {
    hideHomeButton();
    hideExitButton();
    hideBackButton();
}

void HudHeaderStateController::showButton(std::string_view menuName, std::string_view nodeName) {
    auto* menu = header.layoutNode<EngineMenu>(menuName);
    menu->setVisible(true);
    menu->setEnabled(true);

    EngineNode* node = header.layoutNode(nodeName);
    node->stopAllActions();
    enableTouch();
    // The scale tells whether the button is in place already; if so, it does not bounce again.
    if (node->getScale() == buttonScale) return;

    node->setScale(buttonScale);
    runUninteractableAnimation(AnimationController::getAnimateAppearWithBounce(node, buttonScale * kBounceShare,
                                                                               kBounceSeconds, waitForLogo()),
                               node);
}

void HudHeaderStateController::hideButton(std::string_view menuName, std::string_view nodeName) {
    header.layoutNode<EngineMenu>(menuName)->setEnabled(false);

    EngineNode* node = header.layoutNode(nodeName);
    node->stopAllActions();
    enableTouch();
    if (node->getScale() <= 0) return;

    runUninteractableAnimation(
        AnimationController::getAnimateDissapearWithBounce(node, node->getScale() * kBounceShare, kBounceSeconds, 0),
        node);
}

void HudHeaderStateController::switchHeaderOverlayType(HeaderOverlayType type, bool animated) {
    if (std::exchange(overlayType, type) == type) return;

    EngineNode* overlay = header.layoutNode("overlay");
    if (animated) {
        overlay->stopAllActions();
        // Even None leaves the overlay visible here, faded to opacity 0; without animation it is
        // hidden outright.
        overlay->runAction(EngineSequence::create(EngineDelayTime::create(waitForLogo()), EngineShow::create(),
                                                  EngineFadeTo::create(kOverlayFadeSeconds, opacityOf(type))));
    } else {
        overlay->setVisible(type != HeaderOverlayType::None);
        if (overlay->isVisible()) overlay->setOpacity(opacityOf(type));
    }
}

float HudHeaderStateController::waitForLogo() const {
    // Asks the node and not logoShown, which turns false as soon as the logo starts to leave. A
    // logo still on its way out thus gives the long wait, 0.8 seconds instead of 0.16.
    return header.layoutNode("logo")->isVisible() ? kDelayAfterLogo : kDelayWithoutLogo;
}

void HudHeaderStateController::displayLogo() {
    if (std::exchange(logoShown, true)) return;

    EngineNode* logo = header.layoutNode("logo");
    logo->stopAllActions();
    logo->setPosition(logoPosition + EngineVec2{0, 2 * logo->getBoundingBox().size.height});
    logo->setScale(logoScale * kLogoFallingStretch.x, logoScale * kLogoFallingStretch.y);
    runUninteractableAnimation(
        EngineSequence::create(EngineShow::create(), EngineDelayTime::create(kLogoFallDelayBeats * kLogoBeat),
                               runThrough(kLogoLanding, logoPosition, logoScale)),
        logo);
}

void HudHeaderStateController::hideLogo(bool animated) {
    if (!std::exchange(logoShown, false)) return;

    EngineNode* logo = header.layoutNode("logo");
    logo->stopAllActions();
    // The move just stopped may have been the landing, whose callback would have lifted the
    // filter.
    enableTouch();
    if (!animated || !logo->isVisible()) return logo->setVisible(false);

    // An interrupted landing leaves the logo out of place and stretched, while the run-up starts
    // from rest.
    logo->setPosition(logoPosition);
    logo->setScale(logoScale);
    runUninteractableAnimation(
        EngineSequence::create(runThrough(kLogoRunUp, logoPosition, logoScale),
                               AnimationController::getAnimateDisappearFromSide(logo, 0, kLogoBeat)),
        logo);
}

void HudHeaderStateController::showPalvexLogoButton() {
    header.showPalvexMenu();
}

void HudHeaderStateController::hidePalvexLogoButton() {
    header.hidePalvexMenu();
}

void HudHeaderStateController::showBookTitle() {
    const std::optional<ChapterInView> reading = ChapterInView::current();
    if (!reading) return hideBookTitle();

    const std::string season = numbered("S[INDEX]", reading->season, true);
    const std::string episode = numbered("E[INDEX]", reading->episode, true);
    auto* name = header.layoutNode<EngineLabel>("storyName");
    // As the keys stand, season 1 and episode 12 give "S01" and "E12", 6 long together, and share
    // a line; a longer translation may reach the limit.
    showUnwrapped(name, season + (season.size() + episode.size() < kTwoLineTitleLength ? "" : "\n") + episode);
    showUnwrapped(header.layoutNode<EngineLabel>("storyChapterLbl"), numbered("Ch [INDEX]", reading->chapter, false));

    // The background is an image, and so is scaled with the device.
    EngineNode* chapter = header.layoutNode("storyChapter");
    EngineNode* background = header.layoutNode("titleBg");
    const float unit = background->getScale();
    // This width includes the background's scale, while its content width does not. With a scale
    // of 2, a name 100 wide and a chapter 60 wide, it is 160 + 50 * 2 = 260; the content width
    // becomes 130, and the chapter sits at 260 - 10 * 2 = 240.
    const float width = name->getBoundingBox().size.width + chapter->getBoundingBox().size.width + kTitlePadding * unit;
    setContentWidth(background, width / unit);
    chapter->setPositionX(width - kChapterInset * unit);

    EngineNode* title = header.layoutNode("storyNameNode");
    title->setVisible(true);
    title->stopAllActions();
    title->runAction(
        EngineSequence::create(EngineDelayTime::create(kTitleDelay), EngineFadeTo::create(kTitleFadeSeconds, kOpaque)));
    // Posted as the delay begins, 0.8 seconds before the title starts to fade in.
    EngineNotificationCenter::get().postNotification(kNotificationChapterInfoStartedShowing);
}

void HudHeaderStateController::hideBookTitle() {
    EngineNode* title = header.layoutNode("storyNameNode");
    // Also cancels a fade-in that is still waiting, so a title shown and hidden in one go does not
    // appear.
    title->stopAllActions();
    title->runAction(EngineFadeTo::create(kTitleFadeSeconds, 0));
}

void HudHeaderStateController::runUninteractableAnimation(EngineFiniteTimeAction* action, EngineNode* node) {
    disableTouch();
    node->runAction(EngineSequence::create(action, CallLambda::create([this] { enableTouch(); })));
}

void HudHeaderStateController::disableTouch() {
    EngineNode* root = header.layoutNode("rootNode");
    // One filter serves all moves that overlap.
    if (root->getChildByTag(TouchFilterLayer::kTag)) return;

    auto* filter = createObjectFunction<HeaderTouchFilter>();
    filter->setContentSize(root->getBoundingBox().size);
    root->addChild(filter);
}

void HudHeaderStateController::enableTouch() {
    header.layoutNode("rootNode")->removeChildByTag(TouchFilterLayer::kTag);
}
