/*
 * Checks the season list on the home screen and the screen of announced episodes and bonus scenes.
 * Tests of the list launch the sample or publish two seasons of their own, then count the visible
 * parts of cells and compare the heights of texts. Tests of the announcements change the
 * timestamps in the loaded profiles and open the screen again, which shows the new order without a
 * relaunch. The last test compares the textures behind the character pictures to tell a reused
 * picture from a redrawn one.
 */
#include "menus/seasons/SeasonPreviewMenu.h"
#include "menus/seasons/UpcomingMenu.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "platform/text/EngineLabel.h"
#include "support/HomeTest.h"

namespace {

class Seasons : public HomeTest {
protected:
    /// The second has no state, and reuses the last episode.
    void launchWithTwoSeasons() {
        // Published ahead of the launch, so that the game starts with these seasons. The first has
        // four episodes, made by listing two of them twice, and they are the four names counted
        // once it is unfolded.
        server.publishDesignData("seasons", R"([
            {"profileId": 100002, "seasonIndex": 1, "chapterNumber": 9, "epilogueAfterChapterNumber": 6,
             "cast": [5001], "episodes": [8010, 8020, 8010, 8020],
             "conversations": [7001, 7002, 7003, 7004, 7005, 7006]},
            {"profileId": 100003, "seasonIndex": 2, "chapterNumber": 3, "episodes": [8030]}])");
        launchHome();
    }

    long countInCells(std::string_view name) {
        // Counts cells, not nodes: a cell adds one if its widget holds a visible part of that
        // name. A cell without a widget, or without the part, adds nothing.
        return std::ranges::count_if(player.shownNodes(), [name](EngineNode* node) {
            const auto* cell = dynamic_cast<LuxLayer*>(node);
            const EngineNode* part = cell && cell->getWidget() ? cell->getWidget()->findNode(name) : nullptr;
            return part && part->isVisible();
        });
    }
    /// The drawn pictures of characters in the coming-soon list, top to bottom, with the colour in their middle.
    std::vector<std::pair<const EngineTexture*, EngineColor4B>> openUpcoming() {
        HudLayer::get()->showMenu(UpcomingMenu::create(Sample::kSeason), false);
        settle();
        std::vector<std::pair<const EngineTexture*, EngineColor4B>> thumbs;
        // A texture with an empty path was drawn by the game and not loaded from a file, which
        // leaves out other sprites in the thumb. Each find goes to the front, which turns the
        // order of shownNodes round.
        for (EngineNode* node : player.shownNodes()) {
            const auto* sprite = dynamic_cast<EngineSprite*>(node);
            const EngineNode* parent = node->getParent();
            if (sprite && sprite->getTexture()->getPath().empty() && parent && parent->getName() == "upcomingThumb")
                thumbs.emplace(thumbs.begin(), sprite->getTexture(), player.pixel(TestPlayer::centreOf(*sprite)));
        }
        // Closing comes last because the pixels are read from the screen while it is still up. The
        // returned texture pointers are only compared, not followed.
        HudLayer::get()->clearAllMenus();
        settle();
        return thumbs;
    }
    // World y grows upwards, so a larger height means nearer the top of the list. The text has to
    // be on screen, as the result is used without a null check.
    float heightOf(std::string_view text) { return TestPlayer::centreOf(*player.waitForText(text, 0)).y; }
    void tapTextAndSettle(std::string_view text) {
        player.tapText(text);
        settle();
    }
};

TEST_F(Seasons, ListEpisodesWithTheirProgressAndTheReunionsDate) {
    launchHome(4);
    tapAndSettle("tab_1");
    player.screenshot("seasons");

    EXPECT_TRUE(player.sees("Season 1") && player.sees("Restart") && player.sees("Coming: June 2030"));
    EXPECT_FALSE(player.sees("A year on"));
    EXPECT_GT(heightOf("Mixed Signals"), heightOf("ONE YEAR LATER"));
    EXPECT_GT(heightOf("ONE YEAR LATER"), heightOf("The Reunion"));
    EXPECT_EQ(countInCells("episodeCompleted"), 1);
    // Two cells light their first dot and one cell its second.
    EXPECT_EQ(countInCells("dotActive_0"), 2);
    EXPECT_EQ(countInCells("dotActive_1"), 1);
    EXPECT_EQ(countInCells("numberBackLocked"), 1);
}

TEST_F(Seasons, OpenOneAtATimeAndScrollToTheNext) {
    launchWithTwoSeasons();
    tapAndSettle("tab_1");
    EXPECT_EQ(countInCells("numberBackReunion"), 2);
    // The finger moves up by 800 units, which scrolls the list down to the second season.
    player.drag({375, 300}, {375, 1100});
    settle();
    player.screenshot("seasons_scrolled");

    tapTextAndSettle("Season 2");
    EXPECT_TRUE(player.sees("A year on"));
    EXPECT_FALSE(player.sees("Mixed Signals"));
    // With the first season folded nothing lies between the two headings, so they are one
    // heading's step apart, give or take a unit for rounding.
    EXPECT_NEAR(heightOf("Season 1") - heightOf("Season 2"), 164, 1);
    player.screenshot("seasons_second");

    // A tap on the open season folds it and opens no other, so no episode name is left in any
    // cell.
    tapTextAndSettle("Season 2");
    EXPECT_EQ(countInCells("episodeName"), 0);
    tapTextAndSettle("Season 1");
    EXPECT_EQ(countInCells("episodeName"), 4);
}

