#include "closet/popups/NameAndPronounPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "menus/intro/FTUEController.h"
#include "menus/intro/IntroCutsceneMenu.h"
#include "support/HomeTest.h"
#include "support/NotificationLog.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SoundManager.h"

namespace {

/// The sample's clip lasts this long.
constexpr float kClipSeconds = 7;
constexpr EngineVec2 kMiddle{375, 700};
/// Where the header's home button would be.
constexpr EngineVec2 kHomeButton{75, 65};

class Intro : public HomeTest {
protected:
    /// A fresh install, up to the start of the clip.
    void launchToIntro() {
        beginLaunch();
        finishLoading();
        player.waitFor<IntroCutsceneMenu>();
        clip = player.waitFor<EngineVideoPlayer>();
    }

    static bool isMusicPlaying() {
        const int music = SoundManager::get()->getMusicManager().getMusicAudioId();
        return EngineAudio::getState(music) == EngineAudio::State::Playing;
    }

    AutoManagedPtr<EngineVideoPlayer> clip;
};

// The path of a new player: the first chapter opens beneath the intro, which holds the naming back until it is
// skipped; the home screen waits for its button, and a relaunch plays no intro.
TEST_F(Intro, CoversTheFirstChapterUntilSkippedAfterFiveSecondsAndPlaysOnce) {
    launchToIntro();
    player.waitUntil(isReading);
    EXPECT_FALSE(state().isMainMenuActivated);
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_FALSE(HudLayer::get()->backKeyEnabled);

    player.wait(2);
    player.tapAt(kMiddle);
    player.tapAt(kHomeButton);
    player.pressBackKey();
    player.wait(3.2f);
    ASSERT_NE(player.find<IntroCutsceneMenu>(), nullptr);
    EXPECT_NE(ClosetMenu::get(), nullptr);
    EXPECT_TRUE(reader().isActive());
    EXPECT_FALSE(state().mainMenuSeen);
    EXPECT_FALSE(player.phone().hasQuit());
    EXPECT_EQ(player.find<NameAndPronounPopup>(), nullptr);
    player.screenshot("intro");

    player.tapAt(kMiddle);
    player.step(3);
    EXPECT_EQ(player.find<IntroCutsceneMenu>(), nullptr);
    EXPECT_TRUE(state().introCutsceneShown);
    EXPECT_TRUE(HudLayer::get()->backKeyEnabled);
    EXPECT_TRUE(isMusicPlaying());

    player.waitFor<NameAndPronounPopup>();
    introducePlayer();
    saveCloset();
    player.waitUntil([] { return isLineWaiting(); });
    player.screenshot("intro_first_line");
    EXPECT_FALSE(state().isMainMenuActivated);

    // The first tap lights the dimmed button.
    passTutorials();
    player.waitUntil([this] {
        player.tap("homeButton");
        return !reader().isActive();
    });
    player.waitUntil([this] {
        passTutorials();
        return player.sees("SEASON 1 CAST");
    });
    player.screenshot("intro_home");
    EXPECT_TRUE(state().isMainMenuActivated);

    close();
    const NotificationLog told({kNotificationFTUESequenceCompleted});
    beginLaunch();
    finishLoading();
    player.wait(1);
    EXPECT_EQ(player.find<IntroCutsceneMenu>(), nullptr);
    EXPECT_EQ(told.names().size(), 1);
}

TEST_F(Intro, EndsOnceWhenItsClipEndsAsItIsTapped) {
    launchToIntro();
    const NotificationLog told({kNotificationFTUESequenceCompleted});
    player.wait(kClipSeconds - 1);
    player.press(kMiddle);
    while (clip->getTimeElapsed() + TestPlayer::kFrameSeconds < kClipSeconds) player.step();
    ASSERT_TRUE(clip->isPlaying());

    // The clip ends in the frame that follows the lifted finger.
    player.phone().touch(TouchPhase::Ended, kMiddle);
    player.step();
    EXPECT_FALSE(clip->isPlaying());
    player.wait(1);
    EXPECT_EQ(player.find<IntroCutsceneMenu>(), nullptr);
    EXPECT_EQ(told.names().size(), 1);
    EXPECT_TRUE(state().introCutsceneShown);
}

TEST_F(Intro, EndsByItselfAndGoesOnAfterTheBackground) {
    launchToIntro();
    player.wait(1);
    enterBackground();
    EXPECT_FALSE(clip->isPlaying());
    player.phone().enterForeground();
    player.step();
    EXPECT_FALSE(clip->isPlaying());
    player.wait(0.2f);
    EXPECT_TRUE(clip->isPlaying());

    const float left = kClipSeconds - clip->getTimeElapsed();
    EXPECT_NEAR(player.waitUntil([this] { return !player.find<IntroCutsceneMenu>(); }), left, 0.1f);
    EXPECT_TRUE(state().introCutsceneShown);
    EXPECT_TRUE(HudLayer::get()->backKeyEnabled);
}

}  // namespace
