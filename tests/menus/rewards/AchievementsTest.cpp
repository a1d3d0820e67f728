/*
 * Follows a challenge from its progress to its collected reward: the order and bars of the cards,
 * the reward's flight to the header, the grid of rewards and the clothes that can then be worn.
 * Tests set the counts in the model directly, open the screens by taps and look up cards by
 * challenge id. Much of it concerns timing, such as taps and back keys during animations and
 * header buttons that must match the screen on top. The second fixture covers rewards offered by a
 * popup, which stay pending until collected.
 */
#include "menus/achievements/AchievementsMenu.h"
#include "menus/hud/HudHeader.h"
#include "menus/rewards/CollectRewardMenu.h"
#include "menus/rewards/RewardPopUp.h"
#include "model/rewards/PendingRewardController.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineProgressTimer.h"
#include "support/RewardsTest.h"

using testing::ElementsAre;
using namespace Challenge;

namespace {

class Challenges : public RewardsTest {
protected:
    using RewardsTest::RewardsTest;
    void SetUp() override { launchHome(); }

    // With both counts equal the card has no progress left to animate and stands at its final
    // state at once. Tests that want to see the bar fill set currentCount alone.
    static void count(int id, int amount) { achievement(id).currentCount = achievement(id).lastSeenCount = amount; }

    EngineNode& list() { return *player.find("allAchievementsNode"); }
    // The list tags its cards with the challenge id. The id must belong to a listed challenge, as
    // the result is dereferenced unchecked.
    LuxLayer& card(int id) { return *static_cast<LuxLayer*>(list().getChildByTag(id)); }
    bool shows(int id, const char* name) { return card(id).layoutNode(name)->isVisibleInTree(); }
};

TEST_F(Challenges, ListsTheNearestRewardFirstAndTheFinishedLast) {
    finish({WorthEveryCent});
    count(TableForTwo, 1);
    count(SweetTalker, 1);
    achievement(PageTurner).levelNum = 1;
    count(PageTurner, 1);
    openChallenges();
    player.screenshot("challenges");

    // TableForTwo is complete at 1, SweetTalker stands at 1 of 2 and PageTurner has just begun its
    // second level. The two untouched ones follow, and the finished one comes last.
    std::vector<int> order;
    for (const EngineNode* each : list().getChildren()) order.push_back(each->getTag());
    EXPECT_THAT(order, ElementsAre(TableForTwo, SweetTalker, PageTurner, OpenBook, DressedForDusk, WorthEveryCent));
    EXPECT_TRUE(shows(PageTurner, "star_2"));
    EXPECT_FALSE(shows(TableForTwo, "star_1"));

    player.drag({300, 300}, {300, 1000});
    settle();
    player.screenshot("challenges_scrolled");
    EXPECT_TRUE(player.sees("Worth Every Cent"));

    tapAndSettle("tab_0");
    EXPECT_EQ(topScreen(), MenuType::Plain);
    EXPECT_EQ(player.find("rewardsButton"), nullptr);
    EXPECT_EQ(AchievementsMenu::create(1), nullptr);
}

TEST_F(Challenges, ABarFillsOnceBeforeItsRewardIsOffered) {
    // lastSeenCount stays behind, which makes the bar run. The count of 4 is past the first
    // level's goal of 2, so the card stops at 2/2.
    achievement(SweetTalker).currentCount = 4;
    player.tap("tab_2");
    player.wait(1);
    EXPECT_TRUE(player.sees("2/2"));
    // One second in, the text already gives the final count while the bar is about halfway, and
    // the button has to wait for the bar.
    EXPECT_NEAR(card(SweetTalker).layoutNode<EngineProgressTimer>("loadingProgress")->getPercentage(), 45, 10);
    EXPECT_FALSE(shows(SweetTalker, "collectButton"));
    player.wait(0.5f);
    EXPECT_TRUE(shows(SweetTalker, "collectButton"));

    tapAndSettle("tab_0");
    player.tap("tab_2");
    // The first visit has used up the progress to show, so the button is there without waiting.
    EXPECT_TRUE(shows(SweetTalker, "collectButton"));
}

TEST_F(Challenges, ACollectedRewardFliesToTheHeaderAndThenItsCardFlips) {
    count(TableForTwo, 1);
    openChallenges();
    player.tap("collectButton");
    // Holding a reference keeps the node alive once the flight ends and it leaves the scene; the
    // position and parent checks below would otherwise read a freed node.
    const AutoManagedPtr<EngineNode> reward(player.find("rewardHolder"));
    EXPECT_NEAR(reward->getWorldPosition().y, card(TableForTwo).layoutNode("rewardIcon")->getWorldPosition().y, 40);
    // The photo is granted at the tap, before the animation, so cutting the flight short could not
    // lose it.
    EXPECT_THAT(season().newImages, ElementsAre(9003));

    // The three waits add up to the time from the tap to the start of the flip: 3.847 seconds,
    // accepted from 3.787 to 3.907.
    float seconds = player.waitUntil([&] { return reward->getRotation() > 4; });
    player.screenshot("reward_collected");
    seconds += player.waitUntil([&] { return !reward->isVisible(); });
    EXPECT_LT(reward->getWorldPosition().distance(HudHeader::get()->getRewardIcon()->getWorldPosition()), 1);
    EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());

