#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"

class MediaStream;
struct AVFrame;
struct SwrContext;

/// The sound of a file, decoded piece by piece as it is asked for. It serves one playing sound.
class SoundStream : public SoundSource {
public:
    /// Null when the file has no sound that can be decoded.
    static std::unique_ptr<SoundStream> open(const std::string& fullPath);

    explicit SoundStream(std::unique_ptr<MediaStream> stream);
    ~SoundStream() override;

    size_t length() const override { return frameCount; }
    std::span<const StereoFrame> framesAt(size_t position) override;

private:
    struct ResamplerDeleter {
        void operator()(SwrContext* resampler) const;
    };

    void rewind();
    bool decodeNextPiece();
    bool startResampler(const AVFrame& frame);
    void resample(const AVFrame* frame);

    std::unique_ptr<MediaStream> stream;
    std::unique_ptr<SwrContext, ResamplerDeleter> resampler;
    int sourceChannels = 0;
    size_t frameCount;
    std::vector<StereoFrame> piece;
    size_t pieceStart = 0;
};
