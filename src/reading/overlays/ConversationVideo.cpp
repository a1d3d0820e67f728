/*
 * Plays a video clip over the story, with the music paused and input blocked from creation on. The
 * player itself is made a moment later, and again after each return to the game there is a short
 * wait before playback resumes. When the clip completes, music and input are given back, the
 * completion is called and the layer closes. Leaving the scene early gives the input back as well.
 */
#include "reading/overlays/ConversationVideo.h"

#include <algorithm>

#include "core/app/AppNotifications.h"
#include "menus/hud/HudLayer.h"
#include "platform/base/EngineNotificationCenter.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr EngineSize kClipFrame{1010, 1340};
constexpr float kStartDelay = 0.1f;

void silenceMusic() {
    if (SoundManager* sound = SoundManager::get()) sound->pauseBackgroundMusic();
}

}  // namespace

EngineVideoPlayer* createCoveringVideoPlayer(const std::string& fileName, const EngineSize& area) {
    EngineVideoPlayer* player = EngineVideoPlayer::create();
    player->setAnchorPoint({0.5f, 0.5f});
    player->setContentSize(kClipFrame);
    player->setPosition(area.width / 2, area.height / 2);
    // The larger ratio wins, so the clip covers the area and is cut off at the edges: for an area
    // of 1010 by 2680 the ratios are 1 and 2, and the picture becomes 2020 wide.
    player->setScale(std::max(area.width / kClipFrame.width, area.height / kClipFrame.height));
    player->setUserInputEnabled(false);
    player->setStyle(EngineVideoPlayer::Style::NoControls);
    player->setKeepAspectRatioEnabled(true);
    player->setLooping(false);
    player->setFileName(fileName);
    return player;
}

ConversationVideo* ConversationVideo::create(const std::string& fileName, std::function<void()> completion) {
    return createObjectFunction<ConversationVideo>(fileName, std::move(completion));
}

bool ConversationVideo::init(const std::string& clipName, std::function<void()> onFinished) {
    if (!LuxLayer::init("ConversationVideo.plist", false, MenuDisplayMode::FullScreen)) return false;

    completion = std::move(onFinished);
    fileName = clipName;
    setInputEnabled(false);
    silenceMusic();
    EngineVideoPlayer::prepare(fileName);
    scheduleOnce(&ConversationVideo::setupVideo, kStartDelay);
    EngineNotificationCenter::get().addObserver(this, &ConversationVideo::onEnterForeground, kNotificationGameResumed);
    return true;
}

void ConversationVideo::onExit() {
    // Covers a layer that is removed before its clip has ended; after endVideo this does nothing.
    setInputEnabled(true);
    LuxLayer::onExit();
}

void ConversationVideo::setInputEnabled(bool enabled) {
    // Only once, for by the time this layer leaves, the next clip may have taken the back key.
    if (std::exchange(holdsInput, !enabled) == !enabled) return;

    if (enabled) {
        unblockScreen();
    } else {
        blockScreen();
    }
    if (HudLayer* hud = HudLayer::get()) hud->backKeyEnabled = enabled;
}

void ConversationVideo::setupVideo(float) {
    videoPlayer = createCoveringVideoPlayer(fileName, getContentSize());
    videoPlayer->addEventListener(std::bind_front(&ConversationVideo::videoEventCallback, this));
    addChild(videoPlayer);
    videoPlayer->play();
}

void ConversationVideo::videoEventCallback(EngineRef*, EngineVideoPlayer::Event event) {
    if (event == EngineVideoPlayer::Event::Completed) endVideo();
}

void ConversationVideo::endVideo() {
    // Taking the player out of the member makes a second Completed event return below. The local
    // reference keeps the player alive while its own callback is still running.
    const AutoManagedPtr<EngineVideoPlayer> ended = std::exchange(videoPlayer, nullptr);
    if (!ended) return;

    const AutoManagedPtr<ConversationVideo> keepAlive(this);
    ended->removeFromParent();
    // Music and input come back before the completion, which may start another clip that pauses
    // and blocks them anew.
    if (SoundManager* sound = SoundManager::get()) sound->startBackgroundMusic();
    setInputEnabled(true);
    if (completion) completion();
    exitMenu();
}

void ConversationVideo::onEnterForeground() {
    silenceMusic();
    scheduleOnce(&ConversationVideo::resumeVideo, kStartDelay);
}

void ConversationVideo::resumeVideo(float) {
    // There is no player yet if the game returns before setupVideo has run, and none any more once
    // the clip has ended.
    if (videoPlayer && !videoPlayer->isPlaying()) videoPlayer->resume();
}
