#include <chrono>
#include <functional>
#include <memory>

#include "backend/downloads/DownloadChapterController.h"
#include "core/app/AppPaths.h"
#include "desktop/java/DesktopJava.h"
#include "menus/hud/HudLayer.h"
#include "model/save/SaveGameController.h"
#include "model/save/SaveReason.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTexture.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/render/backend/GlCapabilities.h"
#include "story/flow/ChapterStartPreparation.h"
#include "story/flow/StoryLoadingMenu.h"
#include "support/Instrumented.h"
#include "support/NotificationLog.h"
#include "support/ReadingTest.h"
#include "support/StorageFailures.h"

namespace {

constexpr int kSecondChapter = Sample::kFirstChapter + 1;
constexpr const char* kProgressNotSaved = "Progress not saved";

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

    /// Whether every picture that the chapter's place shows is decoded and in GL.
    static bool arePlacePicturesReady(int conversationId) {
        const std::vector<std::string> files =
            ChapterStartPreparation::picturesToPrepare(Sample::kSeason, conversationId);
        return std::ranges::all_of(files, [](const std::string& file) {
            const EngineTexture* picture = EngineTextureCache::get().getTextureForKey(file);
            return picture && picture->isUploaded();
        });
    }

    /// The title of the dialog on screen; empty when there is none.
    std::string shownTitle() {
        const std::optional<DialogTexts> shown = java().getDialogs().getShownTexts();
        return shown ? shown->title : std::string();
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
    // The episode's large opaque cover is kept compressed, where GL keeps it so.
    EXPECT_EQ(screen.layoutNode<EngineSprite>("background")->getTexture()->isBlocks(),
              GlCapabilities::keepsBlockTextures());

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

TEST_F(ChapterLoading, TheStageBeginsWithItsPlacePicturesDecodedAndInGL) {
    launchBeforeChapter(1);
    ASSERT_FALSE(ChapterStartPreparation::picturesToPrepare(Sample::kSeason, kSecondChapter).empty());
    ASSERT_FALSE(arePlacePicturesReady(kSecondChapter));

    // Seen at the end of the loading screen's last frame, before the stage's first frame draws anything.
    const auto readyAsTheLoadingEnded = std::make_shared<bool>(false);
    player.afterEachFrame([this, readyAsTheLoadingEnded] {
        if (!player.find<StoryLoadingMenu>()) return;
        // An instrumented build draws the loading screen a hundred times slower than a phone does, so that hardly
        // one of its frames has the time to spare that making storage ahead asks; each frame here lends it one.
        if (kIsInstrumented) EngineTexture::makeStorageAhead(std::chrono::steady_clock::now());
        *readyAsTheLoadingEnded = arePlacePicturesReady(kSecondChapter);
    });
    // A slow build, or a busy machine, has no frame quiet enough to make their storage within the screen's time.
    player.stopTimeWhile([this] { return player.find<StoryLoadingMenu>() && !arePlacePicturesReady(kSecondChapter); });
    reader().setupStoryReading(Sample::kSeason);
    const std::string cover =
        player.find<StoryLoadingMenu>()->layoutNode<EngineSprite>("background")->getTexture()->getPath();
    player.waitUntil([this] { return isReading() && !player.find<StoryLoadingMenu>(); });
    EXPECT_TRUE(*readyAsTheLoadingEnded);
    // Readied ahead, the place's large pictures are kept compressed as the stage keeps them, where GL keeps them so.
    int large = 0;
    for (const std::string& file : ChapterStartPreparation::picturesToPrepare(Sample::kSeason, kSecondChapter)) {
        const EngineTexture* picture = EngineTextureCache::get().getTextureForKey(file);
        if (!picture) continue;
        const std::size_t pixelBytes =
            std::size_t(picture->getPixelsWide()) * std::size_t(picture->getPixelsHigh()) * EngineImage::kBytesPerPixel;
        if (pixelBytes < PendingImage::kSmallestBytesAsBlocks) continue;
        ++large;
        EXPECT_EQ(picture->isBlocks(), GlCapabilities::keepsBlockTextures()) << file;
    }
    EXPECT_GT(large, 0);
    // The loading screen's large cover goes with it.
    EXPECT_EQ(EngineTextureCache::get().getTextureForKey(cover), nullptr);

    // The stage's first frame shows the whole place, from its sky down to its ground.
    const EngineImage first = player.screenshot("chapter_first_frame");
    for (const int y : {10, first.getHeight() / 2, first.getHeight() - 10}) {
        EXPECT_EQ(first.getPixel(first.getWidth() / 2, y).a, 255) << y;
        EXPECT_NE(first.getPixel(first.getWidth() / 2, y), (EngineColor4B{0, 0, 0, 255})) << y;
    }
}

TEST_F(ChapterLoading, TheChapterBeginsOnceHoweverOftenTheDownloadEnds) {
    launchBeforeChapter(1);
    int starts = 0;
    EngineNotificationCenter::get().addObserver(this, kNotificationChapterWillStart, [&starts] { ++starts; });
    reader().setupStoryReading(Sample::kSeason);
    const AutoManagedPtr<StoryLoadingMenu> screen = player.find<StoryLoadingMenu>();
    ASSERT_NE(screen, nullptr);
    screen->setProgress(100);
    screen->setProgress(100);
    waitForTurn();
    EXPECT_EQ(starts, 1);
    EngineNotificationCenter::get().removeAllObservers(this);
}

TEST_F(ChapterLoading, PicturesThatDoNotComeHoldTheChapterBackOnlySoLongAndLeaveNothingBehind) {
    launchBeforeChapter(1);
    const std::vector<std::string> files = ChapterStartPreparation::picturesToPrepare(Sample::kSeason, kSecondChapter);
    {
        ChapterStartPreparation preparation(Sample::kSeason, kSecondChapter);
        EXPECT_GT(preparation.countPictures(), 0U);
        EXPECT_LT(preparation.countPictures(), files.size()) << "a picture shown many times is held once";
        EXPECT_FALSE(preparation.isReady(0));
        EXPECT_FALSE(preparation.isReady(ChapterStartPreparation::kMostSecondsToWait / 2));
        EXPECT_TRUE(preparation.isReady(ChapterStartPreparation::kMostSecondsToWait / 2));
        // Held on, they still come: in a frame quiet enough to make their storage, which an instrumented build on a
        // busy machine may not have for a long while, so there each frame lends it one.
        player.afterEachFrame([] {
            if (kIsInstrumented) EngineTexture::makeStorageAhead(std::chrono::steady_clock::now());
        });
        player.waitUntil([] { return arePlacePicturesReady(kSecondChapter); });
    }
    // The chapter did not begin, so nothing shows them.
    for (const std::string& file : files) EXPECT_EQ(EngineTextureCache::get().getTextureForKey(file), nullptr) << file;
}

TEST_F(ChapterLoading, ADownloadThatIsGivenUpSaysWhyLeadsHomeAndCanBeTriedAgain) {
    launchBeforeChapter(1);
    // The full disk would stop the saves too, whose alert could come first: the timer's, and the one that leaving the
    // chapter makes, which is still being written as the next case begins.
    SaveGameController::get()->unscheduleSaving();
    const auto losing = [this](const char* part) {
        return [this, part] {
            server.loseFiles(part, 100);
            return std::shared_ptr<void>(nullptr, [this](void*) { server.behave(); });
        };
    };
    const std::string downloads = AppPaths::get().downloadsPath;
    const std::string connection = "There was a problem connecting to our servers. Please ensure you are using a "
                                   "stable connection.";
    const struct {
        const char* name;
        std::function<std::shared_ptr<void>()> failure;
        std::string title;
        std::string told;
    } cases[] = {
        {"chapter_loading_failed", losing(".plist"), "Oops", connection},
        {"chapter_loading_failed_asset", losing(".m4a"), "Oops", connection},
        {"chapter_loading_no_room", [] { return std::make_shared<StorageFailures::FullDisk>(); },
         "Chapter not downloaded",
         "Your device is out of space, so we can’t download this chapter. Free up some space and try again."},
        {"chapter_loading_read_only",
         [&downloads] { return std::make_shared<StorageFailures::ReadOnlyFolder>(downloads); },
         "Chapter not downloaded",
         "The game isn’t allowed to write to its folder, so we can’t download this chapter. Once it is, try again."},
    };
    for (const auto& [name, failure, title, told] : cases) {
        SaveGameController::get()->finishWriting();
        {
            const std::shared_ptr<void> cause = failure();
            player.tap("resumeButton");
            player.waitUntil([this] { return !shownTitle().empty(); });
            player.wait(1);
        }
        const DialogTexts shown = java().getDialogs().getShownTexts().value();
        EXPECT_EQ(shown.title, title) << name;
        EXPECT_THAT(shown.message, testing::StartsWith(told)) << name;
        player.screenshot(name);
        player.tapText("Ok");
        player.waitUntil([] { return !reader().isActive(); });
        EXPECT_TRUE(state().isMainMenuActivated) << name;
        EXPECT_FALSE(isReading()) << name;
    }
    // Once the device can keep the chapter again, it opens as the player goes on.
    player.tap("resumeButton");
    waitForTurn();
    EXPECT_TRUE(isLineWaiting());
}

TEST_F(ChapterLoading, TheAlertThatLeadsHomeWaitsForADialogThatIsUpAlready) {
    launchBeforeChapter(1);
    const NotificationLog dismissed{kNotificationStoryLoadingDismissed};
    {
        // The same full disk stops a save, whose alert is up while the chapter is downloaded.
        const StorageFailures::FullDisk disk;
        SaveGameController::get()->save(SaveReason::kTimer, true, true);
        player.waitUntil([this] { return shownTitle() == kProgressNotSaved; });
        reader().setupStoryReading(Sample::kSeason);
        player.waitUntil([&] { return !dismissed.names().empty(); });
    }
    player.tapText("Ok");
    player.waitUntil([this] { return shownTitle() == "Chapter not downloaded"; });
    player.tapText("Ok");
    player.waitUntil([] { return !reader().isActive(); });
    EXPECT_TRUE(state().isMainMenuActivated);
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

TEST_F(ChapterLoading, AChapterThatIsNotAvailableYetWaitsForADialogThatIsUpAlready) {
    openScript("[]");
    player.waitForText("This chapter is not available yet");
    player.tapText("Ok");
    player.waitUntil([this] { return !reader().isActive() && shownTitle().empty(); });
    {
        const StorageFailures::FullDisk disk;
        SaveGameController::get()->save(SaveReason::kTimer, true, true);
        player.waitUntil([this] { return shownTitle() == kProgressNotSaved; });
    }
    reader().setupStoryReading(Sample::kSeason);
    player.waitUntil([this] { return player.sees("100 %"); });
    player.wait(1);
    EXPECT_EQ(shownTitle(), kProgressNotSaved);

    player.tapText("Ok");
    player.waitUntil([this] { return player.sees("This chapter is not available yet"); });
    player.wait(1);
    player.screenshot("chapter_loading_not_available_after_another_dialog");
    player.tapText("Ok");
    player.waitUntil([] { return !reader().isActive(); });
    EXPECT_TRUE(state().isMainMenuActivated);
    EXPECT_EQ(player.find<StoryLoadingMenu>(), nullptr);
}

// A reload opens the chapter again as it ends, which stops the stage behind it, while the dialog of a save that failed
// may still be up.
TEST_F(ChapterLoading, AChapterWithoutARecordWaitsForADialogThatIsUpAlready) {
    openChapter();
    waitForTurn();
    {
        const StorageFailures::FullDisk disk;
        SaveGameController::get()->save(SaveReason::kTimer, true, true);
        player.waitUntil([this] { return shownTitle() == kProgressNotSaved; });
    }
    reader().setupBonusReading(Sample::kSeason, 404);
    player.wait(1);
    EXPECT_EQ(shownTitle(), kProgressNotSaved);

    player.tapText("Ok");
    player.waitUntil([this] { return player.sees("This chapter is not available yet"); });
    player.tapText("Ok");
    player.waitUntil([] { return !reader().isActive(); });
    EXPECT_TRUE(state().isMainMenuActivated);
    EXPECT_FALSE(isReading());
}

}  // namespace
