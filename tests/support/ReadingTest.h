#pragma once

#include <string>
#include <string_view>

#include "model/season/ConversationState.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "support/GameTest.h"

class LuxLayer;

/// The whole game with a chapter open, read by taps. The player is Ada, they/them, who has seen every tutorial.
///
///     TEST_F(Reading, AChoiceGivesPoints) {
///         openScript(R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Well?",
///                         "options": [{"text": "Yes", "gainRelationshipPoints": 3}]},
///                        {"type": "narration", "text": "Good."}])");
///         choose("Yes");
///         readUntil("Good.");
///         EXPECT_EQ(pointsWith(Cast::Imani), 3);
///     }
class ReadingTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Where a tap meets nothing but the reading screen.
    static constexpr EngineVec2 kPage{375, 60};

    // Opening. The game is launched from a save in which the chapter is being read; `prepare` may change that save.

    void openChapter(int chapterId = Sample::kFirstChapter, const Preparation& prepare = {});
    /// The script is a JSON array of instructions, and takes the place of the chapter's own.
    void openScript(const std::string& json, const Preparation& prepare = {}, int chapterId = Sample::kFirstChapter);
    /// Replaces a chapter's script from the next launch on. The game must have been launched before, or be running.
    void replaceScript(int chapterId, const std::string& json);

    // For a `Preparation`

    /// Makes the save that the two above start from.
    static void beginReading(GameState& state, int chapterId);
    /// The chapter has been read before, and so can be skipped.
    static void markAsPassed(GameState& state) { state.setConversationPassed(state.lastChapterId); }

    // Reading. What is waited for in vain fails the test.

    /// Until a line waits for its tap, a choice for its pick, or the chapter is over. A closet on the way is saved
    /// as it opens, and a new player gets the proposed name.
    void waitForTurn();
    /// Taps the line that is up, or about to be, and waits for the next turn.
    void readLine();
    /// Taps through the lines until one that holds `text` is on the screen, typed to its end.
    void readUntil(std::string_view text);
    void readUntilChoice();
    /// Reads on to the next choice, taps the option that holds `text`, and waits until the story has moved on.
    void choose(std::string_view text);
    /// The same by the option's position, also for the pick of a character.
    void chooseOption(int index);
    /// Takes the option at that position, or the last one, wherever there is a choice.
    void readToEnd(int option = 0);
    /// Holds a finger on the line until the skip has begun.
    void holdToSkip();

    /// Taps through the tutorial that is up, if any. Reading does so by itself.
    void passTutorials();
    /// Takes the popups that make a player, from whichever of them comes up: the proposed name and pronouns, then Aries
    /// and Stargazing unless a sign or an interest is picked already.
    void introducePlayer();
    /// The step of making the player that is up and not leaving, whatever covers it, or null.
    LuxLayer* creationStepUp() const;
    /// Passes that step by its own buttons, as `introducePlayer` does, and waits until it has gone.
    void passCreationStep(LuxLayer& step);
    /// Saves the look in the closet that is open, and waits until that has gone.
    void saveCloset();

    // Looking

    static StoryReadingController& reader() { return *StoryReadingController::get(); }
    /// These two throw while no chapter is being read.
    static StoryEngine& engine();
    static ConversationState& chapter();
    static bool isReading() { return StoryEngine::get() != nullptr; }
    static bool isLineWaiting() { return isReading() && engine().isWaitingBeforeNext(); }
    bool isChoiceOpen() const;
    /// Empty for a note that the chapter lacks.
    static std::string note(const std::string& key);
    static int pointsWith(int characterId);

private:
    void pickAndWait(const std::function<void()>& tapOption);
    /// The step's "Done" is dead until something is picked.
    void pickUnlessPicked(std::string_view holder, int choice);

    std::string downloadsFolder;
    EngineValueMap downloadsList;
};
