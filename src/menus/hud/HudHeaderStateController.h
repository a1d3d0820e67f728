#pragma once

#include <vector>

#include "platform/scene/EngineNode.h"
#include "ui/screen/MenuType.h"

class EngineFiniteTimeAction;
class HudHeader;
class LuxLayer;

enum class ReturnButtonState {
    /// The logo and the publisher's menu, and no return button.
    MainScreen = 0,
    /// Nothing, and the header takes no touches.
    LoadingChapter = 1,
    /// The home button, which dims after a while.
    Reading = 2,
    ChapterEnded = 3,
    /// The top screen decides between the exit button, the home button and nothing.
    ScreenOpen = 4,
    /// A second screen that wants a return button lies over another: the back button.
    ScreensStacked = 5,
};

/// Follows the reading flow and the menu queue, and shows the header's logo, title and return buttons to match. It is
/// a child of the header. GL thread only.
class HudHeaderStateController : public EngineNode {
public:
    explicit HudHeaderStateController(HudHeader& header);

    ReturnButtonState getState() const { return state; }
    void switchToState(ReturnButtonState newState);

private:
    // What it hears (HudHeaderStateController.cpp)

    void addObservers();
    void onLoadingStory() { switchToState(ReturnButtonState::LoadingChapter); }
    void onStoryEnter() { switchToState(ReturnButtonState::Reading); }
    void onReturnToMainMenu() { switchToState(ReturnButtonState::MainScreen); }
    void onReadingEnd();
    void onMenuOpen(EngineRef* screen);
    void onMenuClose(EngineRef* screen);
    void onClosetEnter();
    void onClosetExit();
    void onClosetMenuTap();
    void onReadingPaused();
    void onReadingContinued();
    void onHudHeaderTapped();
    void onHintBubbleShown();
    void onHintBubbleHidden();

    void showButtonForTopScreen();
    bool shouldHideAllReturnButtons() const;
    bool shouldShowExitButton() const;
    bool shouldShowBackButton() const;
    HeaderOverlayType getHeaderOverlayType() const;
    float getHomeButtonDimDelay() const;
    void dimHomeButtonAfter(float seconds);

    // What it shows (HudHeaderAnimations.cpp)

    void showHomeButton();
    void hideHomeButton();
    void fadeHomeButton(std::uint8_t opacity);
    void highlightHomeButton();
    void dimHomeButton();
    void clearHomeButton();
    void showExitButton();
    void hideExitButton();
    void showBackButton();
    void hideBackButton();
    void hideAllReturnButtons();
    void showButton(std::string_view menuName, std::string_view nodeName);
    void hideButton(std::string_view menuName, std::string_view nodeName);
    void switchHeaderOverlayType(HeaderOverlayType type, bool animated);
    float waitForLogo() const;

    void displayLogo();
    void hideLogo(bool animated);
    void showPalvexLogoButton();
    void hidePalvexLogoButton();
    void showBookTitle();
    void hideBookTitle();

    void runUninteractableAnimation(EngineFiniteTimeAction* action, EngineNode* node);
    void disableTouch();
    void enableTouch();

    HudHeader& header;
    ReturnButtonState state = ReturnButtonState::MainScreen;
    /// What to go back to when the last screen closes.
    ReturnButtonState rememberedState = ReturnButtonState::MainScreen;
    /// The queued screens that have entered, oldest first.
    std::vector<AutoManagedPtr<LuxLayer>> menuStack;
    bool logoShown = true;
    bool hintBubbleShown = false;
    bool inCloset = false;
    HeaderOverlayType overlayType = HeaderOverlayType::None;
    const EngineVec2 logoPosition;
    const float logoScale;
    const float buttonScale;
};
