/*
 * Plays a chapter with random taps, holds, trips home and spells in the background, then checks
 * that it can still be read to its end. A seeded generator picks each move, time advances by a
 * random step after it, and a reading that was left is reopened, until the season points to
 * another conversation or the moves run out. One test does this with the two sample chapters, the
 * other with a script whose money, time and points must come out as if it had been read once.
 */
#include <random>

#include "support/ReadingTest.h"

namespace {

constexpr int kSecondChapter = Sample::kFirstChapter + 1;

/// Every type of instruction. It costs 700, and gives 2 points with Imani.
constexpr const char* kGrandTour = R"([
    {"type": "play_sound", "sound": "2801_terrace.m4a", "isEffect": false}, {"type": "move_camera", "convId": 11},
    {"type": "enter", "character": 0, "to": 1}, {"type": "enter", "character": 5001, "to": 2},
    {"type": "narration", "text": "Start"},
    {"type": "introduce_character", "characterId": 5001}, {"type": "show_character_info", "characterId": 5001},
    {"type": "dialogue_line", "character": 5001, "text": "Hello"}, {"type": "hide_character_info"},
    {"type": "show_hint_bubble", "text": "A hint"},
    {"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [
        {"text": "Yes", "fillText": " Yes.", "gainRelationshipPoints": 2, "personality": {"type": 0, "points": 1}}]},
    {"type": "hide_hint_bubble"}, {"type": "add_checkpoint"},
    {"type": "zoom_in", "character": 5001}, {"type": "dialogue_line", "character": 5001, "text": "Close"},
    {"type": "dialogue_line", "character": 0, "text": "Very"}, {"type": "zoom_out", "character": 0},
    {"type": "remove_checkpoint"}, {"type": "animation", "character": 5001, "name": "smile"},
    {"type": "start_effect", "effectName": "Flashback"}, {"type": "narration", "text": "Once"}, {"type": "end_effect"},
    {"type": "scene", "id": 1, "location": 653, "convId": 12, "option": 1},
    {"type": "start_spine_animation", "objectName": "campfire", "animationName": "flare"},
    {"type": "show_prize_money"}, {"type": "update_prize_money", "amount": -300},
    {"type": "narration", "text": "Cheaper"}, {"type": "hide_prize_money"},
    {"type": "update_prize_money", "amount": -400, "useOverlay": true}, {"type": "prize_money_to_notes"},
    {"type": "start_sex_ban_counter"}, {"type": "reduce_sex_ban_counter", "reduction": 60},
    {"type": "toggle_watches_availability", "isEnabled": true},
    {"type": "start_red_watch_event", "character": 0}, {"type": "stop_red_watch_event"},
    {"type": "start_green_watch_event", "characters": [0, 5001]}, {"type": "narration", "text": "Green"},
    {"type": "stop_green_watch_event"}, {"type": "show_overlay", "overlayType": 2, "text": "Later"},
    {"type": "choose_npc", "description": "Who?", "options": [{"characterId": 5001}, {"characterId": 5002}]},
    {"type": "closet", "character": 404}, {"type": "change_look", "character": 0, "looks": {"female": {}}},
    {"type": "start_date", "characterId": 5001, "maxPoints": 5}, {"type": "narration", "text": "Dinner"},
    {"type": "end_date"}, {"type": "start_video", "videoName": "none.mp4"},
    {"type": "spawn", "instructions": [{"type": "delay", "timeDelay": 0.5}, {"type": "exit", "character": 5001}]},
    {"type": "save_outfit_for_bonus", "bonusSceneId": 7101}, {"type": "reset_cast_season_look", "characterId": 5001},
    {"type": "love_interest_stage_to_notes", "inputToken": "Imani"}, {"type": "note", "key": "n", "text": "1"},
    {"type": "if"}, {"type": "if_character_stage"}, {"type": "if_player_has_interest"}, {"type": "stop_skipping"},
    {"type": "update_achievement", "trackingEvent": "toured"}, {"type": "narration", "text": "End"}])";

/// Taps anywhere, holds, goes home and leaves the game, at any moment. The parameter is the seed.
class RestlessReader : public ReadingTest, public testing::WithParamInterface<int> {
protected:
    static void prepare(GameState& state) {
        season().notes["favourite"] = "Mateo";
        markAsPassed(state);
    }

    /// Whatever the fidgeting has done, a calm reader must be able to finish the chapter afterwards.
    void fidgetThrough(int chapterId) {
        constexpr int kMoves = 900;
        // The season is asked anew at each call, so the answer follows whatever the last move
        // changed.
        const auto isOver = [chapterId] { return season().getConversationId() != chapterId; };
        for (int move = 0; move < kMoves && !isOver(); ++move) {
            fidget();
            player.step(upTo(12));
            // Going home ends the reading, so it is opened again for the next move. The second
            // look at isOver() matters because the move or the step may just have finished the
            // chapter, and opening the season then would start the one after it.
            if (!reader().isActive() && !isOver()) reader().setupStoryReading(Sample::kSeason);
        }
        // Reached with the chapter unfinished only when all 900 moves are spent.
        if (!isOver()) readToEnd();
        EXPECT_TRUE(isOver());
    }

private:
    void fidget() {
        // Drawn before the kind of move is known, so a move that needs no point uses up these two
        // numbers as well.
        const EngineVec2 point(static_cast<float>(upTo(750)), static_cast<float>(upTo(1300)));
        // Of the hundred equally likely values, 0 to 3 each pick one rare move and the other 96 a
        // plain tap.
        switch (upTo(100)) {
            case 0: return player.pressBackKey();
            case 1: return tapHome();
            case 2: return player.hold(point, 2.4F);
            case 3: enterBackground(); return returnToForeground();
            default: return player.tapAt(point);
        }
    }

    void tapHome() {
        // Without a home button on screen the move does nothing, and only the step after it
        // passes.
        if (const EngineNode* home = player.find("homeButton")) player.tap(home);
    }

    // Gives 0 to limit - 1, so upTo(12) is 0 to 11 and a step may be 0. The limit must not be 0,
    // as it divides.
    int upTo(unsigned limit) { return static_cast<int>(random() % limit); }

    // The seed alone fixes the sequence of numbers, and each test case has its own fixture and so
    // starts the sequence afresh.
    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RestlessReader, GetsThroughASampleChapter) {
    // Seeds 0 and 2 read the first chapter, 1 and 3 the second.
    const int chapterId = GetParam() % 2 == 0 ? Sample::kFirstChapter : kSecondChapter;
    openChapter(chapterId, prepare);
    fidgetThrough(chapterId);
}

TEST_P(RestlessReader, GetsThroughEveryInstructionAndNothingCountsTwice) {
    openScript(kGrandTour, prepare);
    // The id must be the one the script is read under: with another, the chapter would count as
    // over before the first move.
    fidgetThrough(Sample::kFirstChapter);
    // 50000 - 300 - 400. Had a reopening charged the 300 again, this would be 49000.
    EXPECT_EQ(season().prizeMoney, 49300);
    EXPECT_EQ(season().timeUntilSexBan, 12 * 60 * 60 - 60);
    EXPECT_EQ(pointsWith(Cast::Imani), 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessReader, testing::Range(0, 4));

}  // namespace
