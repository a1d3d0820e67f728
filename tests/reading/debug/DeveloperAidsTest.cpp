/*
 * Drives the panels that developers use while reading, and the menu of bonus scenes. The first
 * fixture opens a short script and stops at its first line, and its tests then put a panel over
 * the story and press its buttons. The second starts from the main screen and rebuilds its menu
 * after each change to the game state, to see a cell go through its stages. What the panels do is
 * checked through the points, the reader and the history rather than through the panels alone.
 */
#include "menus/hud/HudLayer.h"
#include "model/records/CharacterProfile.h"
#include "platform/text/entry/EngineEditBox.h"
#include "reading/bonus/BonusConversationsMenu.h"
#include "reading/debug/ConversationDebugMenu.h"
#include "reading/debug/ConversationNavigation.h"
#include "reading/debug/RelationshipDebugMenu.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "support/ReadingTest.h"

namespace {

class DeveloperAids : public ReadingTest {
protected:
    void SetUp() override {
        openScript(R"([{"type": "narration", "text": "One."},
                       {"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [{"text": "Yes"}]},
                       {"type": "narration", "text": "Two."}, {"type": "narration", "text": "Three."}])");
        readUntil("One.");
    }
    // Order 11 puts the panel above the story node's children of lower order.
    static void putUp(EngineNode* panel) { HudLayer::get()->getStoryNode()->addChild(panel, 11); }
    // Types the keys into the points field and confirms. It returns only when the menu has gone,
    // so it can be called again at once.
    void typePoints(std::string_view keys) {
        player.tap("editLovePoints");
        player.wait(1);
        player.tap(player.find<EngineEditBox>());
        player.type(keys);
        player.screenshot("debug_points");
        player.tap("confirmButton");
        player.waitUntil([this] { return !player.find<RelationshipDebugMenu>(); });
    }
};

TEST_F(DeveloperAids, TheDebugPanelFollowsTheChoiceSetsItsPointsAndFinishesTheChapter) {
    ConversationDebugMenu* panel = ConversationDebugMenu::create();
    putUp(panel);
    panel->refresh();
    EXPECT_TRUE(player.sees("C_ID: 7001"));
    // No choice is open at the first line, so there are no points to show.
    EXPECT_EQ(player.find("lovePointsNode"), nullptr);

    // The panel is not refreshed again by hand: it has to notice the choice itself.
    readUntilChoice();
    player.tap("increaseLovePoints");
    EXPECT_EQ(pointsWith(Cast::Imani), 1);
    // The backspace takes away the one digit of the current value, 1, so that 20 does not become
    // 120.
    typePoints("\b20\n");
    EXPECT_EQ(pointsWith(Cast::Imani), 20);
    // A letter is no number, so the points stay as they were.
    typePoints("x\n");
    EXPECT_EQ(pointsWith(Cast::Imani), 20);

    player.tap("skipButton");
    player.waitFor<ChapterCompletedMenu>();
}

TEST_F(DeveloperAids, GoingBackReopensTheChapterAtTheLastChoice) {
    ConversationNavigationController history;
    history.pushConversation(Sample::kFirstChapter, "narration");
    EXPECT_FALSE(history.canBackToChoice());
    readUntilChoice();
    history.pushConversation(Sample::kFirstChapter, "choice");
    choose("Yes");
    readUntil("Three.");
    // The menu is not given the history above, yet its button changes what that history answers:
    // both work on the same entries.
    putUp(ConversationNavigationMenu::create());
    history.pushConversation(Sample::kFirstChapter, "narration");
    // Three entries were pushed, and the choice is the second from either end.
    EXPECT_EQ(history.findConversationHistory(Sample::kFirstChapter, "choice"), 2);

    player.tap("backToChoiceButton");
    player.waitForText("Well?");
    EXPECT_FALSE(history.canBackToChoice());
    EXPECT_TRUE(history.canBackToPrevious());
}

class BonusScenes : public GameTest {
protected:
    static constexpr int kScene = 7101;

    // Replaces the former card with a new one, so the menu is built from the state as it is now.
    // The card owns the menu: the returned pointer is good until the menu closes or this is called
    // again.
    BonusConversationsMenu* open() {
        if (card) card->removeFromParent();
        card = EngineNode::create();
        HudLayer::get()->addChild(card, 99);
        auto* menu = BonusConversationsMenu::create(
            Sample::kSeason, StoryReadingController::getCharacterForBonusConversation(kScene)->profileId);
        card->addChild(menu);
        return menu;
    }

    EngineNode* card = nullptr;
};

TEST_F(BonusScenes, ACellGoesFromLockedToForSaleToPlayable) {
    launchToMainScreen();
    open();
    EXPECT_TRUE(player.sees("Finish episode 1 to unlock"));

    // Having passed this chapter meets the condition the cell named above.
    state().setConversationPassed(7003);
    open()->enableMenus(true);
    EXPECT_NE(player.find("buyButton_0"), nullptr);
    player.tap("closeBonusButton");
    player.waitUntil([this] { return !player.find<BonusConversationsMenu>(); });
    player.wait(0.5f);
    // Closing takes away the menu but not its card, which ends up mirrored, with a negative
    // horizontal scale.
    EXPECT_LT(card->getScaleX(), 0);

    // Put straight into the state, with no purchase made.
    state().bonusConversationsBought.push_back(kScene);
    BonusConversationsMenu* menu = open();
    player.screenshot("bonus_scenes");
    player.tap("readButton_0");
    // The buttons are not yet enabled, so the first tap starts nothing and the same tap works
    // after enableMenus.
    EXPECT_FALSE(StoryReadingController::get()->isActive());
    menu->enableMenus(true);
    player.tap("readButton_0");
    EXPECT_TRUE(StoryReadingController::get()->isBonusConversation());
}

}  // namespace
