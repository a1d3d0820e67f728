#pragma once

#include <cstddef>
#include <span>

/// One moment of sound. Everything is mixed as such frames, `kSampleRate` of them a second.
struct StereoFrame {
    static constexpr int kSampleRate = 48000;

    float left = 0;
    float right = 0;
};

/// Where a playing sound takes its frames from. Once it plays, it is used under the mixer's lock only.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// In frames; never 0.
    virtual size_t length() const = 0;
    /// Frames from `position` on, which lies before the end: at least one, valid until the next call.
    virtual std::span<const StereoFrame> framesAt(size_t position) = 0;
};
