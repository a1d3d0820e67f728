/*
 * Runs small scripts through the story engine and checks which instruction comes next after jumps,
 * spawns, loops, skips and resumed saves. The trace lists the indices of the instructions that
 * were stepped through, and notes serve as counters, because a number noted again under the same
 * key adds up. Several tests leave the chapter and open it again, so that what was saved, or a
 * doctored version of it, decides where the engine goes on.
 */
#include "core/codec/Decoder.h"
#include "story/scene/GameScene.h"
#include "support/ReadingTest.h"

namespace {

using testing::ElementsAre;

class Stepping : public ReadingTest {
protected:
    /// Leaves the chapter, overwrites these keys of its saved engine, and opens it again.
    static void resumeWith(const std::string& json) {
        // The reference is taken while the chapter is open and used after leaving it. Decoding has
        // to come between leaving and opening again, since it is the opening that acts on the
        // overwritten index and trace.
        StoryEngine& story = engine();
        reader().onReturnFromChapter();
        Decoder decoder;
        decoder.loadFromString(json);
        story.initWithDecoder(decoder);
        reader().setupStoryReading(Sample::kSeason);
    }

    /// `count` times the instruction, and a comma after each.
    static std::string repeated(const std::string& instruction, int count) {
        // The text ends in a comma, so a caller building a JSON array has to put another element
        // after it.
        std::string text;
        for (int i = 0; i < count; ++i) text += instruction + ',';
        return text;
    }
};

TEST_F(Stepping, UnknownTypesAndDanglingJumpsArePassedOver) {
    openScript(R"([{"type": "juggle"}, {"type": ""},
                   {"type": "note", "key": "a", "text": "1", "next": 40},
                   {"type": "narration", "text": "Jumped over"},
                   {"type": "note", "id": 40, "key": "b", "text": "1", "next": 999},
                   {"type": "if", "conditions": [{"lval": "1", "op": "=", "rval": "1", "next": 998}]},
                   {"type": "spawn", "instructions": [{"type": "juggle"}]},
                   {"type": "start_effect", "effectName": "Confetti"},
                   {"type": "narration", "text": "Here"}])");
    readUntil("Here");
    // The unknown types at 0 and 1 leave no trace, and the jump from 2 to id 40 passes over 3. The
    // ids 999 and 998 do not exist, so 4 and 5 go on to the instruction after them. The spawn at 6
    // has no child it can run and still ends.
    EXPECT_THAT(engine().getTrace(), ElementsAre(2, 4, 5, 6, 7, 8));

    // Had the dangling ids entered the saved map, this would restart the season.
    relaunch();
    readUntil("Here");
    EXPECT_THAT(engine().getTrace(), ElementsAre(2, 4, 5, 6, 7, 8));
    // A second counting of this note during the relaunch would make it 2.
    EXPECT_EQ(note("a"), "1");
}

TEST_F(Stepping, MissingCharactersPlacesAndSoundsDoNotStopTheStory) {
    openScript(R"([{"type": "scene", "location": 404, "convId": 404},
                   {"type": "play_sound", "sound": "2404_nothing.m4a"},
                   {"type": "play_sound", "sound": "2405_nothing.m4a", "isEffect": false},
                   {"type": "enter", "character": 404, "to": 2},
                   {"type": "dialogue_line", "character": 404, "position": 1, "text": "Who am I?"},
                   {"type": "animation", "character": 404, "name": "smile"},
                   {"type": "zoom_in", "character": 404}, {"type": "zoom_out", "character": 404},
                   {"type": "move_camera", "convId": 404},
                   {"type": "introduce_character", "characterId": 404},
                   {"type": "change_look", "character": 404, "looks": {"female": {"hair": 404}}},
                   {"type": "reset_cast_season_look", "characterId": 404},
                   {"type": "start_red_watch_event", "character": 404}, {"type": "stop_red_watch_event"},
                   {"type": "start_spine_animation", "objectName": "ghost", "animationName": "boo"},
                   {"type": "start_video", "videoName": "nothing.mp4"},
                   {"type": "show_overlay", "overlayType": 404},
                   {"type": "end_effect"}, {"type": "end_date"}, {"type": "exit", "character": 404},
                   {"type": "narration", "text": "Still here"}])");
    // Reaching this line is the whole check: an instruction that waited for something missing
    // would hold the story before it. That includes the ones that end an effect, a date or an
    // event that never began.
    readUntil("Still here");
}

