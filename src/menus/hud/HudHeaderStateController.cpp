/*
 * Turns notifications about screens, reading, the closet and hints into the header's appearance.
 * Handlers pick a state, and switchToState() shows and hides the buttons, logo and title for it
 * through the animations of this class. Open screens of the queue stand in menuStack, newest last,
 * and their flags decide between the home, exit and back button. rememberedState holds what the
 * first screen covered, so that the header can return to it when the last one closes. While a
 * chapter is read, timers dim the home button.
 */
#include "menus/hud/HudHeaderStateController.h"

#include <algorithm>

#include "menus/hud/ChapterInView.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "ui/queue/ExecutionController.h"
#include "ui/sound/SoundNotifications.h"

using enum ReturnButtonState;

namespace {

// Seconds until the home button dims
constexpr float kDimDelay = 5;
constexpr float kDimDelayUnderHint = 2;
constexpr float kClosetTapDelay = 2;
constexpr float kClosetDimDelay = 10;

LuxLayer* asQueuedScreen(EngineRef* object) {
    auto* screen = dynamic_cast<LuxLayer*>(object);
    return screen && screen->shownByMenuQueue ? screen : nullptr;
}

// A screen on its way out no longer counts, though it may still be on the stack.
bool wantsExitButton(const LuxLayer* screen) {
    return screen->showExitButton && !screen->isExiting;
}

const ExecutionController* findMenuQueue() {
    const HudLayer* hud = HudLayer::get();
    return hud ? hud->getMenuQueue() : nullptr;
}

}  // namespace

// Reads the resting pose once, so it has to run before anything in the layout moves. The exit
// menu's scale serves for the nodes of all three return buttons.
HudHeaderStateController::HudHeaderStateController(HudHeader& header)
    : header(header),
      logoPosition(header.layoutNode("logo")->getPosition()),
      logoScale(header.layoutNode("logo")->getScale()),
      buttonScale(header.layoutNode("exitMenu")->getScale()) {
    addObservers();
}

void HudHeaderStateController::addObservers() {
    using Self = HudHeaderStateController;
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &Self::onMenuOpen, kNotificationLuxLayerOnEnter);
    center.addObserver(this, &Self::onMenuClose, kNotificationMenuClosed);
    center.addObserver(this, &Self::onLoadingStory, kNotificationStartReading);
    center.addObserver(this, &Self::onStoryEnter, kNotificationStoryEnter);
    center.addObserver(this, &Self::onReadingEnd, kNotificationConversationEnded);
    center.addObserver(this, &Self::onReturnToMainMenu, kNotificationReturnFromChapter);
    center.addObserver(this, &Self::onClosetEnter, kNotificationClosetEnter);
    center.addObserver(this, &Self::onClosetExit, kNotificationClosetExit);
    center.addObserver(this, &Self::onReadingPaused, kNotificationReadingPaused);
    center.addObserver(this, &Self::onReadingContinued, kNotificationReadingContinued);
    center.addObserver(this, &Self::onHudHeaderTapped, kNotificationHudHeaderTapped);
    center.addObserver(this, &Self::onHintBubbleShown, kNotificationHintBubbleShown);
    center.addObserver(this, &Self::onHintBubbleHidden, kNotificationHintBubbleHidden);
}

void HudHeaderStateController::switchToState(ReturnButtonState newState) {
    if (std::exchange(state, newState) == newState) return;

    switch (newState) {
        case MainScreen:
            header.setTouchEnabled(true);
            hideAllReturnButtons();
            displayLogo();
            // Cleared here, so that the next chapter starts without a leftover hint or closet
            // delay.
            hintBubbleShown = inCloset = false;
            return showPalvexLogoButton();
        case LoadingChapter:
            // Touches stay off until the Reading or MainScreen case turns them on again.
            header.setTouchEnabled(false);
            hideAllReturnButtons();
            hideLogo(false);
            return hidePalvexLogoButton();
        case Reading:
            header.setTouchEnabled(true);
            hideExitButton();
            hideBackButton();
            showHomeButton();
            // Last, because showHomeButton() drops all timers.
            return onReadingContinued();
        case ChapterEnded:
            hideExitButton();
            hideBackButton();
            showHomeButton();
            highlightHomeButton();
            // Last, because both calls above bring the title up. No timer is set, so the button
            // stays lit.
            return hideBookTitle();
        case ScreenOpen:
            hideBackButton();
            hideLogo(true);
            hidePalvexLogoButton();
            return showButtonForTopScreen();
        case ScreensStacked:
            hidePalvexLogoButton();
            hideHomeButton();
            hideExitButton();
            showBackButton();
            return hideLogo(true);
    }
}

