/*
 * Shows tutorials through their controller and follows them by taps, by the back key and by a
 * counter that each completion callback raises. Tests change the pages in the loaded profiles
 * before showing them, since the sample's own pages don't cover every case. A normal showing marks
 * the tutorial as seen and a forced one does not, and a tutorial that cannot be shown still runs
 * its callback, so whoever waits for it is not held up.
 */
#include <memory>

#include "menus/hud/HudLayer.h"
#include "menus/tutorials/TutorialMenu.h"
#include "menus/tutorials/TutorialsListMenu.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/prompts/TutorialController.h"
#include "model/state/GameState.h"
#include "support/GameTest.h"
#include "ui/animation/AnimationSteps.h"

namespace {

class Tutorials : public GameTest {
protected:
    static constexpr EngineVec2 kPage{375, 700};

    void SetUp() override { launchToMainScreen(); }

    static TutorialController& tutorials() { return *TutorialController::get(); }
    // Returns the loaded profile's own pages, so a change shows in the next tutorial of that type.
    static auto& pagesOf(TutorialType type) {
        return GameProfile::find<TutorialProfile>(static_cast<int>(type))->stages;
    }

    void show(TutorialType type) {
        // A tutorial left up completes as the game closes, after this fixture has gone.
        tutorials().showTutorial(type, [count = closings] { ++*count; });
        player.wait(0.5f);
    }
    void addSecondPage(TutorialType type, const std::string& text) {
        // The new page is a copy of the first with another text, so it brings the first page's tip
        // along. The tutorial must have at least one page already.
        pagesOf(type).push_back(pagesOf(type).front());
        pagesOf(type).back().text = text;
    }