TEST_F(Seasons, LeavingWhileOneFoldsKeepsTheGameTakingTouches) {
    launchWithTwoSeasons();
    // The first round cuts off the folding of an open season; the second folds it beforehand and
    // so cuts off the unfolding.
    for (const int foldsBefore : {0, 1}) {
        tapAndSettle("tab_1");
        if (foldsBefore) tapTextAndSettle("Season 1");
        // Tapped without settling, as the menus must go while the animation still blocks touches.
        // The assertion below proves that it does, or the test would pass without testing
        // anything.
        player.tapText("Season 1");
        ASSERT_TRUE(TouchBlock::isScreenBlocked());
        HudLayer::get()->clearAllMenus();
        player.step();
        EXPECT_FALSE(TouchBlock::isScreenBlocked());
    }
}

TEST_F(Seasons, TheUpcomingScreenListsWhatIsAnnouncedByDateWithEpisodesFirst) {
    launchHome(6);
    // These are references into the loaded profiles, so a change made in the loop is what the
    // screen shows when it is next opened.
    auto& bonus = *GameProfile::find<ConversationProfile>(Sample::kBonusConversation);
    const double reunion = GameProfile::find<ConversationProfile>(Sample::kFirstChapter + 6)->upcomingTimestamp;

    auto& mateos = *GameProfile::find<ConversationProfile>(Sample::kBonusConversation + 1);

    // With 0 days the scene and the episode share one timestamp and the episode is listed first.
    // With 20 days the scene is 1,728,000 seconds earlier and goes above it.
    for (const double daysEarlier : {0, 20}) {
        bonus.upcomingTimestamp = reunion - daysEarlier * 86400;
        // Every announcement of the sample gives a month and a year; one without the flag gives its day as well.
        const bool isDayGiven = daysEarlier > 0;
        mateos.upcomingMonthYearFormat = !isDayGiven;
        tapAndSettle("reunionButton");
        player.screenshot("upcoming");
        EXPECT_TRUE(player.sees("Coming in season 1") && player.sees("Episode 3 will be available: June 2030"));
        EXPECT_EQ(heightOf("Imani Bonus Scene 1: Night Shift") > heightOf("Episode 3 will"), daysEarlier > 0);
        // Later announcements follow by date; a character's second scene is numbered as such.
        EXPECT_GT(heightOf("Episode 3 will"), heightOf("Mateo Bonus Scene 1: After Hours"));
        EXPECT_GT(heightOf("Mateo Bonus Scene 1: After Hours"), heightOf("Juno Bonus Scene 1: Sound Check"));
        EXPECT_GT(heightOf("Juno Bonus Scene 1: Sound Check"), heightOf("Imani Bonus Scene 2: Meteor Shower"));
        EXPECT_EQ(player.sees("Bonus scene will be available: 12/07/2030"), isDayGiven);
        EXPECT_EQ(player.sees("Bonus scene will be available: July 2030"), !isDayGiven);
        EXPECT_TRUE(player.sees("Bonus scene will be available: August 2030") &&
                    player.sees("Bonus scene will be available: September 2030"));
        // The screen covers the tab bar, so the only way back used here is its exit button.
        EXPECT_EQ(player.find("tab_0"), nullptr);

        tapAndSettle("exitButton");
        EXPECT_EQ(topScreen(), MenuType::Plain);
    }
}

// Within a chapter the characters wear the season's looks.
TEST_F(Seasons, TheUpcomingScreenDrawsACharacterOnceUntilTheirLookChanges) {
    openScript(R"([{"type": "narration", "text": "First."}, {"type": "narration", "text": "Second."}])");
    readUntil("First.");
    const double reunion = GameProfile::find<ConversationProfile>(Sample::kFirstChapter + 6)->upcomingTimestamp;
    // Twenty days earlier puts Imani's first scene at the top, while her second stays last. That
    // is why entries 0 and 3 below are hers, with Mateo and Juno between them.
    GameProfile::find<ConversationProfile>(Sample::kBonusConversation)->upcomingTimestamp = reunion - 20 * 86400;

    const auto drawn = openUpcoming();
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_EQ(drawn[0].first, drawn[3].first) << "Imani's two scenes";
    // Compares both the texture pointers and the colours: opening the screen a second time has to
    // reuse the pictures and not draw them anew.
    EXPECT_EQ(openUpcoming(), drawn);

    // The skin colour is changed on a copy, so the new look reaches the season through
    // setLookForCast and not by an edit behind its back.
    PlayerLook* look = season().getLookForCast(Cast::Imani)->copy();
    look->characterSkinColorId = GameProfile::find<CharacterProfile>(Cast::Mateo)->look->characterSkinColorId;
    season().setLookForCast(Cast::Imani, look, CharacterDataDomain::Season);
    const auto redrawn = openUpcoming();
    ASSERT_EQ(redrawn.size(), 4);
    // A pair differs if its texture or its middle colour does. Mateo and Juno must keep both, and
    // Imani's last row must share her new picture.
    EXPECT_NE(redrawn[0], drawn[0]);
    EXPECT_EQ(redrawn[1], drawn[1]);
    EXPECT_EQ(redrawn[2], drawn[2]);
    EXPECT_EQ(redrawn[3].first, redrawn[0].first);
}

}  // namespace