TEST_F(Stepping, ASpawnGoesOnAfterItsLastChildAndANestedOneCountsAsOne) {
    openScript(R"([{"type": "narration", "text": "Before"},
                   {"type": "spawn", "instructions": [
                       {"type": "delay", "timeDelay": 3},
                       {"type": "spawn", "instructions": [{"type": "note", "key": "n", "text": "1"},
                                                          {"type": "delay", "timeDelay": 1}]},
                       {"type": "spawn", "instructions": []},
                       {"type": "note", "key": "n", "text": "1"}]},
                   {"type": "narration", "text": "After"}, {"type": "narration", "text": "Too far"}])");
    waitForTurn();
    player.tapAt(kPage);
    // Both notes run as soon as the spawn begins, one of them inside the nested spawn, while the
    // delays are still going.
    EXPECT_EQ(note("n"), "2");
    EXPECT_NEAR(player.waitUntil([] { return engine().getIndex() != 1; }), 3, 0.1);
    // The nested spawns end earlier than the longest delay. If one of them also advanced the
    // story, the index would have moved on to 3 during this wait.
    player.wait(5);
    EXPECT_EQ(engine().getIndex(), 2);
}

TEST_F(Stepping, AChildThatJumpsEndsTheSpawnForAll) {
    openScript(R"([{"type": "spawn", "instructions": [
                       {"type": "delay", "timeDelay": 2},
                       {"type": "if", "conditions": [{"lval": "1", "op": "=", "rval": "1", "next": 7}]},
                       {"type": "note", "key": "n", "text": "1"},
                       {"type": "delay", "timeDelay": 3}]},
                   {"type": "narration", "text": "Jumped over"},
                   {"type": "note", "id": 7, "key": "n", "text": "1"},
                   {"type": "narration", "text": "Landed"}, {"type": "narration", "text": "Next"}])");
    player.wait(5);
    // The jump leads from the spawn at 0 to the note at 2. The delays of 2 and 3 seconds run out
    // during the wait and must not advance the story past 3.
    EXPECT_THAT(engine().getTrace(), ElementsAre(0, 2, 3));
    // One comes from the spawn's own note, which still runs although it is listed after the jump,
    // and one from the note at the target.
    EXPECT_EQ(note("n"), "2");
    readLine();
    EXPECT_EQ(engine().getIndex(), 4);
}

TEST_F(Stepping, ALineWhoseSpawnHasJumpedLeavesTheNextBubbleAlone) {
    openScript(R"([{"type": "spawn", "instructions": [
                       {"type": "dialogue_line", "character": 5001, "text": "Too late"},
                       {"type": "if", "conditions": [{"lval": "1", "op": "=", "rval": "1", "next": 7}]}]},
                   {"type": "narration", "id": 7,
                    "text": "This is still being typed when the speaker of the line before has finished walking in."}])");
    readUntil("has finished walking in.");
    EXPECT_FALSE(player.sees("Too late"));
}

TEST_F(Stepping, ALoopMayCountButOneWithoutEndIsStopped) {
    openScript(R"([{"type": "note", "id": 1, "key": "n", "text": "1"},
                   {"type": "if", "conditions": [{"lval": "[n]", "op": "<", "rval": "100", "next": 1}]},
                   {"type": "narration", "text": "Counted [n]"},
                   {"type": "note", "id": 2, "key": "m", "text": "1", "next": 2}])");
    // A hundred rounds without a pause are within the limit. The last note jumps to itself with
    // nothing to wait for, which is what brings up the message.
    readUntil("Counted 100");
    player.tapAt(kPage);
    player.waitForText("Please restart the game!");
    player.tapText("Ok");
    player.waitUntil([] { return !reader().isActive(); });
}

TEST_F(Stepping, AContinuationRunsOnceAndOnlyWhileItsStepLasts) {
    openScript(R"([{"type": "narration", "text": "One"}, {"type": "narration", "text": "Two"}])");
    // Until the chapter's first step has begun, there is no step for a continuation to belong to.
    waitForTurn();
    int runs = 0;
    const auto make = [&] { return engine().continuation([&] { ++runs; }); };

    const auto once = make();
    // Copies share one right to run, so calling the second after the first does nothing.
    auto copy = once;
    once();
    copy();
    EXPECT_EQ(runs, 1);

    const auto ofAnEarlierStep = make();
    readLine();
    ofAnEarlierStep();

    const auto ofAnEarlierVisit = make();
    StoryEngine& story = engine();
    reader().onReturnFromChapter();
    // A step asked of the engine while its chapter is closed must not move it, which the index of
    // 1 further down confirms.
    story.next();
    reader().setupStoryReading(Sample::kSeason);
    ofAnEarlierVisit();
    EXPECT_EQ(engine().getIndex(), 1);

    const auto ofADeadEngine = make();
    readToEnd();
    player.step(2);
    // The chapter is over and its engine gone, so the continuation has to notice this without
    // touching the engine.
    ofADeadEngine();
    EXPECT_EQ(runs, 1);
}

