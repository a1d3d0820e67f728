#include "support/SeasonTest.h"

namespace {

using WholeSeason = SeasonTest;

TEST_F(WholeSeason, ANewPlayerGoesFromTheFirstLaunchToTheEpilogueByTouchesAlone) {
    playFromFirstLaunch();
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
