/*
 * Keeps the highlighted tab in step with the queued screens. A tap runs from tabSelected to
 * selectTab, which makes the tab's screen, queues it, closes what was open before and holds
 * touches back for a moment. When a screen closes, onMenuClose turns screen types back into tabs
 * and corrects the highlight if the selected tab's screen has gone. Both paths share selectedTab,
 * and for a tab with a screen selectTab changes it before closing the others, so the old screen's
 * closing does not move the highlight again.
 */
#include "menus/hud/MainMenuFooter.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "menus/achievements/AchievementsMenu.h"
#include "menus/hud/HudLayer.h"
#include "menus/hud/MainLayer.h"
#include "menus/seasons/SeasonPreviewMenu.h"
#include "menus/settings/SettingsMenu.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenuItem.h"
#include "ui/queue/ExecutionController.h"

using Tab = MainMenuFooter::Tab;

namespace {

constexpr Tab kTabs[] = {Tab::Home, Tab::Seasons, Tab::Challenges, Tab::Settings};

// How long touches wait after a tab was tapped
constexpr float kOpeningLockSeconds = 0.6f;
constexpr float kClosingLockSeconds = 0.3f;

}  // namespace

bool MainMenuFooter::init() {
    if (!LuxLayer::init("MainMenuFooter.plist", false, MenuDisplayMode::Custom)) return false;

    setIgnoreAnchorPointForPosition(false);
    setTouchEnabled(false);
    setContentSize(layoutNode("rootNode")->getContentSize());
    setAnchorPoint(layoutNode("rootNode")->getAnchorPoint());
    widget->adoptInto(this);
    backKeyExits = false;

    // The enum's number serves as the item's tag and as the suffix of the node names: Seasons is
    // 1, so its parts are "tab_1", "active_1" and so on. Reordering the enum would tie tabs to the
    // wrong nodes.
    for (const Tab tab : kTabs) partOf(tab, "tab")->setTag(static_cast<int>(tab));
    setTabEnabled(Tab::Challenges, getIsSeasonStarted());
    onAppear();
    addAchievementObservers();
    return true;
}

void MainMenuFooter::addAchievementObservers() {
    for (const char* name : {kNotificationAchievementUpdated, kNotificationAchievementCollected}) {
        EngineNotificationCenter::get().addObserver(this, &MainMenuFooter::setAchievementsNotificator, name);
    }
}

void MainMenuFooter::onEnter() {
    LuxLayer::onEnter();
    // The dot depends on the main layer's season, which init cannot count on because it runs while
    // the HUD is still being built.
    setAchievementsNotificator();
}

MenuHandler MainMenuFooter::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"tabSelected", &MainMenuFooter::tabSelected}});
}

void MainMenuFooter::onAppear() {
    EngineNotificationCenter::get().addObserver(this, &MainMenuFooter::onMenuClose, kNotificationMenuClosed);
    setVisible(true);
    for (const Tab tab : kTabs) setTabAppearance(tab);
}

// Also stops listening for closed screens, whereas setupForReadingDisplay hides the footer and
// goes on listening.
void MainMenuFooter::onDisappear() {
    EngineNotificationCenter::get().removeObserver(this, kNotificationMenuClosed);
    setVisible(false);
}

void MainMenuFooter::setupForMainDisplay() {
    onAppear();
    switchSelectedTabState(selectedTab, Tab::Home);
    setTabEnabled(Tab::Challenges, getIsSeasonStarted());
    setAchievementsNotificator();
}

void MainMenuFooter::setFooterRootVisibility(bool visible) {
    // Two hides and one show leave a count of 1, so the bar stays hidden. The floor of 0 keeps a
    // surplus show from cancelling a later hide. This acts on the root node and not on the layer's
    // own visibility, so a pending hide outlasts a switch to reading and back.
    rootHideCount = std::max(0, rootHideCount + (visible ? -1 : +1));
    layoutNode("rootNode")->setVisible(rootHideCount == 0);
}

bool MainMenuFooter::getIsSeasonStarted() {
    return !GameState::get()->getSeasonStates().empty();
}

void MainMenuFooter::setTabEnabled(Tab tab, bool enabled) {
    partOf<EngineMenuItem>(tab, "tab")->setEnabled(enabled);
    partOf(tab, "inactiveIcon")->setColor(enabled ? EngineColor3B::WHITE : EngineColor3B::GRAY);
}

void MainMenuFooter::setAchievementsNotificator() {
    const MainLayer* main = MainLayer::get();
    const SeasonState* season = main ? GameState::findSeason(main->getSeasonId()) : nullptr;
    layoutNode("achievementsNotificationDotIcon")->setVisible(season && season->getAchievementNotificatorVisibility());
}