    // The flip squeezes the cell vertically, so a scale below 1 marks its first frame.
    seconds += player.waitUntil([&] { return card(TableForTwo).layoutNode("cell")->getScaleY() < 1; });
    EXPECT_NEAR(seconds, 3.78f + 0.067f, 0.06f);
    settle();
    EXPECT_EQ(reward->getParent(), nullptr);
    EXPECT_TRUE(shows(TableForTwo, "completedTitle"));
    EXPECT_FALSE(shows(TableForTwo, "collectButton"));

    tapAndSettle("rewardsButton");
    EXPECT_TRUE(player.sees("1 / 6"));
}

TEST_F(Challenges, LevelsAreCollectedInTurnAndTheBackKeyCannotCutThatShort) {
    // 5 covers both the first level's goal of 2 and the five answers that the second asks for, so
    // the card offers its next reward right after the first.
    count(SweetTalker, 5);
    openChallenges();
    player.tap("collectButton");
    player.wait(1);
    player.screenshot("reward_none");
    player.waitForText("Give five sweet answers");
    settle();

    player.tap("collectButton");
    player.wait(1);
    player.screenshot("reward_clothes");
    player.pressBackKey();
    player.waitForText("Do you want to exit");
    // The collecting screen is still on top when the question appears, and the clothes are already
    // unlocked by then.
    EXPECT_EQ(topScreen(), MenuType::CollectRewardMenu);
    EXPECT_THAT(season().getUnlockedAchievementClothes(), ElementsAre(1700000));
}

TEST_F(Challenges, AButtonIsNotPressedByADragNorOutOfSight) {
    count(TableForTwo, 1);
    openChallenges();
    EngineNode* button = player.find("collectButton");
    const EngineVec2 start = TestPlayer::centreOf(*button);
    // The drag begins on the button itself. The list must follow the finger, by more than 250 of
    // the 260 units, instead of taking the release as a press.
    player.drag(start, start + EngineVec2{0, 260}, 1);
    settle();
    ASSERT_GT(TestPlayer::centreOf(*button).y, start.y + 250);

    // The button has now been scrolled out of sight, and a tap at its position must not collect
    // either.
    player.tap(button);
    EXPECT_FALSE(achievement(TableForTwo).isFinished());
}

TEST_F(Challenges, UpdatesInQuickSuccessionLeaveTheCardWholeAndTheScreenAnswering) {
    openChallenges();
    achievement(SweetTalker).currentCount = 1;
    for (int i = 0; i < 2; ++i) {
        EngineNotificationCenter::get().postNotification(kNotificationAchievementUpdated,
                                                         EngineInteger::create(SweetTalker));
        // The second update comes a quarter of a second after the first. Whatever flip is under
        // way, the card has to end at full height and still take a tap.
        player.wait(0.25f);
    }
    settle();
    EXPECT_TRUE(player.sees("1/2"));
    EXPECT_FLOAT_EQ(card(SweetTalker).layoutNode("cell")->getScaleY(), 1);

    player.tap(card(SweetTalker).layoutNode("rewardIcon"));
    EXPECT_EQ(topScreen(), MenuType::TutorialMenu);
}

TEST_F(Challenges, ExplainsItselfTheFirstTime) {
    TutorialController::get()->resetAllTutorials();
    openChallenges();
    EXPECT_EQ(topScreen(), MenuType::TutorialMenu);
    player.pressBackKey();
    settle();
    EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
}

TEST_F(Challenges, AReachedEndingOpensItsEpilogueAndALockedOneExplains) {
    reachEnding(kEndingWithPrize, Cast::Mateo, 47000);
    openChallenges();
    player.screenshot("challenges_ending");
    openTheEndingsOfChallenges();
    EXPECT_EQ(player.find("rewardsButton"), nullptr);
    tapAndSettle("backButton");
    EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
    EXPECT_NE(player.find("rewardsButton"), nullptr);
}

/// The rewards button fades out with the screen, and a tap on it meanwhile opens the grid, which gives the button back
/// only to a Challenges screen that stays: else it would be left on the home screen, and over a chapter.
TEST_F(Challenges, TheRewardsButtonLeavesWithTheScreenThoughTheGridOpensOnItsWayOut) {
    openChallenges();
    player.pressBackKey();
    player.wait(0.1f);
    tapAndSettle("rewardsButton");
    EXPECT_EQ(topScreen(), MenuType::AchievementRewardsMenu);
    player.pressBackKey();
    settle();
    EXPECT_EQ(topScreen(), MenuType::Plain);
    EXPECT_EQ(player.find("rewardsButton"), nullptr);

    player.tap("resumeButton");
    waitForTurn();
    EXPECT_EQ(player.find("rewardsButton"), nullptr);
}

