/*
 * Plays generated sine tones and compares what the mixer puts out with the ideal wave. With a
 * device attached, time moves as the test pulls frames; without one, the manual clock moves it.
 * The distance from the expected tone shows wrong volume, gaps, dips and late starts in a single
 * number. Later tests hold back the engine's background work and run it on a thread of their own
 * choosing, to check preloading before, during and after play.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <thread>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/EngineAudio.h"
#include "platform/base/Clock.h"
#include "platform/base/EngineHooks.h"
#include "platform/scene/EngineDirector.h"
#include "support/TemporaryFolder.h"
#include "support/TestMedia.h"

namespace {

using State = EngineAudio::State;

// Pitch and loudness repeat the numbers in the expression that makes the tone, and must be changed
// together with it.
constexpr double kPitch = 440;
constexpr double kLoudness = 0.4;
/// What the lossy codec may change, as a root mean square.
constexpr double kCodecError = 0.015;

class Audio : public testing::Test {
protected:
    // Runs before the clock and the folder are destroyed, so the audio engine is shut down while
    // both still exist.
    ~Audio() override {
        AudioMixer::get().detachDevice();
        EngineAudio::end();
    }

    // The length is also the file name, so two tones of one length in the same test would share a
    // file, even at different rates.
    std::string tone(const std::string& seconds, const std::string& rate = "48000") {
        return makeMediaFile(folder, seconds + ".m4a", "aevalsrc=0.4*sin(2*PI*440*t):d=" + seconds + ":s=" + rate);
    }

    // Pulls the frames at once, without waiting, and so moves the playing sounds on by exactly
    // this much time.
    static std::vector<StereoFrame> hear(double seconds) {
        std::vector<StereoFrame> frames(static_cast<size_t>(seconds * StereoFrame::kSampleRate));
        AudioMixer::get().pull(frames);
        return frames;
    }

    // Root mean square over both channels. The ideal wave starts at phase zero with the first
    // frame, so a stretch must begin a whole number of waves into the sound: after 0.5 seconds,
    // for example, 220 waves have passed. With loudness 0 it measures how far the frames are from
    // silence.
    static double distanceFromTone(const std::vector<StereoFrame>& frames, double loudness) {
        double sum = 0;
        for (size_t index = 0; index < frames.size(); ++index) {
            const double time = static_cast<double>(index) / StereoFrame::kSampleRate;
            const double expected = loudness * std::sin(2 * std::numbers::pi * kPitch * time);
            sum += std::pow(frames[index].left - expected, 2) + std::pow(frames[index].right - expected, 2);
        }
        return std::sqrt(sum / static_cast<double>(2 * frames.size()));
    }

    ManualClock clock;
    TemporaryFolder folder;
};

TEST_F(Audio, AToneIsHeardOnBothSidesWhateverItsRateAndThenEnds) {
    AudioMixer::get().attachDevice();
    for (const std::string& file : {tone("1"), tone("0.5", "44100"), tone("4", "44100")}) {
        const int id = EngineAudio::play(file);
        EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError) << file;
        // With the half second before it this makes 4.1 seconds, enough to outlast the longest of
        // the three files. After that the output must be exactly silent.
        hear(3.6);
        EXPECT_EQ(EngineAudio::getState(id), State::Stopped) << file;
        EXPECT_EQ(distanceFromTone(hear(0.1), 0), 0) << file;
    }
}

TEST_F(Audio, KeptAndStreamedSoundsLoopWithoutAGap) {
    AudioMixer::get().attachDevice();
    for (const std::string& file : {tone("1"), tone("4"), tone("5", "44100")}) {
        const int id = EngineAudio::play(file, true);
        // Eleven seconds cross the seam of each file at least twice. Each length holds a whole
        // number of waves, so a loop without a gap sounds like one unbroken tone.
        EXPECT_LT(distanceFromTone(hear(11), kLoudness), kCodecError) << file;
        EngineAudio::stop(id);
    }
}

TEST_F(Audio, AStreamedSoundStartsItsNextLapWithoutADip) {
    AudioMixer::get().attachDevice();
    for (const std::string& file : {tone("4"), tone("5", "44100")}) {
        const int id = EngineAudio::play(file, true);
        // Stops a tenth of a second before the end of the lap, where 1716 or 2156 whole waves have
        // passed. The short stretch that follows lies across the seam, so a dip there is not
        // averaged away as it would be over many seconds.
        hear(file.ends_with("4.m4a") ? 3.9 : 4.9);
        EXPECT_LT(distanceFromTone(hear(0.2), kLoudness), kCodecError) << file;
        EngineAudio::stop(id);
    }
}

TEST_F(Audio, SoundsAddUpAtTheirVolumesAndNeverOverflow) {
    AudioMixer::get().attachDevice();
    const std::string file = tone("1");
    EngineAudio::play(file);
    EngineAudio::play(file, false, 0.5f);
    EngineAudio::pause(EngineAudio::play(file));
    // Full and half volume add up to 1.5, and the paused sound adds nothing. The allowance is
    // doubled because the codec errors add up too.
    EXPECT_LT(distanceFromTone(hear(0.5), 1.5 * kLoudness), 2 * kCodecError);

    // Four more sounds, in phase with the others, would bring the peak to 5.5 * 0.4 = 2.2, so the
    // mixer has to cut it off at 1.
    for (int more = 0; more < 4; ++more) EngineAudio::play(file);
    EXPECT_EQ(std::ranges::max(hear(0.1), {}, &StereoFrame::left).left, 1);
}

TEST_F(Audio, WithoutADeviceSoundsKeepTimeByTheClock) {
    const std::string file = tone("1");
    const int once = EngineAudio::play(file);
    const int looping = EngineAudio::play(file, true);
    clock.advance(0.6);
    EngineAudio::pauseAll();
    // A paused minute must not count. The sound then stands at 0.6 seconds, reaches 0.99 after the
    // next step and is over at 1.01, when its volume reads 0.
    clock.advance(60);
    EXPECT_EQ(EngineAudio::getState(once), State::Paused);

    EngineAudio::resumeAll();
    clock.advance(0.39);
    EXPECT_EQ(EngineAudio::getVolume(once), 1);
    clock.advance(0.02);
    EXPECT_EQ(EngineAudio::getVolume(once), 0);
    EXPECT_EQ(EngineAudio::getState(looping), State::Playing);
}

TEST_F(Audio, StopAllExcludeSparesTheListedSounds) {
    const std::string file = tone("1");
    const int stopped = EngineAudio::play(file);
    const int spared = EngineAudio::play(file);
    // The list may hold an id that belongs to no sound, and this must not disturb the others.
    EngineAudio::stopAllExclude({spared, EngineAudio::kNoneId});
    EXPECT_EQ(EngineAudio::getState(stopped), State::Stopped);
    EXPECT_EQ(EngineAudio::getState(spared), State::Playing);
}

TEST_F(Audio, AnUnplayableFileGivesTheInvalidIdWhichIsHarmless) {
    // Called for the file it writes, whose first 500 bytes make the damaged one.
    tone("1");
    const std::string cutShort = folder.write("cut.m4a", folder.read("1.m4a").substr(0, 500));
    for (const std::string& file :
         {std::string(), std::string("absent.m4a"), folder.write("a.m4a", "noise"), cutShort}) {
        const int id = EngineAudio::play(file);
        EXPECT_EQ(id, EngineAudio::kInvalidId) << file;
        // Using the invalid id must do nothing, so callers need not check what they got from play.
        EngineAudio::setVolume(id, 1);
        EngineAudio::resume(id);
        EXPECT_EQ(EngineAudio::getVolume(id), 0);
    }
}

/// Keeps the engine's background work until the test hands it to a thread.
struct HeldWork : EngineHooks {
    HeldWork() { install(this); }
    ~HeldWork() override { install(nullptr); }
    void runInBackground(std::function<void()> work) override { jobs.push_back(std::move(work)); }

    std::vector<std::function<void()>> jobs;
};

TEST_F(Audio, APreloadedSoundIsDecodedByAWorkerOrAtTheLatestWhenItPlays) {
    AudioMixer::get().attachDevice();
    const HeldWork work;
    const std::string decodedAhead = tone("1");
    const std::string neverReached = tone("2");
    EngineAudio::preload(decodedAhead);
    EngineAudio::preload(neverReached);
    EngineAudio::preload(decodedAhead);
    // The sound asked for twice gets one job, which leaves two.
    ASSERT_EQ(work.jobs.size(), 2u);
    // Joined at once, so the first sound is decoded before it plays. The second has had no worker
    // and must be decoded by play itself.
    std::jthread(work.jobs.front()).join();

    for (const std::string& file : {decodedAhead, neverReached}) {
        const int id = EngineAudio::play(file);
        EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError) << file;
        EngineAudio::stop(id);
    }
    // The job that comes late finds its work done.
    work.jobs.back()();
    EngineAudio::play(neverReached);
    EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError);
    // Playing a sound that is already decoded asks for no further work.
    EXPECT_EQ(work.jobs.size(), 2u);
}

TEST_F(Audio, ASoundPreloadedBeforeTheFirstPictureGoesToAWorkerAfterItAndPlaysEvenBefore) {
    AudioMixer::get().attachDevice();
    const HeldWork work;
    EngineDirector& director = EngineDirector::get();
    const std::string early = tone("1");
    const std::string waiting = tone("2");
    director.holdUntilFirstPicture();
    EngineAudio::preload(early);
    EngineAudio::preload(waiting);
    // Counts as prepared from the moment it is asked for, though no job exists yet.
    EXPECT_TRUE(EngineAudio::isPrepared(waiting));
    EXPECT_TRUE(work.jobs.empty());

    // Played before its worker came, it is decoded there and then.
    const int id = EngineAudio::play(early);
    EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError);
    EngineAudio::stop(id);

    // The work is still held back after the first frame and is handed over in the second, so
    // decoding does not compete with the first picture.
    director.runFrame(0, FrameMode::UpdateOnly);
    EXPECT_TRUE(work.jobs.empty());
    director.runFrame(0, FrameMode::UpdateOnly);
    ASSERT_EQ(work.jobs.size(), 2u);
    // Jobs come in the order of the preloads, so the last one belongs to the waiting sound.
    std::jthread(work.jobs.back()).join();
    EngineAudio::play(waiting);
    EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError);
}

TEST_F(Audio, AStreamedSoundPlayedAgainStartsFromItsBeginningAndFromTheFileAsItIsNow) {
    AudioMixer::get().attachDevice();
    const std::string file = tone("4");
    for (int time = 0; time < 2; ++time) {
        const int id = EngineAudio::play(file);
        EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError) << time;
        EngineAudio::stop(id);
    }
    EngineAudio::play(file);
    // Plays the sound past its end, so the replacement below is tested after a full run as well as
    // after the early stops above.
    hear(4.1);

    std::filesystem::remove(file);
    // Writes the same name at 0.2, half the loudness, so sound kept from the old file would show
    // up as twice too loud.
    makeMediaFile(folder, "4.m4a", "aevalsrc=0.2*sin(2*PI*440*t):d=4:s=48000");
    EngineAudio::play(file);
    EXPECT_LT(distanceFromTone(hear(0.5), kLoudness / 2), kCodecError);
}

TEST_F(Audio, ALongPreloadedSoundIsOpenedByAWorkerForOnePlayUnlessItsFileChanges) {
    AudioMixer::get().attachDevice();
    const HeldWork work;
    const std::string file = tone("4");
    const auto rewrite = [&](double loudness, bool keepTime) {
        const auto time = std::filesystem::last_write_time(file);
        std::filesystem::remove(file);
        makeMediaFile(folder, "4.m4a", "aevalsrc=" + std::to_string(loudness) + "*sin(2*PI*440*t):d=4:s=48000");
        // Putting the old time back hides the change from a check of the modification time.
        if (keepTime) std::filesystem::last_write_time(file, time);
    };

    // What the worker opened plays, though the file has another sound of the same time now.
    EngineAudio::preload(file);
    ASSERT_EQ(work.jobs.size(), 1u);
    std::jthread(work.jobs.back()).join();
    rewrite(kLoudness / 2, true);
    int id = EngineAudio::play(file);
    EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError);
    EngineAudio::stop(id);
    // What the worker opened served one play. This one opens the file again and hears the quieter
    // sound.
    id = EngineAudio::play(file);
    EXPECT_LT(distanceFromTone(hear(0.5), kLoudness / 2), kCodecError);
    EngineAudio::stop(id);

    EngineAudio::preload(file);
    ASSERT_EQ(work.jobs.size(), 2u);
    std::jthread(work.jobs.back()).join();
    // Now the time differs as well, so what the worker opened from the old file must be dropped
    // and the new sound heard.
    rewrite(kLoudness, false);
    EngineAudio::play(file);
    EXPECT_LT(distanceFromTone(hear(0.5), kLoudness), kCodecError);
}

TEST_F(Audio, TheIdsThatTheGameReservesAreNeverHandedOutWhileADevicePulls) {
    const std::string file = tone("1");
    AudioMixer::get().attachDevice();
    // Pulls a millisecond at a time while ids are handed out, so playing and mixing overlap. The
    // thread is asked to stop and joined at the end of the test, before the fixture detaches the
    // device.
    const std::jthread device([](const std::stop_token& stop) {
        while (!stop.stop_requested()) hear(0.001);
    });
    // One play more than the value of the reserved id, so ids that simply counted up from 1 would
    // run into it.
    for (int count = 0; count <= EngineAudio::kNoneId; ++count) {
        const int id = EngineAudio::play(file);
        ASSERT_TRUE(id > 0 && id != EngineAudio::kNoneId) << id;
        EngineAudio::stop(id);
    }
}

}  // namespace
