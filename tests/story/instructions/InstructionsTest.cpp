/*
 * Feeds short JSON scripts to the reading screen and checks what their instructions do to the
 * notes, the season, the stage and the course of reading. A test opens a script, with a function
 * that can change the state beforehand, reads or skips to a known line of text, and then looks at
 * the result. The tests of branches turn a whole list of them into one script and learn from the
 * notes which ones jumped. Others relaunch the game halfway or hold to skip, so the same
 * instructions are also met after a restore and at speed.
 */
#include "model/cast/CharacterState.h"
#include "platform/base/EngineDictionary.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"
#include "support/NotificationLog.h"
#include "support/ReadingTest.h"
#include "ui/sound/SoundManager.h"

namespace {

class Instructions : public ReadingTest {
protected:
    /// Runs the branches one after another, each with "@" standing for its target, and tells which of them jumped.
    std::vector<bool> jumpsOf(const std::vector<std::string>& branches, const Preparation& prepare = {}) {
        // Each branch is followed by a note and then by a mark whose id is the branch's target. A
        // jump lands on the mark and passes over the note, while a branch that falls through
        // writes it. The first branch, for example, is followed by the note "fell1" and the mark
        // with id 1, and the second by "fell2" and id 2.
        std::string script = "[";
        // The branch is taken by value because its "@" is replaced below, and the caller's list
        // must stay as it is.
        for (int id = 1; std::string branch : branches) {
            const std::string target = std::to_string(id++);
            // Only the first "@" is replaced, so a branch can name its target once. Written with
            // quotes around it the target becomes a text, without them a number, and the tests use
            // both forms.
            if (const auto mark = branch.find('@'); mark != std::string::npos) branch.replace(mark, 1, target);
            script += branch + R"(, {"type": "note", "key": "fell)" + target + R"(", "text": "yes"},)";
            script += R"({"type": "stop_skipping", "id": )" + target + "},";
        }
        // Each piece above ends in a comma, so this last line is also what makes the array valid
        // JSON. Reaching "Done" means that all the branches have been decided.
        openScript(script + R"({"type": "narration", "text": "Done"}])", prepare);
        readUntil("Done");

        // The size of the result doubles as the counter: with nothing in it yet, "fell1" is looked
        // up. An empty note means that it was passed over, hence a jump.
        std::vector<bool> jumps;
        while (jumps.size() < branches.size()) jumps.push_back(note("fell" + std::to_string(jumps.size() + 1)).empty());
        return jumps;
    }

    // The state passed in is ignored and the season is changed directly; the parameter is there so
    // that the function fits as a preparation. With 15 points the branches below find stage 1
    // reached and stage 2 not.
    static void giveImaniACrush(GameState&) { season().getCharacterState(Cast::Imani)->relationshipPoints = 15; }
    static GameLayer& place() { return *GameScene::get()->getCurrentLayer(); }
    static std::string music() { return SoundManager::get()->getCurrentBgMusic(); }
};

// All the cases run in a single script, one branch for each, and the two lists are compared as a
// whole. The position of a difference is therefore the position of the case.
TEST_F(Instructions, ConditionsCompareNumbersAsNumbersAndTheRestAsTexts) {
    // Commas and dots between digits do not end a number: "1.200" counts as 1200 and beats 999,
    // and "1,000" is not 1. "1" = "1,000" is nevertheless expected to hold, so equality is looser
    // than the order. "10" < "9" would hold for texts but fails for numbers, whereas the eleven
    // digits of "10000000000" do come before "9", as they would in a text. "z" comes before "é"
    // because the bytes of UTF-8 are higher for the latter. With "!=" or no operator the condition
    // does not hold, whatever the values.
    const struct {
        std::string left, op, right;
        bool holds;
    } cases[] = {
        {"[prizeMoney]", ">=", "50000", true},
        {"1.200", ">", "999", true},
        {"10", "<", "9", false},
        {"abc", "<", "abd", true},
        {"z", "<", "é", true},
        {"1", "=", "1,000", true},
        {"5 points", "==", "5", true},
        {"5", "<=", "5", true},
        {"Ada", "=", "[playerName]", true},
        {"[missing]", "=", "[missing]", true},
        {"1", "!=", "2", false},
        {"1", "", "1", false},
        {"", "<", "a", false},
        {"10000000000", "<", "9", true},
    };
    std::vector<std::string> branches;
    std::vector<bool> expected;
    for (const auto& [left, op, right, holds] : cases) {
        // Here the target stands in quotes, so these cases also show that "next" may be a text
        // with a number in it.
        branches.push_back(R"({"type": "if", "conditions": [{"lval": ")" + left + R"(", "op": ")" + op +
                           R"(", "rval": ")" + right + R"(", "next": "@"}]})");
        expected.push_back(holds);
    }
    EXPECT_EQ(jumpsOf(branches), expected);
}

