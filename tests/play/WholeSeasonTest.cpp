#include "menus/tutorials/TutorialMenu.h"
#include "reading/banners/InGameNotificationMenu.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "support/HomeTest.h"

namespace {

constexpr int kChapters = 6;

class WholeSeason : public HomeTest {
protected:
    /// Tutorials and the invitation to rate the game come up between chapters.
    void passInterruptions() {
        for (settle(); player.find<TutorialMenu>() || player.sees("Maybe later"); settle()) {
            player.find<TutorialMenu>() ? passTutorials() : player.tapText("Maybe later");
        }
    }

    void leaveRecapBy(std::string_view button) {
        player.waitFor<ChapterCompletedMenu>();
        player.waitUntil([this] { return !player.find<InGameNotificationMenu>(); });
        settle();
        passInterruptions();
        player.screenshot("season_recap_" + std::to_string(season().conversationIndex));
        player.tap(button);
        passInterruptions();
    }

    void expectEpilogue(std::string_view telling) {
        leaveRecapBy("theEndButton");
        player.waitUntil([] { return topScreen() == MenuType::SeasonEpilogueMenu; });
        player.waitForText(telling);
    }
};

TEST_F(WholeSeason, ANewPlayerGoesFromTheFirstLaunchToTheEpilogueByTouchesAlone) {
    launch();
    player.waitUntil([] { return isReading(); });
    readToEnd();
    leaveRecapBy("resumeButton");
    ASSERT_TRUE(state().isMainMenuActivated) << "the first recap leads home";
    player.screenshot("season_home");
    player.tap("resumeButton");

    for (int chapter = 2; chapter <= kChapters; ++chapter) {
        player.waitUntil([] { return isReading(); });
        ASSERT_EQ(reader().getChapterIndex(), chapter - 1);
        readToEnd();
        if (chapter < kChapters) leaveRecapBy("resumeButton");
    }
    expectEpilogue("the prize in one hand");
    player.screenshot("season_epilogue");
    EXPECT_EQ(season().prizeMoney, 50000 - 500 - 3000);
    EXPECT_EQ(season().loveInterestId, Cast::Imani);
}

struct Ending {
    int option;
    const char* telling;
};

class OtherEndings : public WholeSeason, public testing::WithParamInterface<Ending> {};

TEST_P(OtherEndings, FollowFromTheLastChoice) {
    openChapter(Sample::kFirstChapter + kChapters - 1, [](GameState& game) {
        SeasonState& begun = *game.getSeasonState(Sample::kSeason);
        begun.loveInterestId = Cast::Mateo;
        begun.notes["favourite"] = "Mateo";
    });
    readToEnd(GetParam().option);
    expectEpilogue(GetParam().telling);
}

INSTANTIATE_TEST_SUITE_P(WholeSeason, OtherEndings,
                         testing::Values(Ending{1, "The pot is empty"}, Ending{2, "on your own"}));

TEST_F(WholeSeason, TheOtherBranchesOfTheMiddleChaptersPlayThrough) {
    openChapter(Sample::kFirstChapter + 2, [](GameState& game) {
        auto& notes = game.getSeasonState(Sample::kSeason)->notes;
        notes["heldTowel"] = notes["kissed"] = "no";
    });
    for (int chapter = 3; chapter < kChapters; ++chapter) {
        player.waitUntil([] { return isReading(); });
        readToEnd(1);
        leaveRecapBy("resumeButton");
    }
    EXPECT_EQ(season().prizeMoney, 50000);
    EXPECT_EQ(season().loveInterestId, Cast::Mateo);
    EXPECT_GT(pointsWith(Cast::Mateo), 0);
}

TEST_F(WholeSeason, TheBonusConversationLeavesTheSeasonWhereItWas) {
    launchHome(3);
    reader().setupBonusReading(Sample::kSeason, 7101);
    player.waitUntil([] { return isReading(); });
    readUntil("That's the Kite");
    readToEnd();
    EXPECT_TRUE(state().isConversationPassed(7101));
    EXPECT_EQ(season().conversationIndex, 3);
}

}  // namespace
