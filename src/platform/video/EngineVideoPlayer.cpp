/*
 * Plays a clip by the steady clock: `elapsed` derives the clip's time, `draw` asks the `VideoClip`
 * for the picture due then, and `update` watches for the end. The sound runs separately in the
 * mixer and is started, paused and stopped along with the state. `prepare` leaves an `OpenedFile`
 * in a slot shared by all players, and the next `play` empties that slot whether or not the file
 * matches. Streams are opened ahead and let go on workers, to keep that work off the GL thread.
 */
#include "platform/video/EngineVideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundStream.h"
#include "platform/base/Clock.h"
#include "platform/base/EngineHooks.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/MadeOnce.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineTexture.h"
#include "platform/scene/EngineApplication.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoDecoder.h"

namespace {

using OpenedTracks = std::pair<std::shared_ptr<VideoDecoder>, std::shared_ptr<SoundSource>>;

/// A file's picture and sound, opened by whichever thread gets to it first. Any thread.
class OpenedFile : public MadeOnce<OpenedTracks> {
public:
    // The base is built before the member, so the lambda copies the path before it is moved away.
    // Without a picture the sound is not opened either.
    explicit OpenedFile(std::string fullPath)
        : MadeOnce([fullPath] {
              std::shared_ptr<VideoDecoder> decoder = VideoDecoder::open(fullPath);
              return OpenedTracks{decoder, decoder ? SoundStream::open(fullPath) : nullptr};
          }),
          fullPath(std::move(fullPath)) {}

    const std::string& getFullPath() const { return fullPath; }

private:
    const std::string fullPath;
};

/// Closing a file's streams is left to a worker too.
template <class Thing>
void releaseInBackground(std::shared_ptr<Thing> thing) {
    // Resetting inside the job makes the worker drop this reference; if it is the last one, the
    // streams close there.
    if (thing) EngineHooks::get().runInBackground([thing = std::move(thing)]() mutable { thing.reset(); });
}

/// The file that `prepare` opens for the next player.
std::shared_ptr<OpenedFile>& preparedFile() {
    static std::shared_ptr<OpenedFile> file;
    return file;
}

}  // namespace

EngineVideoPlayer* EngineVideoPlayer::create() {
    return createObjectFunction<EngineVideoPlayer>();
}

void EngineVideoPlayer::prepare(const std::string& fileName) {
    const std::string fullPath = EngineFileUtils::get().fullPathForFilename(fileName);
    // A name that cannot be found leaves the file already waiting in place.
    if (fullPath.empty()) return;
    auto file = std::make_shared<OpenedFile>(fullPath);
    releaseInBackground(std::exchange(preparedFile(), file));
    // The job holds its own reference, so the file outlives being replaced or forgotten while it
    // is being opened.
    EngineHooks::get().runInBackground([file] { file->makeUnlessBegun(); });
}

void EngineVideoPlayer::forgetPrepared() {
    releaseInBackground(std::exchange(preparedFile(), nullptr));
}

EngineVideoPlayer::EngineVideoPlayer() = default;

EngineVideoPlayer::~EngineVideoPlayer() {
    EngineAudio::stop(soundId);
    releaseInBackground(std::move(sound));
}

bool EngineVideoPlayer::init() {
    EngineNotificationCenter::get().addObserver(this, &EngineVideoPlayer::pause, kNotificationComeToBackground);
    return EngineNode::init();
}

void EngineVideoPlayer::play() {
    fullPath = EngineFileUtils::get().fullPathForFilename(fileName);
    // A file prepared for a player that never came is let go here.
    std::shared_ptr<OpenedFile> file = std::exchange(preparedFile(), nullptr);
    // With no prepared file, or one for another path, a new `OpenedFile` takes its place and
    // `take` has to get it opened now.
    if (!file || file->getFullPath() != fullPath)
        releaseInBackground(std::exchange(file, std::make_shared<OpenedFile>(fullPath)));
    auto [decoder, soundTrack] = file->take();
    clip = decoder ? std::make_unique<VideoClip>(std::move(decoder)) : nullptr;
    // Every `play` builds a new clip, so the setting must be handed on again.
    if (clip) clip->setLooping(loops);
    releaseInBackground(std::exchange(sound, std::move(soundTrack)));
    restartSound();
    // Runs even without a clip, so that `update` is called and can report completion.
    runFrom(0);
}

void EngineVideoPlayer::setLooping(bool enabled) {
    loops = enabled;
    if (clip) clip->setLooping(enabled);
}

// Does nothing unless playing, so the background notice and `onExit` may both call it.
void EngineVideoPlayer::pause() {
    if (state != State::Playing) return;
    // Must come before the state changes, since `elapsed` adds the clock's part only while
    // playing.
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

// Started at clip time 2 when the clock showed 100, the clip is at 2 + (103.5 - 100) = 5.5 when
// the clock shows 103.5. When not playing, the stored time stands still.
double EngineVideoPlayer::elapsed() const {
    return isPlaying() ? clipSeconds + (Clock::get().steadySeconds() - clockSeconds) : clipSeconds;
}

void EngineVideoPlayer::runFrom(double seconds) {
    state = State::Playing;
    clipSeconds = seconds;
    clockSeconds = Clock::get().steadySeconds();
    scheduleUpdate();
}

// Leaves `soundId` invalid when there is no clip or no sound track; the picture then plays in
// silence.
void EngineVideoPlayer::restartSound() {
    EngineAudio::stop(std::exchange(soundId, EngineAudio::kInvalidId));
    if (clip && sound) soundId = AudioMixer::get().start({.name = fileName, .source = sound, .belongsToVideo = true});
}

void EngineVideoPlayer::update(float) {
    if (clip && elapsed() < clip->getDuration()) return;
    if (!clip || !loops) return complete();

    // The new lap begins at 0, without carrying over the time past the end, so that picture and
    // sound start together. `VideoClip` notices the jump back by itself.
    restartSound();
    runFrom(0);
}

void EngineVideoPlayer::complete() {
    state = State::Idle;
    // Keeps the time at the end, so `draw` goes on showing the last picture.
    clipSeconds = clip ? clip->getDuration() : 0;
    EngineAudio::stop(soundId);
    unscheduleUpdate();

    // The listener may drop the last reference to this player, or set another listener while it
    // runs, so both the player and a copy of the function are held. It is called last, so that a
    // `play` from within it is not undone.
    const AutoManagedPtr<EngineVideoPlayer> keepAlive(this);
    if (const Listener notify = listener) notify(this, Event::Completed);
}

// Needs a clip when the proportions are kept; `draw` checks for one first. A 1920 x 1080 picture
// in a room of 800 x 600 is scaled by min(0.417, 0.556) to 800 x 450, with bars of 75 above and
// below.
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
        // One black quad over the whole rectangle, drawn first; the picture then covers its
        // middle.
        const EngineQuad bars = makeQuad(whole, EngineColor4B(EngineColor3B::BLACK, opacity));
        renderer.drawQuads({}, {&bars, 1}, world, globalZ);
    }

    EngineTexture* texture = clip->pictureAt(elapsed());
    if (!texture) return;
    EngineQuad picture = makeQuad(area, premultiply(EngineColor4B(getDisplayedColor(), opacity)));
    // Stopping half a pixel short keeps the texture's padding out of the picture's right edge.
    picture.topRight.u = picture.bottomRight.u =
        (clip->getPictureSize().width - 0.5f) / texture->getContentSize().width;
    renderer.drawQuads({.texture = texture}, {&picture, 1}, world, globalZ);
}
