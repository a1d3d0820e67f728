#pragma once

#include <initializer_list>
#include <string>

#include "core/alerts/AlertViewDelegate.h"
#include "ui/screen/MenuType.h"
#include "ui/touch/TouchableLayer.h"

class EngineSprite;
class ExecutionController;
class HudHeader;
class InGameNotificationMenu;
class LuxLayer;
class MainLayer;
class MainMenuFooter;
class StoryHud;

/// The HUD: it owns the menu queue, through which screens are put up, builds the header and the footer, switches
/// between the main and the reading display, and answers the back key. GL thread only.
class HudLayer : public TouchableLayer, public AlertViewDelegate {
public:
    /// The chapter-completed screen's name among the story node's children.
    static constexpr const char* kChapterCompletedName = "chapterCompletedMenu";

    /// Null without a game scene, and while that is being built or torn down.
    static HudLayer* get();
    static HudLayer* create(MainLayer* main, EngineVec2 position);
    using TouchableLayer::init;
    virtual bool init(MainLayer* main, EngineVec2 position);

    HudHeader* getHeader() const { return header; }
    MainMenuFooter* getFooter() const { return footer; }
    StoryHud* getStoryHud() const { return storyHud; }
    ExecutionController* getMenuQueue() const { return menuQueue; }
    /// Holds the reading screen and what else of a chapter is not queued.
    EngineNode* getStoryNode() const { return storyNode; }

    // Screens. A null one is ignored, and a duplicate is dropped.

    /// With `queue` the screen waits for its slot; without, it starts at once.
    void showMenu(LuxLayer* menu, bool queue, bool allowDuplicate = false, int priority = 0);
    /// In a slot of its own, above all that are in use. The priority is ignored.
    void showMenuOnTop(LuxLayer* menu, bool queue, bool allowDuplicate = false, int priority = 0);
    /// The screen that started last in the highest slot, or in the given one; null when there is none.
    LuxLayer* getTopActiveObject() const;
    LuxLayer* getActiveQueueObject(int slot) const;
    LuxLayer* getTopMenu() const;

    void closeTopActiveObject();
    void closeAllMenusOnSlot(int slot, MenuType except) { closeAllMenusOnSlotWithExceptions(slot, {except}); }
    void closeAllMenusOnSlotWithExceptions(int slot, std::initializer_list<MenuType> exceptions);
    void closeAllMenus();
    /// At once, and the waiting ones too.
    void clearAllMenus();

    // The display

    void setupForMainDisplay();
    void setupForReadingDisplay();
    /// Counted: the footer shows again after as many shows as hides.
    void showFooter();
    void hideFooter();
    void displayNotification(InGameNotificationMenu* banner);
    void addOverlay(int fromOpacity, int toOpacity, int zOrder, float duration);
    void removeBlackOverlay();

    /// A native alert whose "Ok" leads home.
    void showAlert(const std::string& title, const std::string& text);
    void alertViewClickedButtonAtIndex(int buttonIndex) override;

    void onKeyReleased(EngineKeyCode key, EngineEvent* event) override;

    bool backKeyEnabled = true;

private:
    AutoManagedPtr<HudHeader> header;
    AutoManagedPtr<MainMenuFooter> footer;
    AutoManagedPtr<StoryHud> storyHud;
    AutoManagedPtr<ExecutionController> menuQueue;
    AutoManagedPtr<EngineNode> storyNode;
    AutoManagedPtr<EngineNode> overlayPlaceholder;
    AutoManagedPtr<EngineSprite> blackOverlay;
};
