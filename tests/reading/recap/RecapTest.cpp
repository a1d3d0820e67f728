/*
 * Reads chapters to their end and checks the recap that follows: what it shows, when its buttons
 * work and where they lead. The fixture's helpers read to the end, wait for the recap menu and,
 * for whole chapters, let it settle. Chapters of different numbers bring up the plain, the episode
 * and the season ending. A second fixture repeats the reading in another language.
 */
#include "platform/text/EngineLabel.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "support/ReadingTest.h"

namespace {

class Recap : public ReadingTest {
protected:
    using ReadingTest::ReadingTest;

    // The option is handed on to the reading of choices; 0 takes the first. On return the menu
    // exists, but its card may still be moving.
    void readToRecap(int option = 0) {
        readToEnd(option);
        player.waitFor<ChapterCompletedMenu>();
    }

    /// Reads a script of one line as the chapter of that number, counted from 1, and waits for its card to settle.
    void finishChapter(int number) {
        // Chapter 3, for example, is the first chapter's id plus 2. The empty braces leave the
        // game state as it is.
        openScript(R"([{"type": "narration", "text": "Short."}])", {}, Sample::kFirstChapter + number - 1);
        readToRecap();
        player.wait(5.5f);
    }
};

TEST_F(Recap, ShowsThePickAgainstTheOtherPlayersAndWhatTheChapterCost) {
    openScript(R"([{"type": "choice", "choiceId": "a", "meaningfulChoiceNPC": 5001, "text": "Well?", "options": [
                       {"text": "A", "endScreenText": "[playerName] waved", "pickRate": 50.9},
                       {"text": "B", "endScreenText": "You hid", "pickRate": 19},
                       {"text": "C", "endScreenText": "You ran", "pickRate": 30}]},
                   {"type": "update_prize_money", "amount": -300}])");
    readToRecap();
    player.wait(1.4f);

    EXPECT_TRUE(player.sees("CHAPTER 1 RECAP"));
    EXPECT_TRUE(player.sees("Chapter 2"));
    // Only money was lost, so the cost is shown and there is no node for a gain.
    EXPECT_TRUE(player.sees("-$ 300"));
    EXPECT_EQ(player.find("moneyGained"), nullptr);
    EXPECT_EQ(player.waitForText("Ada waved")->getColor(), (EngineColor3B{39, 228, 115}));
    // 50.9 is shown as 50, cut off and not rounded. The player's own pick is green, in its text
    // and its share.
    EXPECT_EQ(player.waitForText("50 %")->getColor(), (EngineColor3B{39, 228, 115}));
    // Brings the options that were not picked into view.
    player.drag({375, 200}, {375, 700});
    player.wait(1);
    // The two others are grey, and the one with the larger share, 30 against 19, is the lighter.
    EXPECT_EQ(player.waitForText("You ran")->getColor(), (EngineColor3B{189, 189, 189}));
    EXPECT_EQ(player.waitForText("You hid")->getColor(), (EngineColor3B{130, 130, 130}));
}

class RecapInSpanish : public Recap {
protected:
    // A test creates its fixture without arguments, so the language has to be set in a class of
    // its own.
    RecapInSpanish() : Recap(TestPlayer::kReferenceScreen, "es_ES") {}
};

TEST_F(RecapInSpanish, ShowsTheStorysOwnWordsAsTheyAre) {
    // "Yes" is a word the game might well translate, but here it belongs to the story and has to
    // stay.
    openScript(R"([{"type": "choice", "choiceId": "a", "meaningfulChoiceNPC": 5001, "text": "Well?", "options": [
                       {"text": "A", "endScreenText": "Yes", "pickRate": 60},
                       {"text": "B", "endScreenText": "You hid", "pickRate": 40}]}])");
    readToRecap();
    player.wait(1.4f);
    EXPECT_TRUE(player.sees("RESUMEN DEL CAPÍTULO 1")) << "the screen itself is in Spanish";
    EXPECT_TRUE(player.sees("Yes"));
    EXPECT_TRUE(player.sees("60 %"));
}

TEST_F(Recap, ScrollsOverTheButtonAndThenLeadsToTheNextChapter) {
    openChapter();
    readToRecap();
    // Comes too early on purpose, while the card is still on its way.
    player.tap(player.find("resumeButton"));
    EXPECT_NE(player.find<ChapterCompletedMenu>(), nullptr) << "the button must wait for its card";
    player.wait(6);
    player.screenshot("recap");

    // Remembered before the scroll, because the later tap is meant for the place, not for the
    // button: whatever lies on top there receives it.
    const EngineVec2 button = TestPlayer::centreOf(*player.find("resumeButton")) - EngineVec2{0, 30};
    player.drag({375, 100}, {375, 1200});
    player.wait(2);
    player.screenshot("recap_scrolled");
    player.tapAt(button);
    ASSERT_NE(player.find<ChapterCompletedMenu>(), nullptr) << "the sheet covers the button";

    // The sheet was dragged 1100 one way and goes 490 back at a time, so it takes two drags to
    // free the button.
    player.drag({375, 500}, {375, 10});
    player.drag({375, 500}, {375, 10});
    player.tap("resumeButton");
    player.waitUntil([] { return isLineWaiting(); });
    // The index counts from 0, so 1 is the second chapter.
    EXPECT_EQ(reader().getChapterIndex(), 1);
    EXPECT_EQ(player.find<ChapterCompletedMenu>(), nullptr);
}

TEST_F(Recap, EveryThirdChapterEndsAnEpisode) {
    finishChapter(3);
    // A question lies over the recap here and has to be declined first.
    player.tapText("Maybe later");
    player.wait(1);
    player.screenshot("recap_episode");
    for (const char* text : {"EPISODE 1 RECAP", "Episode 2", "Chapter 4"}) EXPECT_TRUE(player.sees(text)) << text;
    EXPECT_EQ(player.find("theEndNode"), nullptr);
}

TEST_F(Recap, TheLastChapterOfTheMainStoryEndsTheSeasonAndLeadsHome) {
    // None of the ways to read on may be there, and the texts must be those for before the
    // reunion.
    finishChapter(6);
    player.screenshot("recap_season_end");
    EXPECT_NE(player.find("beforeReunionEndDescription"), nullptr);
    for (const char* name : {"theEndDescription", "resumeButton", "resumeReunionButton", "episodeNumber"})
        EXPECT_EQ(player.find(name), nullptr) << name;

    player.tap("theEndButton");
    EXPECT_TRUE(state().isMainMenuActivated);
}

TEST_F(Recap, ANewPlayersFirstRecapLeadsHome) {
    // The function changes the game state for this script: this player has not yet seen the main
    // menu.
    openScript(R"([{"type": "narration", "text": "Short."}])", [](GameState& game) { game.mainMenuSeen = false; });
    readToRecap();
    player.wait(5);
    player.screenshot("recap_empty");
    player.tapText("MAIN MENU");
    // Both are needed: the main menu is active and the reader has let go of the story.
    player.waitUntil([] { return state().isMainMenuActivated && !reader().isActive(); });
}

}  // namespace
