/*
 * Leaves a chapter by the back key while one widget is in the middle of its animation, then
 * resumes it and reads to the end. Each table row supplies the instructions that follow a shared
 * choice, the node to wait for and the moment to leave. Afterwards no touch block may remain, the
 * node must have stopped, and the pick's points must have been counted once.
 */
#include "support/ReadingTest.h"
#include "ui/touch/TouchBlock.h"

namespace {

struct Interruption {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    /// What follows a choice whose pick sets it off.
    const char* instructions;
    /// A node that is shown while it animates.
    const char* node;
    // Time between the node's appearance and the back key. The two "pot" rows that differ in
    // nothing else use it to interrupt different phases, at 0.5 s and 1.5 s.
    float seconds;
};

const Interruption kInterruptions[] = {
    {"meters", R"({"type": "narration", "text": "On."})", "relationshipMeterNode", 1},
    {"status", R"({"type": "narration", "text": "On."})", "statusIcon", 0.5f},
    {"pot", R"({"type": "update_prize_money", "amount": -300})", "prizeIcon", 0.5f},
    {"pot_counting", R"({"type": "update_prize_money", "amount": -300})", "prizeIcon", 1.5f},
    {"pot_card", R"({"type": "update_prize_money", "amount": -300, "useOverlay": true})", "prizeAmount", 2},
    {"ban_card", R"({"type": "start_sex_ban_counter"})", "content", 1},
    {"countdown", R"({"type": "start_sex_ban_counter"}, {"type": "reduce_sex_ban_counter", "reduction": 99999})",
     "counterLabel", 1},
    {"hint", R"({"type": "show_hint_bubble", "text": "Psst."})", "hotTip", 0.1f},
    {"watch", R"({"type": "start_red_watch_event", "character": 5001})", "watchLabel", 1},
    {"highlight", R"({"type": "show_overlay", "overlayType": 3, "character": 5002})", "modelHolder", 1},
    {"introduction", R"({"type": "introduce_character", "characterId": 5002})", "characterNameBig", 3},
    {"grid", R"({"type": "choose_npc", "options": [{"characterId": 5001}]})", "avatarsNode", 0.1f},
    {"date_opening", R"({"type": "start_date", "characterId": 5001, "maxPoints": 8})", "dateLogo", 1},
    {"date_closing",
     R"({"type": "start_date", "characterId": 5001, "maxPoints": 8}, {"type": "delay", "timeDelay": 1}, {"type": "end_date"})",
     "endDateLabel", 3},
};

class LeavingDuring : public ReadingTest, public testing::WithParamInterface<Interruption> {};

TEST_P(LeavingDuring, KeepsTheTouchesAndTheChapterCanBeReadOn) {
    const Interruption& widget = GetParam();
    openScript(std::string(R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [
                   {"text": "Yes", "gainRelationshipPoints": 15, "personality": {"type": 2, "points": 40}}]},)") +
               widget.instructions +
               R"(, {"type": "narration", "text": "Wait."}, {"type": "narration", "text": "End."}])");
    readUntilChoice();
    player.tapText("Yes");
    // Held by a managed pointer so that the node can still be asked whether it runs after the
    // screen has been left.
    const AutoManagedPtr node = player.waitFor(widget.node);
    player.wait(widget.seconds);
    player.pressBackKey();
    player.waitUntil([] { return !reader().isActive(); });
    // Gives callbacks that were pending at the moment of leaving time to fire, so a block they put
    // up late would be noticed.
    player.wait(8);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
    EXPECT_FALSE(node->isRunning());

    reader().continueReadingLastReadSeason();
    waitForTurn();
    // The chapter may resume at the choice or after it. Both ways must end with 15 points: a pick
    // that was already counted and is made again must not give 30.
    if (isChoiceOpen()) chooseOption(0);
    readUntil("End.");
    EXPECT_EQ(pointsWith(Cast::Imani), 15);
}

INSTANTIATE_TEST_SUITE_P(Widgets, LeavingDuring, testing::ValuesIn(kInterruptions),
                         [](const auto& test) { return test.param.name; });

}  // namespace
