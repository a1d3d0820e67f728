/*
 * Checks how the story engine keeps notes and puts them into text: bracket expansion, adding,
 * saving to the season and capitalizing. The fixture opens a one-line script so that a running
 * engine exists, and most tests then call that engine directly.
 */
#include "model/cast/PlayerCastState.h"
#include "support/ReadingTest.h"

namespace {

class Notes : public ReadingTest {
protected:
    Notes() { openScript(R"([{"type": "narration", "text": "[g:he/she/they] met [playerName]"}])"); }
};

TEST_F(Notes, ALineNamesThePlayerAndOpensWithACapital) {
    readUntil("They met Ada");
    EXPECT_EQ(engine().getPlayerName(), "Ada");
}

TEST_F(Notes, BracketsAreExpandedOnceAndWhatIsUnknownStays) {
    // The player's name and pronouns are the engine's once its chapter has begun, which a busy machine can delay.
    readUntil("They met Ada");
    engine().addNotes({{"boxed", "[playerName]"}, {"", "empty"}});
    // A tag runs to the first closing bracket, so in the fourth case the unknown tag is
    // "a[playerName" and stays as written. Inserted text is not expanded again. The third pronoun
    // form is in force: "s/s//" has an empty one, and "his/her", which has none, shows whole
    // without its brackets.
    const std::pair<const char*, const char*> cases[] = {
        {"Hi [playerName], [playerName]!", "Hi Ada, Ada!"},
        {"on [platform]", "on android"},
        {"[PlayerName] [ playerName]", "[PlayerName] [ playerName]"},
        {"[a[playerName]c] [playerName]", "[a[playerName]c] Ada"},
        {"[boxed]", "[playerName]"},
        {"[] [playerName", "empty [playerName"},
        {"[g:his/her]", "his/her"},
        {"walk[g:s/s//][g:]", "walk"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(engine().expanded(written), shown);

    season().getPlayerCastState()->pronounGender = PronounGender::Female;
    engine().updatePlayerPronounIndex();
    EXPECT_EQ(engine().expanded("[g:he/she/they]"), "she");
}

TEST_F(Notes, NumbersAddUpAndAnythingElseReplaces) {
    // Leading blanks and trailing text are allowed: "3 points" and " -5" give -2. A sum may pass
    // the 32-bit range, but an operand beyond it is no number, so 1 replaces 2147483648.
    const std::array<const char*, 3> cases[] = {
        {"3", "2", "5"},   {"3 points", " -5", "-2"},         {"3", "two", "two"},
        {"two", "3", "3"}, {"2147483647", "1", "2147483648"}, {"2147483648", "1", "1"},
    };
    for (const auto& [before, added, after] : cases) {
        engine().makeNote("n", before, false);
        engine().makeNote("n", added, false, true);
        EXPECT_EQ(note("n"), after) << before << " + " << added;
    }
}

TEST_F(Notes, OnlySavedOnesReachTheSeason) {
    StoryEngine& story = engine();
    story.makeNote("passing", "1", false);
    story.makeNote("kept", "1", true);
    EXPECT_FALSE(season().notes.contains("passing"));
    EXPECT_EQ(season().notes["kept"], "1");

    reader().pauseStory();
    // While the story is paused a saved note does not reach the season, unless the fifth argument
    // is true.
    story.makeNote("closed", "1", true);
    story.makeNote("debugged", "1", true, false, true);
    EXPECT_FALSE(season().notes.contains("closed"));
    EXPECT_EQ(season().notes["debugged"], "1");
}

TEST(Capitals, OnlyAnAsciiLetterChanges) {
    for (const auto& [written, shown] : {std::pair("hello", "Hello"), {"élan", "élan"}, {"1st", "1st"}, {"", ""}}) {
        std::string text = written;
        StoryEngine::capitalize(text);
        EXPECT_EQ(text, shown);
    }
}

}  // namespace
