#include "menus/hud/HudLayer.h"
#include "platform/render/EngineProgressTimer.h"
#include "story/flow/StoryLoadingMenu.h"
#include "support/ReadingTest.h"

namespace {

constexpr int kSecondChapter = Sample::kFirstChapter + 1;

class ChapterLoading : public ReadingTest {
protected:
    /// The screen alone, with no download behind it.
    StoryLoadingMenu& showScreenOf(int conversationId) {
        StoryLoadingMenu* screen = StoryLoadingMenu::create(Sample::kSeason, conversationId, 0);
        HudLayer::get()->getStoryNode()->addChild(screen);
        HudLayer::get()->setupForReadingDisplay();
        player.wait(1);
        return *screen;
    }

    void launchBeforeChapter(int index) {
        launchToMainScreen([index](GameState&) {
            while (season().conversationIndex < index) season().advanceToNext(0);
        });
    }
};

TEST_F(ChapterLoading, ShowsTheChapterItsProgressAndTipsInTurn) {
    launchBeforeChapter(4);
    StoryLoadingMenu& screen = showScreenOf(7005);
    for (const char* text : {"Episode 2", "Chapter 5", "Mixed Signals", "Say something true.", "behind the beach"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }

    for (const int percent : {40, 0, -5}) screen.setProgress(percent);
    EXPECT_TRUE(player.sees("40 %"));
    EXPECT_EQ(screen.layoutNode<EngineProgressTimer>("loadingProgress")->getPercentage(), 40);
    player.screenshot("chapter_loading");

    player.wait(4);
    EXPECT_TRUE(player.sees("A green watch"));
    player.waitForText("behind the beach");
}

TEST_F(ChapterLoading, ABonusConversationShowsItsOwnerAndNoNumbers) {
    launchToMainScreen();
    showScreenOf(Sample::kBonusConversation).setProgress(70);
    EXPECT_TRUE(player.sees("Night Shift"));
    EXPECT_EQ(player.find("episodeChapterNode"), nullptr);
    EXPECT_NE(player.find("bonusModelHolder"), nullptr);
    player.screenshot("chapter_loading_bonus");
}

TEST_F(ChapterLoading, TheSecondChapterComesFromTheServerOnce) {
    launchBeforeChapter(1);
    server.forgetRequests();
    reader().setupStoryReading(Sample::kSeason);
    EXPECT_TRUE(player.sees("How much can one lantern see?"));
    waitForTurn();
    EXPECT_EQ(engine().getConversationId(), kSecondChapter);
    EXPECT_EQ(player.find<StoryLoadingMenu>(), nullptr);
    const std::size_t fetched = server.fileRequests().size();
    EXPECT_GE(fetched, 2U);

    reader().onReturnFromChapter();
    reader().setupStoryReading(Sample::kSeason);
    waitForTurn();
    EXPECT_EQ(server.fileRequests().size(), fetched);
}

TEST_F(ChapterLoading, ADownloadThatIsGivenUpLeadsHomeAndCanBeTriedAgain) {
    launchBeforeChapter(1);
    for (const char* lost : {".plist", ".m4a"}) {
        server.loseFiles(lost, 100);
        reader().setupStoryReading(Sample::kSeason);
        player.waitForText("There was a problem connecting");
        player.wait(1);
        player.screenshot("chapter_loading_failed");
        player.tapText("Ok");
        player.waitUntil([] { return !reader().isActive(); });
        EXPECT_TRUE(state().isMainMenuActivated);
        server.behave();
    }
    reader().setupStoryReading(Sample::kSeason);
    waitForTurn();
    EXPECT_TRUE(isLineWaiting());
}

TEST_F(ChapterLoading, ADownloadThatEndsInTheBackgroundWaitsForTheReturn) {
    launchBeforeChapter(1);
    reader().setupStoryReading(Sample::kSeason);
    const AutoManagedPtr<StoryLoadingMenu> screen = player.find<StoryLoadingMenu>();
    enterBackground();
    screen->setProgress(150);
    EXPECT_TRUE(player.sees("100 %"));
    EXPECT_FALSE(state().isReading);

    returnToForeground();
    waitForTurn();
    EXPECT_TRUE(isLineWaiting());
}

TEST_F(ChapterLoading, TheBackKeyLeadsHomeAndTheLateDownloadStartsNothing) {
    launchBeforeChapter(1);
    reader().setupStoryReading(Sample::kSeason);
    HudLayer::get()->onKeyReleased({}, nullptr);
    player.wait(2);
    EXPECT_FALSE(reader().isActive());
    EXPECT_FALSE(state().isReading);
}

TEST_F(ChapterLoading, AChapterWithoutAScriptOrARecordIsNotAvailableYet) {
    openScript("[]");
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.waitForText("This chapter is not available yet");
        player.tapText("Ok");
        player.waitUntil([this] { return !reader().isActive() && !player.sees("Oops"); });
        EXPECT_FALSE(state().isReading);
        reader().setupBonusReading(Sample::kSeason, 404);
    }
}

}  // namespace