TEST_F(Stepping, AResumedChapterGetsItsEffectBack) {
    openScript(R"([{"type": "start_effect", "effectName": "BlackAndWhite"}, {"type": "narration", "text": "Then"},
                   {"type": "end_effect"}, {"type": "narration", "text": "Now"}])");
    readUntil("Then");
    relaunch();
    waitForTurn();
    EXPECT_NE(GameScene::get()->getEffect(), nullptr);

    readUntil("Now");
    relaunch();
    waitForTurn();
    EXPECT_EQ(GameScene::get()->getEffect(), nullptr);
}

TEST_F(Stepping, AReplayFollowsItsTraceAndEndsWithAnOrdinaryStep) {
    openScript(R"([{"type": "narration", "text": "Start"},
                   {"type": "choice", "text": "Which?", "options": [{"text": "A", "next": 1}, {"text": "B", "next": 2}]},
                   {"type": "note", "id": 1, "key": "way", "text": "A"},
                   {"type": "if", "id": 2, "conditions": [{"lval": "1", "op": "=", "rval": "1", "next": 1}]},
                   {"type": "dialogue_line", "character": 5001, "text": "Passed over"},
                   {"type": "note", "key": "count", "text": "1"},
                   {"type": "dialogue_line", "character": 5001, "text": "Last"},
                   {"type": "narration", "text": "Beyond"}])");
    waitForTurn();
    // The condition at 3 holds and would jump back to the note at 2, but the trace has 4 after 3,
    // so the replay goes there and "way" stays empty. The note at 5 is replayed and counts. Index
    // 6 is then run as an ordinary step, which is why its line appears and the story can go on to
    // 7.
    resumeWith(R"({"index": 6, "instructionsExecuted": 1, "instructionsIndices": [0, 1, 3, 4, 5, 6]})");

    EXPECT_EQ(engine().getIndex(), 6);
    EXPECT_EQ(note("way"), "");
    EXPECT_EQ(note("count"), "1");
    player.waitForText("Last");
    readUntil("Beyond");
    EXPECT_THAT(engine().getTrace(), ElementsAre(0, 1, 3, 4, 5, 6, 7));
}

TEST_F(Stepping, ADamagedTraceIsNotReplayed) {
    openScript(R"([{"type": "narration", "text": "One"}, {"type": "narration", "text": "Two"}])");
    // The three cases are indices outside the script, a negative count, and a count larger than
    // the empty trace. Each time the engine has to stay at the saved index.
    for (const char* damage : {R"({"index": 1, "instructionsExecuted": 0, "instructionsIndices": [0, 99, -4, 1]})",
                               R"({"index": 1, "instructionsExecuted": -3, "instructionsIndices": [0, 1]})",
                               R"({"index": 1, "instructionsExecuted": 50, "instructionsIndices": []})"}) {
        waitForTurn();
        resumeWith(damage);
        EXPECT_EQ(engine().getIndex(), 1) << damage;
    }
}

TEST_F(Stepping, ASkipAndAReplayOfAHundredThousandStepsNeedNoStack) {
    // Each pair is two instructions, which makes 100,000 steps. If each step called the next one,
    // the nesting would grow with the script.
    constexpr int kPairs = 50'000;
    const std::string pair = R"({"type": "dialogue_line", "text": "On"}, {"type": "note", "key": "n", "text": "1"})";
    openScript('[' + repeated(pair, kPairs) + R"({"type": "stop_skipping"}, {"type": "narration", "text": "There"}])",
               markAsPassed);

    holdToSkip();
    readUntil("There");
    EXPECT_EQ(note("n"), std::to_string(kPairs));

    // With a count of 0 the replay runs the trace from its beginning, so the notes add up a second
    // time: 50,000 + 50,000.
    resumeWith(R"({"instructionsExecuted": 0})");
    readUntil("There");
    EXPECT_EQ(note("n"), std::to_string(2 * kPairs));
}

}  // namespace
