/// A sound as it is downloaded, an .m4a file: opened as the game opens one to play it, so that a short one is decoded
/// whole, and played for its first seconds, twice, as a loop plays it.

#include <algorithm>
#include <memory>

#include "FuzzSupport.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundSource.h"

namespace {

/// Long enough to reach past a clip, short enough that a stream that claims hours is not played through.
constexpr std::size_t kPlayedFrames = 4 * StereoFrame::kSampleRate;
constexpr int kPlays = 2;

void play(SoundSource& sound) {
    const std::size_t end = std::min(sound.length(), kPlayedFrames);
    for (std::size_t position = 0; position < end;) {
        const std::span<const StereoFrame> frames = sound.framesAt(position);
        expect(!frames.empty(), "a sound gives frames up to its end");
        expect(frames.size() <= sound.length() - position, "a sound gives no frames beyond its end");
        position += frames.size();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SoundLibrary sounds;
    const std::shared_ptr<SoundSource> sound = sounds.open(writeInput(textOf(data, size), "sound.m4a"));
    if (!sound) return 0;
    expect(sound->length() > 0, "a sound that opens lasts");
    for (int time = 0; time < kPlays; ++time) play(*sound);
    return 0;
}
