#include "platform/video/EngineVideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundStream.h"
#include "platform/base/Clock.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineTexture.h"
#include "platform/scene/EngineApplication.h"
#include "platform/video/VideoClip.h"

EngineVideoPlayer* EngineVideoPlayer::create() {
    return createObjectFunction<EngineVideoPlayer>();
}

EngineVideoPlayer::EngineVideoPlayer() = default;

EngineVideoPlayer::~EngineVideoPlayer() {
    EngineAudio::stop(soundId);
}

bool EngineVideoPlayer::init() {
    EngineNotificationCenter::get().addObserver(this, &EngineVideoPlayer::pause, kNotificationComeToBackground);
    return EngineNode::init();
}

void EngineVideoPlayer::play() {
    fullPath = EngineFileUtils::get().fullPathForFilename(fileName);
    clip = VideoClip::open(fullPath);
    restartSound();
    runFrom(0);
}

void EngineVideoPlayer::pause() {
    if (state != State::Playing) return;
    clipSeconds = elapsed();
    state = State::Paused;
    EngineAudio::pause(soundId);
    unscheduleUpdate();
}

void EngineVideoPlayer::resume() {
    if (state != State::Paused) return;
    EngineAudio::resume(soundId);
    runFrom(clipSeconds);
}

void EngineVideoPlayer::onExit() {
    pause();
    EngineNode::onExit();
}

double EngineVideoPlayer::elapsed() const {
    return isPlaying() ? clipSeconds + (Clock::get().steadySeconds() - clockSeconds) : clipSeconds;
}

void EngineVideoPlayer::runFrom(double seconds) {
    state = State::Playing;
    clipSeconds = seconds;
    clockSeconds = Clock::get().steadySeconds();
    scheduleUpdate();
}

void EngineVideoPlayer::restartSound() {
    EngineAudio::stop(std::exchange(soundId, EngineAudio::kInvalidId));
    std::shared_ptr<SoundSource> sound = clip ? SoundStream::open(fullPath) : nullptr;
    if (sound)
        soundId = AudioMixer::get().start({.name = fileName, .source = std::move(sound), .belongsToVideo = true});
}

void EngineVideoPlayer::update(float) {
    if (clip && elapsed() < clip->getDuration()) return;
    if (!clip || !loops) return complete();

    restartSound();
    runFrom(0);
}

void EngineVideoPlayer::complete() {
    state = State::Idle;
    clipSeconds = clip ? clip->getDuration() : 0;
    EngineAudio::stop(soundId);
    unscheduleUpdate();

    const AutoManagedPtr<EngineVideoPlayer> keepAlive(this);
    if (const Listener notify = listener) notify(this, Event::Completed);
}

EngineRect EngineVideoPlayer::pictureArea() const {
    const EngineSize& room = getContentSize();
    if (!keepsAspectRatio) return {{}, room};

    const EngineSize picture = clip->getPictureSize();
    const EngineSize fitted = picture * std::min(room.width / picture.width, room.height / picture.height);
    return {(room - fitted).center(), fitted};
}

void EngineVideoPlayer::draw(EngineRenderer& renderer, const EngineTransform& world) {
    if (!clip) return;
    const uint8_t opacity = getDisplayedOpacity();
    const int globalZ = getGlobalZOrder();

    const EngineRect whole{{}, getContentSize()};
    const EngineRect area = pictureArea();
    if (area != whole) {
        const EngineQuad bars = makeQuad(whole, EngineColor4B(EngineColor3B::BLACK, opacity));
        renderer.drawQuads({}, {&bars, 1}, world, globalZ);
    }

    EngineTexture* texture = clip->pictureAt(elapsed());
    EngineQuad picture = makeQuad(area, premultiply(EngineColor4B(getDisplayedColor(), opacity)));
    // Stopping half a pixel short keeps the texture's padding out of the picture's right edge.
    picture.topRight.u = picture.bottomRight.u =
        (clip->getPictureSize().width - 0.5f) / texture->getContentSize().width;
    renderer.drawQuads({.texture = texture}, {&picture, 1}, world, globalZ);
}
