#pragma once

#include "ui/screen/LuxLayer.h"

/// The tab bar at the bottom of the main screen. A tab opens its screen and closes that of the tab before; the
/// highlight follows the screens as they close. GL thread only.
class MainMenuFooter : public LuxLayer {
public:
    enum class Tab { Home, Seasons, Challenges, Settings };

    static MainMenuFooter* create() { return createObjectFunction<MainMenuFooter>(); }
    using LuxLayer::init;
    bool init() override;
    void onEnter() override;
    MenuType getType() const override { return MenuType::MainMenuFooter; }
    MenuHandler getHandleForSelector(std::string_view name) override;

    Tab getSelectedTab() const { return selectedTab; }
    void selectTab(Tab tab);
    void setTabEnabled(Tab tab, bool enabled);
    /// Shows the dot on Challenges while the home screen's season has something to collect.
    void setAchievementsNotificator();

    void onAppear();
    void onDisappear();
    void setupForMainDisplay();
    void setupForReadingDisplay() { setVisible(false); }
    /// Counted: a hide takes effect at once, and it shows again after as many shows as hides.
    void setFooterRootVisibility(bool visible);

private:
    /// The slot that is cleared together with that of a tab's screen.
    static constexpr int kFooterSlot = 1;

    static bool getIsSeasonStarted();
    static Tab menuToTab(const LuxLayer* screen);
    static const char* tabToMenuName(Tab tab);

    template <class T = EngineNode>
    T* partOf(Tab tab, const std::string& part) {
        return layoutNode<T>(part + '_' + std::to_string(static_cast<int>(tab)));
    }

    void addAchievementObservers();
    void tabSelected(EngineRef* sender);
    /// The tab's screen, newly made; null for Home.
    LuxLayer* getTab(Tab tab);
    void sendTabClickedAnalyticEvent(Tab tab);
    void closeOpenedMenus(Tab from, Tab to, int slot);
    void onMenuClose(EngineRef* screen);
    void switchSelectedTabState(Tab from, Tab to);
    void setTab(Tab tab, bool active);
    void setTabAppearance(Tab tab) { setTab(tab, tab == selectedTab); }

    Tab selectedTab = Tab::Home;
    int rootHideCount = 0;
};
