/*
 * Plays music, voiceovers and effects through the sound manager and follows their volumes frame by
 * frame. The fake host supplies parameters, slider volumes and downloaded items, while the player
 * advances time, so that fades and delays can be checked at exact moments. Music and voiceovers
 * depend on each other: a voiceover lowers the music to half and lets it rise again afterwards.
 * Results are read from the audio engine, by volume or by the list of paths now playing.
 */
#include "support/EngineTest.h"
#include "support/FakeUiHost.h"
#include "support/NotificationLog.h"
#include "support/TestMedia.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SoundEffectsManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundNotifications.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTrack = "2999_mainmenu.m4a";
constexpr const char* kOtherTrack = "2903_premium_choice.m4a";
constexpr const char* kEffect = "2916_shine_swipe.m4a";
/// An action's first frame counts no time.
constexpr int kStartFrame = 1;
/// About what a fade of one second moves in two frames.
constexpr float kLevelError = 0.035f;

class Sound : public EngineTest {
protected:
    float musicVolume() const { return EngineAudio::getVolume(sounds->getMusicManager().getMusicAudioId()); }
    float voiceVolume() const { return EngineAudio::getVolume(sounds->getSoundEffectsManager().getVoiceoverAudioId()); }
    static std::vector<std::string> playing() { return EngineAudio::getPlayingPaths(); }
    // Writes a sine tone of two seconds into the player's data folder and returns its path.
    std::string makeLine(const std::string& name) { return makeMediaFile(player.data(), name, "sine=d=2"); }

    void startMusic() {
        sounds->playBackgroundMusic(kTrack);
        // With no fade times set, two frames are enough to bring the track to full volume.
        player.step(2);
    }

    /// Pairs of seconds from now and the music's volume then.
    void expectMusic(std::initializer_list<std::pair<float, float>> course) {
        float now = 0;
        for (const auto& [time, volume] : course) {
            player.step(static_cast<int>(std::lround((time - now) / TestPlayer::kFrameSeconds)));
            now = time;
            EXPECT_NEAR(musicVolume(), volume, kLevelError) << "at " << time << " s";
        }
    }

    // Declared before the manager, so that it is there when the manager is created and outlives
    // it.
    FakeUiHost host;
    AutoManagedPtr<SoundManager> sounds = show(SoundManager::create());
};

TEST_F(Sound, ATrackChangeFadesOutWaitsAndFadesInAtTheTimesOfTheParameters) {
    startMusic();
    EXPECT_EQ(musicVolume(), 1);
    // Set only after the first track has started, so that track is not faded in by these values.
    host.parameters["defaultMusicValues"] = EngineValueMap{{"fadeOutDuration", EngineValue(1.f)},
                                                           {"delayDuration", EngineValue(0.5f)},
                                                           {"fadeInDuration", EngineValue(2.f)}};
    sounds->playBackgroundMusic(kOtherTrack, false);
    // The fade-out takes 1 s, so half of it is left at 0.5 s. At 1.2 s the delay is running, which
    // ends at 1.5 s.
    expectMusic({{0.5f, 0.5f}, {1.2f, 0}});
    EXPECT_THAT(playing(), IsEmpty());
    // Time starts again at 1.2 s, so the fade-in of 2 s begins after 0.3 s. At 0.8 s it has run
    // for 0.5 s, which gives 0.25.
    expectMusic({{0.8f, 0.25f}, {1.3f, 0.5f}, {1.8f, 0.75f}, {2.3f, 1}, {20, 1}});
    EXPECT_THAT(playing(), ElementsAre(kOtherTrack));
}

TEST_F(Sound, TheMusicDucksUnderAVoiceover) {
    const std::string line = makeLine("line.m4a");
    startMusic();
    sounds->playVoiceover(line, 2);
    player.step(kStartFrame + 2);
    EXPECT_EQ(voiceVolume(), 0);
    player.step();
    EXPECT_EQ(voiceVolume(), 1);
    expectMusic({{0, 0.5f}, {7, 0.5f}, {7.75f, 0.75f}, {8.5f, 1}});
    // Stricter than the check before it: the music must return to its full level, not just near
    // it.
    EXPECT_NEAR(musicVolume(), 1, 0.001);
}

TEST_F(Sound, ATrackThatEntersUnderAVoiceoverStaysLowForItsRest) {
    const std::string line = makeLine("line.m4a");
    sounds->fadeInbackgroundMusic(kTrack, 2);
    sounds->playVoiceover(line, 2);
    // The rise has the slope of a fade from 0 to 1 in two seconds but halts at 0.5 while the
    // voiceover lasts.
    expectMusic({{0.5f, 0.25f}, {1, 0.5f}, {7, 0.5f}, {7.8f, 0.75f}, {8.6f, 1}});
}

TEST_F(Sound, AChangeDuringAFadeOutStopsTheOldTrack) {
    startMusic();
    sounds->fadeOutBackgroundMusic(2);
    player.wait(1);
    // The name is given up as soon as the fade-out begins, though the track can still be heard.
    EXPECT_EQ(sounds->getCurrentBgMusic(), "");
    sounds->playBackgroundMusic(kOtherTrack, true, 0, 0, 1);
    player.wait(0.5f);
    // The old fade would have had another half second to go, but the change cuts it off. The new
    // track is still waiting for its delay of 1 s.
    EXPECT_THAT(playing(), IsEmpty());
    player.wait(1);
    EXPECT_THAT(playing(), ElementsAre(kOtherTrack));
}