TEST_F(Challenges, TheRewardsGridShowsPhotosAndThenClothesInTwoColumns) {
    openChallenges();
    tapAndSettle("rewardsButton");
    player.screenshot("rewards_empty");
    EXPECT_TRUE(player.sees("0 / 6"));
    EXPECT_NE(player.find("emptyInfoLabel"), nullptr);
    player.pressBackKey();
    settle();

    finish({PageTurner, SweetTalker, WorthEveryCent, TableForTwo, OpenBook});
    // One photo no longer counts as new, which gives the grid a cell without the icon to compare
    // with the others.
    season().newImages.erase(9004);
    tapAndSettle("rewardsButton");
    player.screenshot("rewards");
    EXPECT_TRUE(player.sees("5 / 6"));
    EXPECT_EQ(player.find("emptyInfoLabel"), nullptr);

    const auto& cells = HudLayer::get()->getTopActiveObject()->layoutNode("contentNode")->getChildren();
    ASSERT_EQ(cells.size(), 5u);
    const auto isNew = [&](int i) { return static_cast<LuxLayer&>(*cells[i]).layoutNode("newIcon")->isVisible(); };
    EXPECT_FALSE(isNew(0));
    EXPECT_TRUE(isNew(1) && isNew(4));
    // Cell 3 shares its column with cell 1 and its row with cell 2, which proves two columns; cell
    // 4 then starts a further row.
    EXPECT_EQ(cells[3]->getPosition(), EngineVec2(cells[1]->getPositionX(), cells[2]->getPositionY()));
    EXPECT_LT(cells[4]->getPositionY(), cells[3]->getPositionY());
}

TEST_F(Challenges, TheHeadersButtonsFollowTheScreenWhenATabClosesSeveralAtOnce) {
    // A tab closes the grid and the Challenges screen beneath it together, so the grid must not
    // hand the rewards button back to a screen that is leaving too.
    for (const char* tab : {"tab_0", "tab_1"}) {
        openChallenges();
        tapAndSettle("rewardsButton");
        tapAndSettle(tab);
        EXPECT_EQ(player.find("rewardsButton"), nullptr) << tab;
    }
    tapAndSettle("tab_0");

    player.tapText("Robin");
    settle();
    tapAndSettle("galleryButton");
    openChallenges();
    EXPECT_EQ(topScreen(), MenuType::AchievementsMenu);
    EXPECT_EQ(player.find("galleryButton"), nullptr);
    EXPECT_NE(player.find("rewardsButton"), nullptr);
}

TEST_F(Challenges, TheClothesOfAFinishedOneCanBeWorn) {
    constexpr EngineVec2 kChestOnPage{385, 800};
    finish({SweetTalker});
    player.tapText("Robin");
    settle();
    // Comparing the drawn pixel before and after shows that the clothes really reach the page,
    // without tying the test to a colour.
    const EngineColor4B before = player.pixel(kChestOnPage);
    EXPECT_NE(player.find("editNotificator"), nullptr);

    tapAndSettle("editButton");
    player.screenshot("closet_reward");
    saveCloset();
    settle();
    EXPECT_NE(player.pixel(kChestOnPage), before);
    EXPECT_EQ(player.find("editNotificator"), nullptr);
}

class RewardPopups : public Challenges {
protected:
    // Pending rewards are numbered from 1 in the order they are offered, so a second call within
    // one test makes reward 2.
    void offer() {
        PendingRewardController::get()->addPendingRewardWithPopup("Well done!", "Tova has found you something to wear.",
                                                                  2, RewardType::Cloth, "Collect", true);
        settle();
    }
    static bool isPending(int id) { return PendingRewardController::get()->hasRewardForId(id); }
};

TEST_F(RewardPopups, TheButtonAndATapOutsideCollectOnceTheIconHasLanded) {
    offer();
    player.screenshot("reward_popup");
    // A tap on the popup's own text must neither collect nor close it, or the Collect button would
    // be gone.
    player.tapText("Tova has found");
    settle();
    player.tapText("Collect");
    // The reward stays pending while its icon flies, for 0.9 to 1 second after the tap.
    EXPECT_NEAR(player.waitUntil([] { return !isPending(1); }), 0.95f, 0.05f);
    settle();

    offer();
    player.tapAt({375, 200});
    settle();
    EXPECT_FALSE(isPending(2));
    EXPECT_EQ(topScreen(), MenuType::Plain);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
}

TEST_F(RewardPopups, TheBackKeyClosesWithoutCollecting) {
    offer();
    player.pressBackKey();
    // This tap would collect from an open popup. Coming right after the back key, it must not
    // reach the one that is closing.
    player.tapAt({375, 200});
    settle();
    EXPECT_TRUE(isPending(1));
    EXPECT_EQ(topScreen(), MenuType::Plain);
}

}  // namespace