// Each branch puts the condition under test before one that holds and has the target. A jump
// therefore proves that the first was passed over, and no jump that it decided.
TEST_F(Instructions, TheFirstConditionThatHoldsDecidesEvenWithoutATarget) {
    const auto conditions = [](const std::string& first) {
        return R"({"type": "if", "conditions": [)" + first + R"(, {"lval": "1", "op": "=", "rval": "1", "next": @}]})";
    };
    // The first does not hold since 1 is not 2, and the second, a bare 7, is no condition at all,
    // so both give way to the one after them. The last two hold but have no usable target: reading
    // goes on with the next instruction and the second condition is not tried.
    EXPECT_THAT(jumpsOf({conditions(R"({"lval": "1", "op": "=", "rval": "2", "next": 99})"), conditions("7"),
                         conditions(R"({"lval": "1", "op": "=", "rval": "1"})"),
                         conditions(R"({"lval": "1", "op": "=", "rval": "1", "next": "soon"})")}),
                testing::ElementsAre(true, true, false, false));
}

TEST_F(Instructions, BranchesOnRelationshipsAndInterests) {
    const auto prepare = [](GameState& state) {
        giveImaniACrush(state);
        // Lets the third branch name the character through a note, where the first two use the id
        // 5001.
        season().notes["favourite"] = "Imani";
    };
    EXPECT_THAT(
        jumpsOf({R"({"type": "if_character_stage", "input": "5001", "requiredStage": 1, "nextSatisfied": @})",
                 R"({"type": "if_character_stage", "input": "5001", "requiredStage": 2, "nextSatisfied": @})",
                 R"({"type": "if_character_stage", "input": "[favourite]", "requiredStage": 1, "nextSatisfied": @})",
                 R"({"type": "if_character_stage", "input": "Nobody", "nextSatisfied": @})",
                 R"({"type": "if_player_has_interest", "interestProfileId": 42001, "nextSatisfied": @})",
                 R"({"type": "if_player_has_interest", "interestProfileId": 42002, "nextSatisfied": @})"},
                prepare),
        testing::ElementsAre(true, false, true, false, true, false));
}

// One script makes all the changes, and its last line shows the money left, so reaching that line
// proves that the new amount is also what the text gets.
TEST_F(Instructions, StateChangesReachTheSave) {
    // The log has to exist before the script is opened, or it could miss the notification.
    const NotificationLog events{"somethingHappened"};
    openScript(R"([{"type": "narration", "text": "Start"},
                   {"type": "update_prize_money", "amount": -3000, "useOverlay": true},
                   {"type": "love_interest_stage_to_notes", "inputToken": "Imani"},
                   {"type": "love_interest_stage_to_notes", "inputToken": "Imani"},
                   {"type": "love_interest_stage_to_notes", "inputToken": "Nobody"},
                   {"type": "note", "key": "greeting", "text": "Hi [playerName]", "save": true},
                   {"type": "save_outfit_for_bonus", "bonusSceneId": 7101},
                   {"type": "update_achievement", "trackingEvent": "somethingHappened", "parameters": ["[playerName]"]},
                   {"type": "narration", "text": "[prizeMoney] left"}])",
               giveImaniACrush);
    // 50,000 less 3,000. The text has the separator, while the season keeps the plain number
    // 47000, so the note and the field are checked apart.
    readUntil("47,000 left");

    EXPECT_EQ(season().prizeMoney, 47000);
    EXPECT_EQ(season().notes["prizeMoney"], "47,000");
    // The instruction ran twice for Imani and once for a name that nobody has, and the last one
    // did not overwrite the note.
    EXPECT_EQ(note("loveInterestStage"), "2");
    EXPECT_EQ(season().notes["greeting"], "Hi Ada");
    EXPECT_NE(state().getBonusLookForCast(Sample::kBonusConversation, kPlayerId), nullptr);
    const auto* details = events.lastObject<EngineDictionary>();
    ASSERT_NE(details, nullptr);
    // The parameter was replaced by the player's name and became a key of its own beside the two
    // that the event brings. ElementsAre also fixes the order of the keys.
    EXPECT_THAT(details->allKeysSet(), testing::ElementsAre("Ada", "eventAmount", "eventSeasonId"));
}

// The second zoom starts while the first is in force, so the place must remember where it stood
// before the first one and not the second.
TEST_F(Instructions, TwoZoomsAreUndoneByOneEvenAcrossARelaunch) {
    openScript(R"([{"type": "move_camera", "convId": 12}, {"type": "enter", "character": 5001, "to": 2},
                   {"type": "dialogue_line", "character": 5001, "text": "Far"},
                   {"type": "zoom_in", "character": 5001, "scale": 1.2}, {"type": "zoom_in", "character": 5001, "scale": 1.5},
                   {"type": "dialogue_line", "character": 5001, "text": "Near"},
                   {"type": "zoom_out", "character": 5001},
                   {"type": "dialogue_line", "character": 5001, "text": "Back"}])");
    readUntil("Far");
    const float farScale = place().getScale();
    const float farX = place().getPositionX();
    readUntil("Near");
    const float nearScale = place().getScale();
    // Without this check the rest would also pass if the zooms did nothing at all.
    EXPECT_GT(nearScale, farScale);

    relaunch();
    readUntil("Near");
    EXPECT_FLOAT_EQ(place().getScale(), nearScale);

    // This time in the middle of the zoom out.
    player.tapAt(kPage);
    // Five frames are too few for the zoom to end, so the relaunch meets a camera on its way.
    player.step(5);
    relaunch();
    readUntil("Back");
    EXPECT_FLOAT_EQ(place().getScale(), farScale);
    // The scale must return exactly, but the place may end up a little to the side, as zooming out
    // towards a character moves it.
    EXPECT_NEAR(place().getPositionX(), farX, 40);
}

