/*
 * Builds the header, footer and story HUD into named nodes of the main layer's layout and runs
 * screens through one execution queue. showMenu wraps a screen in a queue entry, and from then on
 * the screen is found by asking the queue what is active in a slot. The closing methods call each
 * screen's own exitMenu, while clearAllMenus empties the queue directly and also runs when reading
 * starts. Switching the display keeps the main layer, the game state's main-menu flag and the
 * footer in step.
 */
#include "menus/hud/HudLayer.h"

#include <algorithm>

#include "core/alerts/Native.h"
#include "core/device/IosFunctions.h"
#include "menus/hud/ChapterInView.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/MainLayer.h"
#include "menus/hud/MainMenuFooter.h"
#include "menus/hud/StoryHud.h"
#include "model/localization/Translate.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineSprite.h"
#include "reading/banners/InGameNotificationMenu.h"
#include "ui/animation/AnimationController.h"
#include "ui/queue/ExecutionController.h"

namespace {

// getTopMenu recognises a screen by exactly this value, so a child added with another z-order is
// not found by it.
constexpr int kOwnMenuZOrder = 10;
constexpr int kBarZOrder = 15;
constexpr int kOverlayZOrder = 17;

void askWhetherToQuit() {
    IosFunctions::showQuitGameDialog(translate("Do you want to exit Marvane 2?"), translate("Quit"),
                                     translate("Cancel"));
}

}  // namespace

HudLayer* HudLayer::get() {
    const MainLayer* main = MainLayer::get();
    return main ? main->getHud() : nullptr;
}

HudLayer* HudLayer::create(MainLayer* main, EngineVec2 position) {
    return createObjectFunction<HudLayer>(main, position);
}

bool HudLayer::init(MainLayer* main, EngineVec2 position) {
    if (!TouchableLayer::init()) return false;
    // The top left corner lands on the given position. MainLayer passes the height of the header
    // holder, so with a holder 120 high the HUD sits at {0, 120} and hangs down from the holder's
    // top edge.
    setIgnoreAnchorPointForPosition(false);
    setContentSize(MainLayer::mainlayerSize());
    setAnchorPoint({0, 1});
    setPosition(position);

    // These nodes belong to the main layer's layout, so the bars and the story node are not
    // children of this layer. MainLayer stores the HUD only after create returns, so code that
    // runs while the bars are built cannot reach it through MainLayer yet.
    storyNode = main->layoutNode("storyNode");
    storyHud = StoryHud::create();
    main->layoutNode("storyNodeHud")->addChild(storyHud);
    header = HudHeader::create(main);
    main->layoutNode("header")->addChild(header, kBarZOrder);
    footer = MainMenuFooter::create();
    main->layoutNode("footer")->addChild(footer, kBarZOrder);
    overlayPlaceholder = main->layoutNode("overlayPlaceholder");
    overlayPlaceholder->setLocalZOrder(kOverlayZOrder);

    menuQueue = makeManaged<ExecutionController>();
    setKeypadEnabled(true);
    EngineNotificationCenter::get().addObserver(this, &HudLayer::clearAllMenus, kNotificationStartReading);
    return true;
}

void HudLayer::showMenu(LuxLayer* menu, bool queue, bool allowDuplicate, int priority) {
    MenuExecutionObject* entry = MenuExecutionObject::create(menu);
    if (!entry) return;

    // Both are set before the entry is handed over, so the queue has them from the start.
    entry->priority = priority;
    entry->allowDuplicate = allowDuplicate;
    if (queue) {
        menuQueue->addToQueue(entry);
    } else {
        menuQueue->add(entry);
    }
}

void HudLayer::displayNotification(InGameNotificationMenu* banner) {
    constexpr int kBannerZOrder = 15;
    storyNode->addChild(banner, kBannerZOrder);
    banner->showNotification();
}

void HudLayer::showMenuOnTop(LuxLayer* menu, bool queue, bool allowDuplicate, int /*priority*/) {
    // The slot is worked out at the time of the call: with 3 as the top slot, the screen goes to
    // 4. It has to be written before showMenu passes the screen to the queue.
    if (menu) menu->queueSlot = menuQueue->getTopSlot() + 1;
    showMenu(menu, queue, allowDuplicate);
}

