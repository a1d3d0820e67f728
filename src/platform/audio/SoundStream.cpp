#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/MediaLibraries.h"
#include "platform/audio/MediaStream.h"

namespace {

/// Whatever holds a stream, a frame or a context of the libraries has found them loaded.
const MediaLibraries& media() {
    return *MediaLibraries::get();
}

constexpr size_t kSilentPieceLength = 1024;

}  // namespace

void SoundStream::ResamplerDeleter::operator()(SwrContext* resampler) const {
    media().swr_free(&resampler);
}

std::unique_ptr<SoundStream> SoundStream::open(const std::string& fullPath) {
    auto media = MediaStream::open(fullPath, MediaStream::Kind::Sound);
    if (!media) return nullptr;
    auto sound = std::make_unique<SoundStream>(std::move(media));
    if (sound->frameCount == 0 || !sound->decodeNextPiece()) return nullptr;
    return sound;
}

SoundStream::SoundStream(std::unique_ptr<MediaStream> media)
    : stream(std::move(media)),
      frameCount(static_cast<size_t>(std::llround(stream->duration() * StereoFrame::kSampleRate))) {}

SoundStream::~SoundStream() = default;

std::span<const StereoFrame> SoundStream::framesAt(size_t position) {
    if (position < pieceStart) rewind();
    while (position >= pieceStart + piece.size()) {
        // A file that ends early is filled up with silence, so that a sound always lasts as long as it said.
        if (!decodeNextPiece()) piece.assign(kSilentPieceLength, {});
    }
    // The encoder pads the last piece; leaving the padding out closes the gap in a loop.
    const size_t end = std::min(pieceStart + piece.size(), frameCount);
    return std::span(piece).subspan(position - pieceStart, end - position);
}

void SoundStream::rewind() {
    stream->rewind();
    resampler.reset();
    piece.clear();
    pieceStart = 0;
}

bool SoundStream::decodeNextPiece() {
    pieceStart += piece.size();
    piece.clear();
    while (piece.empty()) {
        const MediaStream::Frame frame = stream->nextFrame();
        if (!frame) {
            if (resampler) resample(nullptr);
            resampler.reset();
            break;
        }
        const bool needsResampler = !resampler || frame->ch_layout.nb_channels != sourceChannels;
        if (needsResampler && !startResampler(*frame)) break;
        resample(frame.get());
    }
    return !piece.empty();
}

bool SoundStream::startResampler(const AVFrame& frame) {
    AVChannelLayout stereo;
    AVChannelLayout source;
    sourceChannels = frame.ch_layout.nb_channels;
    media().av_channel_layout_default(&stereo, 2);
    media().av_channel_layout_default(&source, sourceChannels);

    SwrContext* made = nullptr;
    media().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, StereoFrame::kSampleRate, &source,
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    resampler.reset(made);

    // Left to itself the library would play a mono file 3 dB softer.
    constexpr std::array kMonoOnBothSides{1.0, 1.0};
    if (made && sourceChannels == 1) media().swr_set_matrix(made, kMonoOnBothSides.data(), 1);
    if (made && media().swr_init(made) < 0) resampler.reset();
    return resampler != nullptr;
}

/// With no frame it gives out what the resampler still holds.
void SoundStream::resample(const AVFrame* frame) {
    const int inputLength = frame ? frame->nb_samples : 0;
    const auto** input = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;

    const int room = std::max(media().swr_get_out_samples(resampler.get(), inputLength), 1);
    piece.resize(static_cast<size_t>(room));
    auto* output = reinterpret_cast<uint8_t*>(piece.data());
    piece.resize(
        static_cast<size_t>(std::max(media().swr_convert(resampler.get(), &output, room, input, inputLength), 0)));
}
