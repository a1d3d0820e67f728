/*
 * Plays small generated clips and checks pictures, sound, time and events as the test player moves
 * its clock. The start helper shows a video of 400 by 400, records its events as numbers and plays
 * it. Clips have plain colours, so one pixel tells which picture is on the screen. Some tests
 * install OneWorker, which takes the engine's background work to a real thread; the player's clock
 * is held while that thread is busy, so results don't depend on its speed.
 */
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/EngineHooks.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineApplication.h"
#include "platform/video/EngineVideoPlayer.h"
#include "support/EngineTest.h"
#include "support/TestMedia.h"

namespace {

// How far a colour channel may be off, since encoding a clip doesn't keep colours exactly.
constexpr int kCodecError = 6;
constexpr EngineVec2 kMiddle{200, 200};

/// Runs the engine's background work on a thread of its own, and counts it.
class OneWorker : public EngineHooks {
public:
    OneWorker() {
        thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
        install(this);
    }
    ~OneWorker() override {
        // New work must stop coming here before the thread is told to end.
        install(nullptr);
        thread.request_stop();
        wake.notify_all();
    }

    void runInBackground(std::function<void()> work) override {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(work));
        ++jobCount;
        wake.notify_all();
    }
    bool isBusy() {
        const std::scoped_lock lock(mutex);
        // A job leaves the queue before it runs, so an empty queue alone would look idle while the
        // last job is still at work.
        return !jobs.empty() || isWorking;
    }
    // Counts jobs handed in so far, finished or not.
    int getJobCount() {
        const std::scoped_lock lock(mutex);
        return jobCount;
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // Looked at between jobs: a job that has begun is finished, while those still queued are
        // dropped.
        while (!stop.stop_requested()) {
            if (jobs.empty()) {
                // Releases the lock while it sleeps. The loop then looks again, as a wake-up may
                // come without a job.
                wake.wait(lock);
                continue;
            }
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            isWorking = true;
            // Runs the job without the lock, so that others can add work or ask isBusy meanwhile,
            // and the job itself may add more.
            lock.unlock();
            job();
            // Destroys what the job captured while the worker still counts as busy and the lock is
            // free.
            job = nullptr;
            lock.lock();
            isWorking = false;
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    int jobCount = 0;
    bool isWorking = false;
    // Declared last, so it is destroyed first: its destructor waits for the thread, which still
    // uses the members above.
    std::jthread thread;
};

class Video : public EngineTest {
protected:
    /// With a tone; half a second of coral, then half a second of lagoon. Its width is no multiple of 8.
    std::string makeClip() {
        return makeMediaFile(
            player.data(), "clip.mp4",
            "color=0xFF5E7E:100x50:r=24:d=0.5[a];color=0x19C3B1:100x50:r=24:d=0.5[b];[a][b]concat[out0];"
            "sine=d=1[out1]");
    }

    EngineVideoPlayer* start(const std::string& file) {
        auto* video = show(EngineVideoPlayer::create());
        video->setContentSize({400, 400});
        video->setFileName(file);
        // Added before play, so that no event can be missed.
        video->addEventListener(
            [this](EngineRef*, EngineVideoPlayer::Event event) { events.push_back(static_cast<int>(event)); });
        video->play();
        return video;
    }

    /// The test player holds time while it works.
    std::shared_ptr<OneWorker> startWorker() {
        auto worker = std::make_shared<OneWorker>();
        // The player keeps this function. A shared pointer in it would keep the worker alive, and
        // installed, after the test has let go of it.
        player.holdTimeWhile("the video's worker", [weak = std::weak_ptr(worker)] {
            const auto working = weak.lock();
            return working && working->isBusy();
        });
        return worker;
    }

    std::vector<int> events;
};

TEST_F(Video, ShowsEachPictureAtItsTimeWithSoundAndCompletesOnce) {
    EngineVideoPlayer* video = start(makeClip());
    // A clip of 100 by 50 is then shown 400 by 200, from y = 100 to 300. So (399, 110) is inside
    // the picture, and (200, 90) is in the empty band below it.
    video->setKeepAspectRatioEnabled(true);
    player.wait(0.4f);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(0xFF, 0x5E, 0x7E, kCodecError));
    EXPECT_THAT(player.pixel({399, 110}), IsColor(0xFF, 0x5E, 0x7E, kCodecError));
    EXPECT_THAT(player.pixel({200, 90}), IsColor(0, 0, 0));
    EXPECT_EQ(EngineAudio::getPlayingPaths().size(), 1u);

    player.wait(0.5f);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(0x19, 0xC3, 0xB1, kCodecError));
    EXPECT_TRUE(events.empty());

    player.wait(1);
    EXPECT_THAT(events, testing::ElementsAre(3));
    EXPECT_FALSE(video->isPlaying());
}