    // Shared with each callback, which holds its own copy of the pointer and may run when the
    // fixture is gone.
    std::shared_ptr<int> closings = std::make_shared<int>(0);
};

TEST_F(Tutorials, TurnsItsPagesByTapsAndIsShownOnlyOnce) {
    season().getPlayerCastState()->pronounGender = PronounGender::Nonbinary;
    // A choice marked g: takes the player's pronouns, here the third, "them". The brackets without
    // the mark stay as they are, and so does the pair that offers no third choice.
    addSecondPage(TutorialType::LoveMeter, "Ask [g:him/her/them] [now], [g:sir/madam].");
    show(TutorialType::LoveMeter);
    player.wait(1.5f);
    player.screenshot("tutorial");

    player.tapAt(kPage);
    player.waitForText("Ask them [now], [g:sir/madam].");
    player.wait(0.5f);
    EXPECT_EQ(*closings, 0);
    player.tapAt(kPage);
    // The second tap falls while the tutorial is closing and must not complete it twice.
    player.tapAt(kPage);
    player.wait(0.5f);
    EXPECT_EQ(*closings, 1);

    show(TutorialType::LoveMeter);
    // One already seen puts up no menu but still calls back, so the count goes from 1 to 2.
    EXPECT_EQ(player.find<TutorialMenu>(), nullptr);
    EXPECT_EQ(*closings, 2);
}

TEST_F(Tutorials, EachPageIsReportedOnceWithItsTipAndALatePrompt) {
    pagesOf(TutorialType::Gallery).front().hotTipText = "Tip.";
    addSecondPage(TutorialType::Gallery, "Second.");
    // The copied page would otherwise show the first page's tip as well.
    pagesOf(TutorialType::Gallery).back().hotTipText.clear();
    show(TutorialType::Gallery);
    TutorialMenu* menu = player.find<TutorialMenu>();
    ASSERT_NE(menu, nullptr);
    // The prompt is still unseen half a second after the page comes up and full by two seconds.
    const auto promptOpacity = [menu] { return menu->layoutNode("tapToContinue")->getOpacity(); };
    EXPECT_TRUE(menu->layoutNode("hotTipNode")->isVisible());
    EXPECT_EQ(promptOpacity(), 0);
    player.wait(1.5f);
    EXPECT_EQ(promptOpacity(), kOpaque);

    player.tapAt(kPage);
    player.waitForText("Second.");
    player.wait(0.5f);
    EXPECT_FALSE(menu->layoutNode("hotTipNode")->isVisible());
    EXPECT_EQ(promptOpacity(), 0) << "the prompt waits again on every page";

    std::vector<int> pages;
    // Picks this tutorial's reports by name; the amount is the page number, counted from 1.
    for (const EngineValueMap& event : eventsNamed("tutorialShown")) {
        if (stringForKey(event, "ObjectName") == "Gallery") pages.push_back(intForKey(event, "Amount"));
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
}

TEST_F(Tutorials, OneTakesThePlaceOfTheScreenItExplains) {
    const auto modeOf = [this](TutorialType type) {
        // The last argument forces the showing, so the same tutorial can be put up three times
        // over.
        tutorials().showTutorial(type, {}, true);
        player.wait(0.5f);
        const auto* menu = player.find<TutorialMenu>();
        // The mode is read before the back key takes the menu away. Custom stands for no menu at
        // all, and no check below expects it.
        const MenuDisplayMode mode = menu ? menu->displayMode : MenuDisplayMode::Custom;
        player.pressBackKey();
        player.wait(0.5f);
        return mode;
    };
    GameState::get()->isMainMenuActivated = false;
    EXPECT_EQ(modeOf(TutorialType::Gallery), MenuDisplayMode::FullScreen);
    GameState::get()->isMainMenuActivated = true;
    EXPECT_EQ(modeOf(TutorialType::Gallery), MenuDisplayMode::WithFooter);
    HudLayer::get()->showMenu(TutorialsListMenu::create(), false);
    player.wait(0.5f);
    EXPECT_EQ(modeOf(TutorialType::Gallery), MenuDisplayMode::SafeArea);
    EXPECT_FALSE(tutorials().wasTutorialShown(TutorialType::Gallery)) << "a forced showing marks nothing";
}

TEST_F(Tutorials, OneThatCannotBeShownCompletesAtOnceAndStaysUnseen) {
    // The first has no pages and the third finds the gallery's tutorial still up, so both call
    // back at once and make the count 2. The gallery's is marked as seen while it is still open.
    pagesOf(TutorialType::Closet).clear();
    show(TutorialType::Closet);
    show(TutorialType::Gallery);
    show(TutorialType::CastView);

    EXPECT_EQ(*closings, 2);
    EXPECT_TRUE(tutorials().wasTutorialShown(TutorialType::Gallery));
    EXPECT_FALSE(tutorials().wasTutorialShown(TutorialType::Closet));
    EXPECT_FALSE(tutorials().wasTutorialShown(TutorialType::CastView));

    close();
    EXPECT_EQ(*closings, 3) << "the one that is up completes as the game closes";
}

TEST_F(Tutorials, TheBackKeyDuringAPageTurnLeavesTheGameTakingTouches) {
    addSecondPage(TutorialType::Gallery, "More.");
    show(TutorialType::Gallery);
    player.tapAt(kPage);
    // The key comes while the page is turning and has to close the tutorial, running its callback
    // once.
    player.pressBackKey();
    player.wait(1);
    EXPECT_EQ(*closings, 1);

    // Another tutorial closing by a tap proves that touches get through again.
    show(TutorialType::CastView);
    player.tapAt(kPage);
    player.wait(1);
    EXPECT_EQ(*closings, 2);
}

TEST_F(Tutorials, TheListNumbersThoseSeenAndShowsThemAgain) {
    // The list holds the tutorials already seen, so all are marked first.
    tutorials().completeAllTutorials();
    HudLayer::get()->showMenu(TutorialsListMenu::create(), false);
    player.wait(0.5f);
    player.screenshot("tutorials_list");
    EXPECT_TRUE(player.sees("1. Green Watches"));

    player.drag({650, 400}, {650, 1200});
    player.tapText("14. The Pause");
    player.waitFor("bgTutorialList");
    player.waitForText("No kissing");
    EXPECT_FALSE(player.sees("15. Rewards"));
}

}  // namespace