void MainMenuFooter::tabSelected(EngineRef* sender) {
    if (const auto* item = dynamic_cast<EngineMenuItem*>(sender)) selectTab(static_cast<Tab>(item->getTag()));
}

void MainMenuFooter::selectTab(Tab tab) {
    HudLayer* hud = HudLayer::get();
    if (tab == selectedTab || !hud) return;

    const Tab before = selectedTab;
    LuxLayer* screen = getTab(tab);
    // Home has no screen, so its highlight is not set here. It moves in onMenuClose, once the
    // selected tab's screen has closed and no other tab's screen shows.
    if (screen) {
        switchSelectedTabState(before, tab);
        hud->showMenu(screen, true);
    }
    sendTabClickedAnalyticEvent(tab);
    // Without a screen the slot is kFooterSlot - 1, which is 0, so going Home clears slots 0 and
    // 1.
    closeOpenedMenus(before, tab, screen ? screen->getQueueSlot() : kFooterSlot - 1);

    blockScreen();
    runAction(EngineSequence::create(EngineDelayTime::create(screen ? kOpeningLockSeconds : kClosingLockSeconds),
                                     CallLambda::create([this] { unblockScreen(); })));
}

LuxLayer* MainMenuFooter::getTab(Tab tab) {
    if (tab == Tab::Seasons) return SeasonPreviewMenu::create();
    if (tab == Tab::Settings) return SettingsMenu::create();
    if (tab == Tab::Challenges) {
        // The main layer exists here because selectTab has already got the HUD through it.
        LuxLayer* screen = AchievementsMenu::create(MainLayer::get()->getSeasonId());
        setAchievementsNotificator();
        return screen;
    }
    return nullptr;
}

void MainMenuFooter::sendTabClickedAnalyticEvent(Tab tab) {
    AnalyticsController::gameMenuOpened("Game", tabToMenuName(tab));
}

// Runs after the new screen has gone to the queue. If something is still waiting, the occupants of
// the tab's slot must leave to make room. Coming from Home with both slots free, there is nothing
// to close.
void MainMenuFooter::closeOpenedMenus(Tab from, Tab to, int slot) {
    HudLayer& hud = *HudLayer::get();
    const ExecutionController& queue = *hud.getMenuQueue();
    if (from == Tab::Home && queue.isSlotAvailable(kFooterSlot) && queue.isSlotAvailable(slot)) return;

    // With nothing waiting, what shows in the tab's slot is the new screen itself.
    if (to == Tab::Home || queue.getQueueCount() > 0) hud.closeAllMenusOnSlot(slot, getType());
    hud.closeAllMenusOnSlot(kFooterSlot, getType());
}

void MainMenuFooter::onMenuClose(EngineRef* screen) {
    const HudLayer* hud = HudLayer::get();
    if (!hud) return;

    const LuxLayer* inFooterSlot = hud->getActiveQueueObject(kFooterSlot);
    const Tab closing = menuToTab(dynamic_cast<LuxLayer*>(screen));
    // The screen in the footer slot counts before the topmost one. If Settings is selected and its
    // screen closes with nothing left open, closing is Settings and showing is Home, so the
    // highlight returns to Home.
    const Tab showing = menuToTab(inFooterSlot ? inFooterSlot : hud->getTopActiveObject());
    if (closing != showing && closing == selectedTab) switchSelectedTabState(closing, showing);
}

void MainMenuFooter::switchSelectedTabState(Tab from, Tab to) {
    selectedTab = to;
    // Off comes before on, so that when both are the same tab it ends up lit.
    setTab(from, false);
    setTab(to, true);
}

void MainMenuFooter::setTab(Tab tab, bool active) {
    partOf(tab, "active")->setVisible(active);
    partOf(tab, "inactive")->setVisible(!active);
}

// Home stands both for no screen and for a screen that belongs to no tab.
Tab MainMenuFooter::menuToTab(const LuxLayer* screen) {
    switch (screen ? screen->getType() : MenuType::Plain) {
        case MenuType::SeasonPreviewMenu: return Tab::Seasons;
        case MenuType::AchievementsMenu: return Tab::Challenges;
        case MenuType::SettingsMenu: return Tab::Settings;
        default: return Tab::Home;
    }
}

const char* MainMenuFooter::tabToMenuName(Tab tab) {
    switch (tab) {
        case Tab::Home: return "Home";
        case Tab::Seasons: return "Seasons";
        case Tab::Challenges: return "Challenges";
        case Tab::Settings: return "Settings";
    }
    // Reached only by a value outside the enum, which the cast from an item's tag in tabSelected
    // does not rule out.
    return "";
}
