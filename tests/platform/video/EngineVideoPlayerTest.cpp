#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineApplication.h"
#include "platform/video/EngineVideoPlayer.h"
#include "support/EngineTest.h"
#include "support/TestMedia.h"

namespace {

constexpr int kCodecError = 6;
constexpr EngineVec2 kMiddle{200, 200};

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
        video->addEventListener(
            [this](EngineRef*, EngineVideoPlayer::Event event) { events.push_back(static_cast<int>(event)); });
        video->play();
        return video;
    }

    std::vector<int> events;
};

TEST_F(Video, ShowsEachPictureAtItsTimeWithSoundAndCompletesOnce) {
    EngineVideoPlayer* video = start(makeClip());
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
    player.wait(0.3f);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(0xFF, 0x5E, 0x7E, kCodecError));
    EXPECT_EQ(EngineAudio::getPlayingPaths().size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(Video, StaysPausedAfterTheBackgroundUntilItIsResumed) {
    EngineVideoPlayer* video = start(makeClip());
    player.wait(0.5f);
    EngineNotificationCenter::get().postNotification(kNotificationComeToBackground);
    EngineAudio::resumeAll();
    player.wait(3);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_NEAR(video->getTimeElapsed(), 0.5, 0.02);
    EXPECT_TRUE(EngineAudio::getPlayingPaths().empty());

    video->resume();
    EXPECT_EQ(EngineAudio::getPlayingPaths().size(), 1u);
    EXPECT_NEAR(player.waitUntil([&] { return !events.empty(); }), 0.5, 0.04);
}

TEST_F(Video, AMissingOrBrokenFileCompletesOnceOnALaterFrame) {
    for (const std::string& file : {std::string("absent.mp4"), player.data().write("broken.mp4", "no video")}) {
        events.clear();
        start(file)->setLooping(true);
        EXPECT_TRUE(events.empty());
        player.step(5);
        player.capture();
        EXPECT_THAT(events, testing::ElementsAre(3));
    }
}

TEST_F(Video, TheListenerMayDestroyThePlayer) {
    EngineVideoPlayer* video = start(makeClip());
    video->addEventListener([video](EngineRef*, EngineVideoPlayer::Event) {
        video->addEventListener({});
        video->removeFromParent();
    });
    player.wait(1.2f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(EngineAudio::getPlayingPaths().empty());
}

}  // namespace