// Everything between "Start" and the choice is skipped in one go, yet its effects on the state
// must be the same as if it had been read. Skipping depends on markAsPassed, since a chapter met
// for the first time cannot be skipped.
TEST_F(Instructions, ASkipChangesTheStateInSilenceAndStopsAtAChoice) {
    openScript(R"([{"type": "play_sound", "sound": "2801_terrace.m4a", "isEffect": false},
                   {"type": "narration", "text": "Start"},
                   {"type": "dialogue_line", "character": 5001, "text": "Unseen"},
                   {"type": "show_overlay", "overlayType": 1},
                   {"type": "play_sound", "sound": "2999_mainmenu.m4a", "isEffect": false},
                   {"type": "update_prize_money", "amount": -500, "useOverlay": true},
                   {"type": "introduce_character", "characterId": 5002},
                   {"type": "start_sex_ban_counter"}, {"type": "reduce_sex_ban_counter", "reduction": 200},
                   {"type": "toggle_watches_availability", "isEnabled": true},
                   {"type": "start_green_watch_event", "characters": [0, 5001]},
                   {"type": "choice", "text": "Well?", "options": [{"text": "Onward"}]},
                   {"type": "narration", "text": "Read again"}])",
               markAsPassed);
    holdToSkip();

    EXPECT_EQ(engine().getCurrentProfile()->type, StoryInstructionType::Choice);
    EXPECT_FALSE(reader().isSkipping());
    // 50,000 less 500.
    EXPECT_EQ(season().prizeMoney, 49500);
    EXPECT_TRUE(season().getCastState(Cast::Mateo)->isIntroduced);
    // The reduction of 200 is already taken off, which fits a counter that starts at 43,200.
    EXPECT_EQ(season().timeUntilSexBan, 43000);
    // The 0 in the script's list is expected as the player's id.
    EXPECT_EQ(chapter().greenWatchCharacters, (std::vector<int>{kPlayerId, Cast::Imani}));
    // The new music may start later than the skip ends, so it is waited for. Of the two pieces in
    // the script the later one must win.
    player.waitUntil([] { return music() == "2999_mainmenu.m4a"; });
    choose("Onward");
    EXPECT_TRUE(player.sees("Read again"));
}

// Each part ends with a different reason to stop, and the "Unseen" line before it gives the skip
// something to pass over.
TEST_F(Instructions, ASkipAlsoStopsAtScenesDelaysPropsAndItsOwnMark) {
    openScript(R"([{"type": "narration", "text": "Start"},
                   {"type": "narration", "text": "Unseen"}, {"type": "scene", "location": 653},
                   {"type": "narration", "text": "Beach"},
                   {"type": "narration", "text": "Unseen"}, {"type": "delay", "timeDelay": 1},
                   {"type": "narration", "text": "Later"},
                   {"type": "narration", "text": "Unseen"},
                   {"type": "start_spine_animation", "objectName": "campfire", "animationName": "flare"},
                   {"type": "narration", "text": "Fire"},
                   {"type": "narration", "text": "Unseen"}, {"type": "stop_skipping"},
                   {"type": "narration", "text": "Mark"}, {"type": "narration", "text": "Unseen"}])",
               markAsPassed);
    for (const char* stop : {"Beach", "Later", "Fire", "Mark"}) {
        holdToSkip();
        waitForTurn();
        // An assertion rather than an expectation, because each hold starts where the one before
        // it stopped and the later ones mean nothing after a miss.
        ASSERT_TRUE(player.sees(stop)) << stop;
    }
    // No stop is left after "Mark", so this hold runs off the end of the script and has to finish
    // the chapter as well as the skip.
    holdToSkip();
    EXPECT_FALSE(isReading());
    EXPECT_FALSE(reader().isSkipping());
    EXPECT_EQ(season().conversationIndex, 1);
}

// The script is opened without markAsPassed, and the mark is set later while it is being read. The
// answer must change at once, and then change back when the date begins, although the chapter
// still counts as passed.
TEST_F(Instructions, AChapterIsNotSkippedTheFirstTimeNorDuringADate) {
    openScript(R"([{"type": "narration", "text": "Start"}, {"type": "start_date", "characterId": 5001, "maxPoints": 5},
                   {"type": "narration", "text": "On the date"}])");
    EXPECT_FALSE(reader().isFastForwardEnabled());
    markAsPassed(state());
    EXPECT_TRUE(reader().isFastForwardEnabled());
    readUntil("On the date");
    EXPECT_FALSE(reader().isFastForwardEnabled());
}

}  // namespace