LuxLayer* HudLayer::getTopActiveObject() const {
    return getActiveQueueObject(menuQueue->getTopSlot());
}

LuxLayer* HudLayer::getActiveQueueObject(int slot) const {
    const MenuExecutionObject* entry = menuQueue->getActiveObject(slot);
    return entry ? entry->getLuxMenu() : nullptr;
}

// Searches the direct children and not the queue, and returns the first match in child order.
LuxLayer* HudLayer::getTopMenu() const {
    for (EngineNode* child : getChildren()) {
        auto* menu = dynamic_cast<LuxLayer*>(child);
        if (menu && menu->getLocalZOrder() == kOwnMenuZOrder) return menu;
    }
    return nullptr;
}

void HudLayer::closeTopActiveObject() {
    if (LuxLayer* top = getTopActiveObject()) top->exitMenu();
}

void HudLayer::closeAllMenusOnSlotWithExceptions(int slot, std::initializer_list<MenuType> exceptions) {
    // A local list, so an exit that changes the queue does not disturb the loop, and reversing it
    // leaves the queue's own order alone.
    ExecutionController::Entries entries = menuQueue->getAllActiveObjects(slot);
    std::ranges::reverse(entries);
    for (ExecutionObject* entry : entries) {
        // The cast is unchecked and relies on the queue holding only MenuExecutionObject entries,
        // which is the kind showMenu adds.
        LuxLayer* menu = static_cast<MenuExecutionObject*>(entry)->getLuxMenu();
        if (std::ranges::count(exceptions, menu->getType()) == 0) menu->exitMenu();
    }
}

// Works from the highest slot down to 0, so a top slot of 2 gives 2, 1, 0. Screens of type Plain
// are the exception and stay open.
void HudLayer::closeAllMenus() {
    for (int slot = menuQueue->getTopSlot(); slot >= 0; --slot) closeAllMenusOnSlot(slot, MenuType::Plain);
}

void HudLayer::clearAllMenus() {
    menuQueue->removeAll();
}

void HudLayer::setupForMainDisplay() {
    if (MainLayer* main = MainLayer::get()) main->show();
    GameState::get()->setIsMainMenuActivated(true);
    GameState::get()->mainMenuHasBeenSeen();
    footer->setupForMainDisplay();
    storyHud->hideButtons();
}

void HudLayer::setupForReadingDisplay() {
    GameState::get()->setIsMainMenuActivated(false);
    if (MainLayer* main = MainLayer::get()) main->hide();
    footer->setupForReadingDisplay();
}

void HudLayer::showFooter() {
    footer->setFooterRootVisibility(true);
}

void HudLayer::hideFooter() {
    footer->setFooterRootVisibility(false);
}

void HudLayer::addOverlay(int fromOpacity, int toOpacity, int zOrder, float duration) {
    AnimationController::createAndFadeBlackOverlay(overlayPlaceholder, blackOverlay, fromOpacity, toOpacity, zOrder,
                                                   duration);
}

void HudLayer::removeBlackOverlay() {
    // The sprite is only hidden and stays in blackOverlay.
    if (blackOverlay) blackOverlay->setVisible(false);
}

void HudLayer::showAlert(const std::string& title, const std::string& text) {
    ::showAlert(this, title, text, "Ok");
}

void HudLayer::alertViewClickedButtonAtIndex(int) {
    header->homeClicked();
}

void HudLayer::onKeyReleased(EngineKeyCode, EngineEvent*) {
    if (!backKeyEnabled) return;

    // Both choices are made before either is carried out, because closing a screen changes what
    // the queue reports. An active screen keeps the chapter from being left, even if it does not
    // itself exit on the back key.
    LuxLayer* top = getTopActiveObject();
    const bool leavesChapter = !top && ChapterInView::isOpen();
    const bool closesScreen = top && top->backKeyExits;
    if (leavesChapter) header->homeClicked();
    if (closesScreen) top->exitMenu();

    if (storyNode->getChildByName(kChapterCompletedName)) {
        header->homeClicked();
    } else if (!leavesChapter && !closesScreen) {
        askWhetherToQuit();
    }
}