TEST_F(Video, ALoopingClipStartsAgainAndNeverCompletes) {
    start(makeClip())->setLooping(true);
    player.wait(0.9f);
    player.capture();
    // At 1.2 s the clip is 0.2 s into its second round, where it is coral again.
    player.wait(0.3f);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(0xFF, 0x5E, 0x7E, kCodecError));
    EXPECT_EQ(EngineAudio::getPlayingPaths().size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(Video, StaysPausedAfterTheBackgroundUntilItIsResumed) {
    EngineVideoPlayer* video = start(makeClip());
    player.wait(0.5f);
    EngineNotificationCenter::get().postNotification(kNotificationComeToBackground);
    // Resuming the sounds in general must not restart the sound of a video that is still paused.
    EngineAudio::resumeAll();
    player.wait(3);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_NEAR(video->getTimeElapsed(), 0.5, 0.02);
    EXPECT_TRUE(EngineAudio::getPlayingPaths().empty());

    video->resume();
    EXPECT_EQ(EngineAudio::getPlayingPaths().size(), 1u);
    // Half a second is left, so the clip went on from where it stopped and didn't start over.
    EXPECT_NEAR(player.waitUntil([&] { return !events.empty(); }), 0.5, 0.04);
}

TEST_F(Video, AMissingOrBrokenFileCompletesOnceOnALaterFrame) {
    for (const std::string& file : {std::string("absent.mp4"), player.data().write("broken.mp4", "no video")}) {
        // The first file's player is still on the scene during the second round, so a late second
        // event from it would be noticed too.
        events.clear();
        // Looping must not make a file that can't be played try again for ever.
        start(file)->setLooping(true);
        EXPECT_TRUE(events.empty());
        player.step(5);
        player.capture();
        EXPECT_THAT(events, testing::ElementsAre(3));
    }
}

constexpr int kPicturesPerSecond = 20;
constexpr int kPictures = 6;
/// Red, green and blue, a picture each.
constexpr std::array<std::array<int, 3>, 3> kPictureColors{{{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}}};

/// Slower than the frames, as the game's clips are: a worker decodes each picture ahead, and the GL thread uploads it
/// a part a frame into a texture of its own. Every frame still shows the one picture that is due, whole.
TEST_F(Video, EveryFrameShowsTheDuePictureWholeWhileWorkersDecodeAhead) {
    const std::string file = makeMediaFile(player.data(), "colors.mp4",
                                           "nullsrc=s=96x64:r=20:d=0.3,format=rgb24,geq=r=255*eq(mod(N\\,3)\\,0):"
                                           "g=255*eq(mod(N\\,3)\\,1):b=255*eq(mod(N\\,3)\\,2)[out0]");

    const auto worker = startWorker();
    player.watchFrames(FrameMode::Draw, {});
    EngineVideoPlayer* video = start(file);
    video->setLooping(true);

    int checkedFrames = 0;
    // Two rounds of the clip: 6 pictures at 20 a second last 0.3 s, which is 18 frames at 60 a
    // second, so 36 in all.
    for (int frame = 0; frame < 2 * 60 * kPictures / kPicturesPerSecond; ++frame) {
        player.step();
        const double picture = video->getTimeElapsed() * kPicturesPerSecond;
        // Right at a picture's time either neighbour is fair.
        if (std::abs(picture - std::round(picture)) < 0.1) continue;
        // At 0.12 s, for example, picture is 2.4, so the third colour, blue, is due.
        const auto& [red, green, blue] = kPictureColors[static_cast<size_t>(picture) % kPictureColors.size()];
        SCOPED_TRACE(testing::Message() << "at " << video->getTimeElapsed() << " s");
        // One point near the bottom and one near the top: a texture shown before its last part was
        // uploaded would differ between them.
        EXPECT_THAT(player.pixel({200, 2}), IsColor(red, green, blue, kCodecError));
        EXPECT_THAT(player.pixel({200, 397}), IsColor(red, green, blue, kCodecError));
        ++checkedFrames;
    }
    // Makes sure that the skipping above has left enough frames to prove something.
    EXPECT_GE(checkedFrames, 20);
    EXPECT_TRUE(events.empty());
    EXPECT_GE(worker->getJobCount(), kPictures);
}

TEST_F(Video, APreparedFileIsOpenedByAWorkerAndPlaysTheSame) {
    const std::string file = makeClip();
    // Has to be installed before prepare is called, or the job would not reach it.
    const auto worker = startWorker();
    EngineVideoPlayer::prepare(file);
    EXPECT_EQ(worker->getJobCount(), 1);
    player.step();

    EngineVideoPlayer* video = start(file);
    // No time has passed since play, so the first picture must be ready at once.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(0xFF, 0x5E, 0x7E, kCodecError));
    EXPECT_EQ(EngineAudio::getPlayingPaths().size(), 1u);
    player.wait(0.6f);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(0x19, 0xC3, 0xB1, kCodecError));
    EXPECT_NEAR(player.waitUntil([&] { return !events.empty(); }), 0.4, 0.04);
    EXPECT_FALSE(video->isPlaying());
}

TEST_F(Video, TheListenerMayDestroyThePlayer) {
    EngineVideoPlayer* video = start(makeClip());
    video->addEventListener([video](EngineRef*, EngineVideoPlayer::Event) {
        // Replaces the listener that is running right now. The next line still reads its captured
        // pointer, so the player has to keep the called function alive until it returns.
        video->addEventListener({});
        video->removeFromParent();
    });
    player.wait(1.2f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(EngineAudio::getPlayingPaths().empty());
}

}  // namespace