void HudHeaderStateController::showButtonForTopScreen() {
    if (shouldHideAllReturnButtons()) {
        hideAllReturnButtons();
    } else if (shouldShowExitButton()) {
        hideHomeButton();
        showExitButton();
    } else if (rememberedState == ChapterEnded) {
        showHomeButton();
        highlightHomeButton();
    } else if (rememberedState != MainScreen) {
        // The screen asks for no exit button, so the chapter's home button stays and its dimming
        // starts anew. Over the main screen there is no return button to show.
        showHomeButton();
        onReadingContinued();
    }
}

void HudHeaderStateController::onReadingEnd() {
    if (ChapterInView::isOpen()) switchToState(ChapterEnded);
}

void HudHeaderStateController::onMenuOpen(EngineRef* object) {
    LuxLayer* screen = asQueuedScreen(object);
    if (!screen) return;

    // Goes on the stack in any state, even while a chapter loads, and before the checks below,
    // which read the stack.
    menuStack.emplace_back(screen);
    if (state == MainScreen || state == Reading || state == ChapterEnded) {
        rememberedState = state;
        switchToState(ScreenOpen);
    } else if (state == ScreenOpen && shouldShowBackButton()) {
        switchToState(ScreensStacked);
    }
}

void HudHeaderStateController::onMenuClose(EngineRef* object) {
    const LuxLayer* screen = asQueuedScreen(object);
    // Removed before the checks, so that they judge the screens that remain.
    std::erase_if(menuStack, [screen](const LuxLayer* stacked) { return stacked == screen; });
    const ExecutionController* queue = findMenuQueue();
    if (!screen || !queue) return;

    // Two screens that both want an exit button give ScreensStacked; closing the upper one leaves
    // a single screen, and its exit button takes over from the back button.
    if (state == ScreensStacked && !shouldShowBackButton()) return switchToState(ScreenOpen);
    if (state != ScreenOpen) return;

    // While a screen is still active or waiting, the state stays ScreenOpen, so the remembered
    // buttons do not flash up between two screens.
    if (queue->getActiveObjectsCount() == 0 && queue->getQueueCount() == 0) {
        switchToState(rememberedState);
    } else if (queue->getQueueCount() == 1 && !shouldShowExitButton() &&
               !queue->shouldShowExitButtonForFirstQueuedObject()) {
        hideAllReturnButtons();
    }
}

void HudHeaderStateController::onClosetEnter() {
    inCloset = true;
    onClosetMenuTap();
}

void HudHeaderStateController::onClosetMenuTap() {
    // The order matters: clearHomeButton() drops the timers, so the dimming is set after it.
    clearHomeButton();
    dimHomeButtonAfter(kClosetDimDelay);
}

void HudHeaderStateController::onClosetExit() {
    inCloset = false;
    dimHomeButton();
}

void HudHeaderStateController::onReadingPaused() {
    const ExecutionController* queue = findMenuQueue();
    if (queue && queue->getActiveObjectsCount() == 0) highlightHomeButton();
}

void HudHeaderStateController::onReadingContinued() {
    if (!inCloset) return dimHomeButtonAfter(getHomeButtonDimDelay());
    // In the closet the button goes out after 2 seconds and comes back dimmed 10 seconds later.
    scheduleOnce(
        "closetTap", [this](float) { onClosetMenuTap(); }, kClosetTapDelay);
}

void HudHeaderStateController::onHudHeaderTapped() {
    if (state != Reading) return;
    highlightHomeButton();
    dimHomeButtonAfter(getHomeButtonDimDelay());
}

void HudHeaderStateController::onHintBubbleShown() {
    // Set before dimHomeButton(), which reads it to choose between out and half lit.
    hintBubbleShown = true;
    dimHomeButton();
}

void HudHeaderStateController::onHintBubbleHidden() {
    hintBubbleShown = false;
    dimHomeButton();
}

bool HudHeaderStateController::shouldHideAllReturnButtons() const {
    return !menuStack.empty() && menuStack.back()->hideAllReturnButtons && !menuStack.back()->isExiting;
}

bool HudHeaderStateController::shouldShowExitButton() const {
    return !menuStack.empty() && wantsExitButton(menuStack.back());
}

bool HudHeaderStateController::shouldShowBackButton() const {
    // The first screen is left out, as the back button is for screens on top of it: [A] gives
    // false, and [A, B] gives true when B wants an exit button. The check for an empty stack keeps
    // begin() + 1 valid.
    return !menuStack.empty() && std::any_of(menuStack.begin() + 1, menuStack.end(), wantsExitButton);
}

HeaderOverlayType HudHeaderStateController::getHeaderOverlayType() const {
    return menuStack.empty() ? HeaderOverlayType::None : menuStack.back()->headerOverlayType;
}

float HudHeaderStateController::getHomeButtonDimDelay() const {
    return hintBubbleShown ? kDimDelayUnderHint : kDimDelay;
}

void HudHeaderStateController::dimHomeButtonAfter(float seconds) {
    scheduleOnce(
        "dim", [this](float) { dimHomeButton(); }, seconds);
}
