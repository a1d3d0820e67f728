#include "platform/video/VideoClip.h"

#include <array>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "platform/render/EngineTexture.h"

namespace {

constexpr int kMaxPictureSide = 4096;
/// The colour converter writes whole blocks of pixels, so rows are padded to a multiple of this.
constexpr int kRowAlignment = 16;

void useColorsOf(const AVFrame& frame, SwsContext* converter) {
    constexpr int kUnchanged = 1 << 16;
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    const bool hasFullRange = frame.color_range == AVCOL_RANGE_JPEG;
    sws_setColorspaceDetails(converter, coefficients, hasFullRange, coefficients, true, 0, kUnchanged, kUnchanged);
}

}  // namespace

void VideoClip::ConverterDeleter::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

std::unique_ptr<VideoClip> VideoClip::open(const std::string& fullPath) {
    auto stream = MediaStream::open(fullPath, MediaStream::Kind::Picture);
    MediaStream::Frame first = stream ? stream->nextFrame() : nullptr;
    if (!first || first->width > kMaxPictureSide || first->height > kMaxPictureSide) return nullptr;
    return std::make_unique<VideoClip>(std::move(stream), std::move(first));
}

VideoClip::VideoClip(std::unique_ptr<MediaStream> media, MediaStream::Frame firstFrame)
    : stream(std::move(media)), upcoming(std::move(firstFrame)), width(upcoming->width), height(upcoming->height) {
    const int paddedWidth = (width + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    texture = EngineTexture::createBlank(paddedWidth, height);
    rgba.resize(static_cast<size_t>(paddedWidth) * height * EngineImage::kBytesPerPixel);
}

EngineTexture* VideoClip::pictureAt(double seconds) {
    if (seconds < shownTime) {
        stream->rewind();
        upcoming = stream->nextFrame();
        shownTime = 0;
    }

    MediaStream::Frame due;
    while (upcoming && stream->timeOf(*upcoming) <= seconds) due = std::exchange(upcoming, stream->nextFrame());
    if (due) {
        shownTime = stream->timeOf(*due);
        show(*due);
    }
    return texture;
}

void VideoClip::show(const AVFrame& frame) {
    const SwsContext* before = converter.get();
    converter.reset(sws_getCachedContext(converter.release(), frame.width, frame.height,
                                         static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter) return;
    if (converter.get() != before) useColorsOf(frame, converter.get());

    const int paddedWidth = texture->getPixelsWide();
    const std::array<uint8_t*, AV_NUM_DATA_POINTERS> planes{rgba.data()};
    const std::array<int, AV_NUM_DATA_POINTERS> strides{paddedWidth * static_cast<int>(EngineImage::kBytesPerPixel)};
    sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    texture->updatePixels({0, 0, paddedWidth, height}, rgba);
}
