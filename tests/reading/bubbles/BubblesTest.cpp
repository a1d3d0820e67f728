/*
 * Plays short scripts and the sample chapter through the reader and checks the speech bubbles and
 * choices that come up on the page. A test opens its script, reads on to a text it knows, and then
 * measures nodes or looks for texts through the player. Two of the tests measure how long a choice
 * stays up after a pick, so they start their wait right after the step before it. The last one
 * plays many turns and checks the bubbles' place on the screen.
 */
#include "model/cast/PlayerCastState.h"
#include "platform/text/EngineLabel.h"
#include "reading/bubbles/SpeechBubbles.h"
#include "reading/bubbles/SpeechChoice.h"
#include "support/ReadingTest.h"

namespace {

class Bubbles : public ReadingTest {
protected:
    // Gives only the vertical extent in world space: x is the node's middle and the width is 0, so
    // the result serves for heights and top edges. The node is used without a check, so it must be
    // on the page.
    EngineRect boxOf(std::string_view name) {
        const EngineNode* node = player.find(name);
        const EngineSize size = node->getContentSize();
        const EngineVec2 low = node->convertToWorldSpace({size.width / 2, 0});
        const EngineVec2 high = node->convertToWorldSpace({size.width / 2, size.height});
        return {low.x, low.y, 0, high.y - low.y};
    }
};

TEST_F(Bubbles, OneSpeakerKeepsTheBubbleAndItsTopEdgeWhileItResizes) {
    openScript(R"([{"type": "enter", "character": 5001},
                   {"type": "dialogue_line", "character": 5001, "text": "Hi."},
                   {"type": "dialogue_line", "character": 5001,
                    "text": "This line is so much longer than the first that it takes three rows of the bubble."},
                   {"type": "dialogue_line", "character": 5001, "text": "Hm.", "thinking": true},
                   {"type": "narration", "text": "Quiet."}])");
    readUntil("Hi.");
    // Holding the first bubble keeps its address from being given to a later one, so the pointer
    // comparisons below really tell bubbles apart.
    const AutoManagedPtr<TalkBubble> first = player.find<TalkBubble>();
    const EngineRect small = boxOf("bg");

    readUntil("three rows");
    EXPECT_EQ(player.find<TalkBubble>(), first.get());
    EXPECT_GT(boxOf("bg").size.height, small.size.height + 80);
    EXPECT_NEAR(boxOf("bg").getMaxY(), small.getMaxY(), 1);
    EXPECT_FALSE(player.sees("Hi."));

    readUntil("Hm.");
    // The same character speaks, but a line marked as thinking gets another bubble.
    EXPECT_NE(player.find<TalkBubble>(), first.get());
    readUntil("Quiet.");
    EXPECT_EQ(player.find<TalkBubble>(), nullptr);
    EXPECT_NE(player.find("narrationDots"), nullptr);
}

TEST_F(Bubbles, ATapWhileItOpensShowsTheWholeLineAndDoesNotGoOn) {
    openScript(R"([{"type": "narration", "text": "One."},
                   {"type": "narration", "text": "A second line that takes a good second and a half to be typed out to its very end."}])");
    readUntil("One.");
    const float top = boxOf("bg").getMaxY();
    // The first tap goes on from "One."; the second lands while the next line is still being
    // typed, so it completes that line and the reader stays on it.
    player.tapAt(kPage);
    player.tapAt(kPage);
    EXPECT_TRUE(player.sees("its very end."));
    EXPECT_TRUE(isLineWaiting());
    EXPECT_NEAR(boxOf("bg").getMaxY(), top, 1);
}

TEST_F(Bubbles, APickCountsOnceAndOnlyWhenTheStoryGoesOn) {
    openScript(R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [
                       {"text": "No"},
                       {"text": "Yes", "gainRelationshipPoints": 3, "personality": {"type": 2, "points": 4}},
                       {"text": "Kiss", "gainRelationshipPoints": 9, "isAffectingPrizeMoney": true}]},
                   {"type": "narration", "text": "Good."}])");
    readUntilChoice();
    player.screenshot("choice");
    EXPECT_GT(player.findText("Yes")->getLocalZOrder(), 0) << "the button's new image would cover it";
    player.tapText("Yes");
    // The pick is already made, so this tap must not count: the points end at 3, not at 9 or 12.
    player.tap(player.findText("Kiss"));
    // Nothing is given at the tap itself; the points are there once the choice has gone.
    EXPECT_EQ(pointsWith(Cast::Imani), 0);

    const float seconds = player.waitUntil([this] { return !player.find<SpeechChoice>(); });
    EXPECT_NEAR(seconds, 1.433, 0.1);
    EXPECT_EQ(pointsWith(Cast::Imani), 3);
    EXPECT_EQ(season().getPlayerCastState()->personalityPoints[PersonalityType::Naughty], 4);
}

TEST_F(Bubbles, AFillTextIsTypedIntoTheQuestionBeforeTheStoryGoesOn) {
    openScript(
        R"([{"type": "choice", "text": "I am", "options": [{"text": "Bold", "fillText": " [playerName], the bold."}]},
                   {"type": "narration", "text": "Good."}])");
    readUntilChoice();
    player.tapText("Bold");
    player.waitForText("I am Ada, the bold.");
    // With the name put in, the fill text " Ada, the bold." is 15 characters long, which makes
    // 0.1875 + 0.5 = 0.6875 seconds from the moment the whole text is found.
    EXPECT_NEAR(player.waitUntil([this] { return !player.find<SpeechChoice>(); }), 15 / 80.0 + 0.5, 0.05);
}

TEST_F(Bubbles, TheSampleLooksRightOnBothSides) {
    openChapter();
    // Ends after 24 turns or when the reading does, whichever comes first.
    for (int line = 0; line < 24 && isReading(); ++line) {
        waitForTurn();
        if (const auto* bubble = player.find<BaseSpeechBubble>()) {
            EXPECT_GE(bubble->getBoundingBox().getMinX(), 0) << bubble->getText();
            EXPECT_LE(bubble->getBoundingBox().getMaxX(), TestPlayer::kReferenceScreen.width) << bubble->getText();
        }
        // Adding 10 keeps the numbers at two digits, from 10 to 32, so the pictures sort in
        // reading order.
        if (line % 2 == 0) player.screenshot("line_" + std::to_string(line + 10));
        isChoiceOpen() ? chooseOption(0) : readLine();
    }
}

}  // namespace
