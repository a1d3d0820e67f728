/*
 * Reads the sample chapters line by line with fixed choices and checks what they leave in the
 * season: points, notes, money and time. One test carries the choices of the first chapter into
 * the second. Others relaunch the game at each turn and compare a snapshot taken before with one
 * taken after, the turns being dealt out among parameterized tests. The last relaunches just after
 * an option is tapped, to see that the pick counts once.
 */
#include "model/cast/PlayerCastState.h"
#include "reading/screen/ConversationMenu.h"
#include "story/characters/Model.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"
#include "support/ReadingTest.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int kSecondChapter = Sample::kFirstChapter + 1;
/// By then the recap has shown everything, and its buttons take touches.
constexpr float kRecapSeconds = 10;
/// A relaunch at every turn of a chapter takes a long while under the sanitizers, so the turns are shared among this
/// many tests, which run side by side.
constexpr int kShares = 4;

class SampleChapters : public ReadingTest {
protected:
    /// Everything that a relaunch must leave as it was.
    static auto situation() {
        // The tuple holds values, so what a call returns by reference is copied here and the
        // snapshot outlasts the relaunch.
        return std::tuple(engine().getIndex(), engine().getTrace(), engine().getNotes(),
                          GameScene::get()->getCurrentLayer()->getPlaceId(), engine().getMenu()->getActiveCharacters(),
                          engine().getMenu()->getCurrentSpeaker(), season().prizeMoney, season().timeUntilSexBan,
                          season().getPlayerCastState()->personalityPoints,
                          std::vector{pointsWith(Cast::Imani), pointsWith(Cast::Mateo), pointsWith(Cast::Juno),
                                      pointsWith(Cast::Fergus)});
    }

    /// Relaunches at every turn of the chapter that falls to `share`, and reads on past the others.
    void relaunchAtEveryTurn(const std::string& music, int share) {
        int turn = 0;
        // The step also runs after a continue, so turns of other shares are still read. Choices
        // take the first option, which makes the final points the same for every share.
        for (waitForTurn(); isReading(); isChoiceOpen() ? chooseOption(0) : readLine(), ++turn) {
            // With four shares, share 1 relaunches at turns 1, 5, 9 and so on; together the shares
            // cover each turn once.
            if (turn % kShares != share) continue;
            const auto before = situation();
            const float cameraX = GameScene::get()->getCurrentLayer()->getPositionX();
            relaunch();
            waitForTurn();
            // A mismatch leaves only this function, so the checks after the call in the test still
            // run.
            ASSERT_EQ(situation(), before);
            // Compared apart from the snapshot, since a position in floating point needs a
            // tolerance.
            EXPECT_NEAR(GameScene::get()->getCurrentLayer()->getPositionX(), cameraX, 0.1) << engine().getIndex();
            player.waitUntil([&] { return SoundManager::get()->getCurrentBgMusic() == music; });
        }
    }

    // The second chapter is opened directly, without the first being read in that game, so the
    // note is written by hand.
    static void satWithMateo(GameState&) { season().notes["favourite"] = "Mateo"; }
};

TEST_F(SampleChapters, TheChoicesOfTheFirstShapeTheSecond) {
    openChapter();
    readUntil("you must be Ada");
    player.screenshot("check_in_line");
    choose("Tell me another one");
    EXPECT_TRUE(player.sees("Nobody has ever said that"));
    EXPECT_EQ(engine().getMenu()->getActor(Cast::Imani)->getCurrentExpression(), "surprised");
    player.screenshot("check_in_answer");
    EXPECT_EQ(pointsWith(Cast::Imani), 3);
    choose("Half each");
    readLine();
    chooseOption(0);
    readUntil("$50,000, for whoever");
    player.screenshot("check_in_pot");
    choose("The pot is safe");
    EXPECT_TRUE(player.sees("They said safe"));
    readToEnd();

    player.waitForText("You asked Imani for another fact.");
    player.wait(kRecapSeconds);
    player.tap("resumeButton");
    player.waitForText("How much can one lantern see?");
    // This line answers "The pot is safe", picked in the first chapter.
    readUntil("You said safe, Ada");
    choose("For science");
    readUntil("one driftwood bench, and Imani");
    readUntilChoice();
    player.screenshot("small_print_choice");
    choose("Tell her the truth");
    readToEnd();

    // Counted from 0: with both chapters read, the third is next.
    EXPECT_EQ(season().conversationIndex, 2);
    EXPECT_EQ(pointsWith(Cast::Imani), 8);
    EXPECT_EQ(season().notes["heldTowel"], "yes");
    EXPECT_EQ(season().notes["kissed"], "no");
    EXPECT_EQ(season().timeUntilSexBan, 10 * 60 * 60);
}

/// The parameter is the share of the turns at which the game is relaunched.
class ResumedSampleChapters : public SampleChapters, public testing::WithParamInterface<int> {};

TEST_P(ResumedSampleChapters, TheFirstResumesAtEveryLine) {
    openChapter();
    relaunchAtEveryTurn("2801_terrace.m4a", GetParam());
    // The same 3 points as in a reading without a relaunch; a gain repeated on resuming would show
    // here.
    EXPECT_EQ(pointsWith(Cast::Imani), 3);
}

TEST_P(ResumedSampleChapters, TheSecondResumesAtEveryLine) {
    openChapter(kSecondChapter, satWithMateo);
    relaunchAtEveryTurn("2802_driftwood.m4a", GetParam());
    EXPECT_EQ(pointsWith(Cast::Mateo), 5);
    EXPECT_EQ(season().notes["kissed"], "yes");
}

// The range has to run over all the shares, or some turns would never see a relaunch.
INSTANTIATE_TEST_SUITE_P(Shares, ResumedSampleChapters, testing::Range(0, kShares));

TEST_F(SampleChapters, APickCountsOnceWheneverTheChapterIsLeft) {
    // "Kind" jumps to the line with id 5, past "Jumped over", so seeing "Good" shows that the jump
    // survived too.
    openScript(R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [
                       {"text": "Kind", "gainRelationshipPoints": 3, "personality": {"type": 0, "points": 2}, "next": 5},
                       {"text": "Curt"}]},
                   {"type": "narration", "text": "Jumped over"}, {"type": "narration", "id": 5, "text": "Good"}])");
    readUntilChoice();
    player.tapText("Kind");
    player.wait(0.3F);
    relaunch();
    waitForTurn();
    // The relaunch may have come before the pick was kept, and then the choice is open again and
    // is made anew. Either way the totals must be 3 and 2; a pick counted twice would give 6 and
    // 4.
    if (isChoiceOpen()) choose("Kind");

    EXPECT_TRUE(player.sees("Good"));
    EXPECT_EQ(pointsWith(Cast::Imani), 3);
    EXPECT_EQ(season().getPlayerCastState()->personalityPoints[PersonalityType::Sweet], 2);
}

}  // namespace
