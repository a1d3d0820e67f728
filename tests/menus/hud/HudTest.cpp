/*
 * Follows the player between the home screen, the footer's tabs, stacked screens and a chapter,
 * and checks the screen on top, the selected tab and the return button. Moves are made by taps or
 * by the back key, which are expected to lead to the same places. expectBareHomeScreen() is the
 * common end point, and a further press of the back key from there asks whether to quit.
 */
#include "menus/hud/MainMenuFooter.h"
#include "menus/seasons/UpcomingMenu.h"
#include "support/HomeTest.h"

using Tab = MainMenuFooter::Tab;

namespace {

class Hud : public HomeTest {
protected:
    static Tab selectedTab() { return HudLayer::get()->getFooter()->getSelectedTab(); }

    /// The return buttons shrink to nothing when they leave.
    std::string returnButtons() {
        // The kinds are joined into one text, so two buttons at once would give "exitback" and
        // fail a comparison with a single name.
        std::string shown;
        for (const std::string kind : {"home", "exit", "back"}) {
            const EngineNode* node = player.find(kind + "Node");
            if (node && node->getScale() > 0) shown += kind;
        }
        return shown;
    }
    void pressBackAndSettle() {
        player.pressBackKey();
        settle();
    }
    // The resume button is part of the check, so a test using this must leave a chapter to go on
    // with.
    void expectBareHomeScreen() {
        EXPECT_EQ(topScreen(), MenuType::Plain);
        EXPECT_EQ(selectedTab(), Tab::Home);
        EXPECT_EQ(returnButtons(), "");
        EXPECT_TRUE(player.find("logo") && player.find("active_0") && player.find("resumeButton"));
    }
};

TEST_F(Hud, ATabOpensItsScreenWhichHomeAndTheBackKeyClose) {
    launchHome();
    tapAndSettle("tab_1");
    EXPECT_EQ(topScreen(), MenuType::SeasonPreviewMenu);
    EXPECT_NE(player.find("active_1"), nullptr);
    tapAndSettle("tab_2");
    EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
    EXPECT_TRUE(player.find("active_2") && !player.find("active_1") && !player.sees("Season 1"));
    tapAndSettle("tab_0");
    expectBareHomeScreen();

    tapAndSettle("tab_1");
    pressBackAndSettle();
    expectBareHomeScreen();
}

TEST_F(Hud, TheFooterLeadsOutOfTheCastBrowser) {
    launchHome();
    player.tapText("Imani");
    settle();
    // The tab is tapped while the cast browser is still open, so the footer has to close it, and
    // its exit button must go too.
    tapAndSettle("tab_1");
    EXPECT_EQ(topScreen(), MenuType::SeasonPreviewMenu);
    EXPECT_EQ(selectedTab(), Tab::Seasons);
    EXPECT_EQ(returnButtons(), "");
    tapAndSettle("tab_0");
    expectBareHomeScreen();
}

TEST_F(Hud, StackedScreensCloseOneAtATimeAndThenTheBackKeyAsksToQuit) {
    launchHome();
    player.tapText("Imani");
    settle();
    // The first round closes the upper screen with the key, the second with the button. Both end
    // at the cast browser, where the next round or the steps after the loop begin.
    for (const bool byKey : {true, false}) {
        EXPECT_EQ(returnButtons(), "exit");
        HudLayer::get()->showMenu(UpcomingMenu::create(Sample::kSeason), false);
        settle();
        EXPECT_EQ(returnButtons(), "back");
        byKey ? pressBackAndSettle() : tapAndSettle("backButton");
        EXPECT_EQ(topScreen(), MenuType::CastPreviewMenu);
    }
    pressBackAndSettle();
    expectBareHomeScreen();
    // The press that closes the last screen must not ask as well; the question belongs to the next
    // press.
    EXPECT_FALSE(player.sees("Do you want to exit"));
    pressBackAndSettle();
    EXPECT_TRUE(player.sees("Do you want to exit"));
}

TEST_F(Hud, TheHeaderAndTheBackKeyLeadHomeFromAChapterWhichGoesOnWhereItWas) {
    openScript(R"([{"type": "narration", "text": "First."}, {"type": "narration", "text": "Second."}])");
    readUntil("Second.");
    // The long wait lets the home button dim, which the two taps below depend on.
    player.wait(8);
    EXPECT_EQ(player.find("tab_0"), nullptr);

    // The dimmed home button takes one tap to wake.
    tapAndSettle("homeButton");
    ASSERT_TRUE(isReading());
    EXPECT_TRUE(player.sees("S01E01") && player.sees("Ch 1"));
    player.screenshot("hud_reading");
    tapAndSettle("homeButton");
    expectBareHomeScreen();

    player.tap("resumeButton");
    // The chapter must go on at its second line, not start again at "First."
    player.waitForText("Second.");
    settle();
    pressBackAndSettle();
    expectBareHomeScreen();
    EXPECT_FALSE(player.sees("Do you want to exit"));
}

}  // namespace