TEST_F(Sound, WithTheMusicOffTracksStillChangeAndFollowTheSlider) {
    host.musicVolume = 0;
    startMusic();
    // Fades of five seconds are skipped while the music is silent, so the new track is there after
    // two frames.
    sounds->playBackgroundMusic(kOtherTrack, true, 5, 5, 0);
    player.step(2);
    EXPECT_THAT(playing(), ElementsAre(kOtherTrack));
    // No effect is started at volume 0, and 0 is returned in place of an audio id.
    EXPECT_EQ(sounds->playMusicEffect(kEffect), 0);

    host.musicVolume = 0.7f;
    sounds->setMusicToSettingsVolume();
    EXPECT_FLOAT_EQ(musicVolume(), 0.7f);
}

TEST_F(Sound, PausingStopsTheTrackAndStartingPlaysItOnce) {
    startMusic();
    sounds->pauseBackgroundMusic();
    sounds->resumeBackgroundMusic();
    // Resuming is not enough after a pause; only startBackgroundMusic brings the track back.
    EXPECT_THAT(playing(), IsEmpty());
    sounds->startBackgroundMusic();
    // The second call must not start another copy, which would be listed as a second path.
    sounds->startBackgroundMusic();
    EXPECT_THAT(playing(), ElementsAre(kTrack));
}

TEST_F(Sound, ANewVoiceoverFadesTheOldOneOut) {
    const NotificationLog log{kNotificationVoiceoverInterrupted};
    const std::string first = makeLine("first.m4a");
    const std::string second = makeLine("second.m4a");
    sounds->playVoiceover(first, 2);
    player.wait(0.5f);
    // A line without a voice file leaves the running voiceover alone and posts no interruption.
    sounds->playVoiceover("", 2);
    EXPECT_THAT(log.names(), IsEmpty());

    sounds->playVoiceover(second, 2);
    EXPECT_EQ(log.names().size(), 1u);
    player.step(kStartFrame + 3);
    // The old voiceover is halfway through its short fade, so the new one is not at full volume
    // yet.
    EXPECT_NEAR(voiceVolume(), 0.5, 0.01);
    player.step(10);
    EXPECT_THAT(playing(), ElementsAre(second));
    EXPECT_EQ(voiceVolume(), 1);

    sounds->stopVoiceover();
    player.step(kStartFrame + 7);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sound, ALineWithoutVoiceBeforeTheLastOneSpeaksKeepsThatOneQuiet) {
    startMusic();
    sounds->playVoiceover(makeLine("skipped.m4a"), 2);
    // Follows in the same frame, before the first voiceover has begun, and so cancels it. One that
    // already speaks would go on.
    sounds->playVoiceover("", 2);
    player.wait(0.5f);
    EXPECT_THAT(playing(), ElementsAre(kTrack));
}

TEST_F(Sound, EffectsAndEveryVoiceoverHaveTheEffectsVolume) {
    const std::string line = makeLine("line.m4a");
    // The silent pass stands between two audible ones, to show that sound comes back after it.
    for (const float volume : {0.3f, 0.f, 0.8f}) {
        host.soundEffectsVolume = volume;
        const int effect = sounds->playEffect(kEffect);
        EXPECT_EQ(effect == 0, volume == 0);
        EXPECT_EQ(EngineAudio::getVolume(effect), volume);
        sounds->playVoiceover(line, 2);
        player.wait(0.5f);
        EXPECT_EQ(voiceVolume(), volume);
    }
}

TEST_F(Sound, TheEndOfAConversationAndTheMainMenuSilenceAllButTheMusic) {
    startMusic();
    for (const char* event : {kNotificationConversationEnded, kNotificationShowMainMenu}) {
        sounds->getSoundEffectsManager().playEffect(kEffect, true);
        EngineNotificationCenter::get().postNotification(event);
        // Checked without stepping a frame, so the effect has to stop at once and not fade.
        EXPECT_THAT(playing(), ElementsAre(kTrack));
    }
}

TEST_F(Sound, ItGoesIdleWhenItsSceneIsDroppedInTheMiddleOfAFade) {
    const NotificationLog log{kNotificationVoiceoverInterrupted};
    const std::string line = makeLine("line.m4a");
    sounds->fadeInbackgroundMusic(kTrack, 2);
    sounds->playVoiceover(line, 2);
    player.wait(0.5f);
    // The fixture's own pointer keeps the manager alive while it has no parent.
    sounds->removeFromParent();
    player.step();

    show(sounds.get());
    sounds->playVoiceover(line, 2);
    // The voiceover from before the removal no longer counts as running, so the new one interrupts
    // nothing.
    EXPECT_THAT(log.names(), IsEmpty());
    expectMusic({{9, 1}});
}

TEST_F(Sound, TheMainMenuTrackIsTheDownloadedOneOnlyIfThatWasThereAtTheFirstRequest) {
    host.parameters = {{"mainMenuMusicId", EngineValue(7)}, {"mainMenuMusicName", EngineValue("party.m4a")}};
    EXPECT_EQ(sounds->getCurrentMainMenuMusicName(), kTrack);
    host.downloadedItems = {7};
    EXPECT_EQ(MusicManager::getMainMenuMusicName(), "party.m4a");
    // The manager keeps the name from its first request, while the static function above looks at
    // the downloads anew.
    EXPECT_EQ(sounds->getCurrentMainMenuMusicName(), kTrack);
}

}  // namespace
