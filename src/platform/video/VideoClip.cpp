/*
 * Turns the decoder's pictures into textures as the clip's time advances. `incoming` is the
 * picture being uploaded into `filling`, `uploadedRows` says how far that has come, and a swap
 * with `shown` puts it on screen when due. A time before that of the shown picture starts a new
 * lap, whose number tells the decoder which pictures are stale.
 */
#include "platform/video/VideoClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/EngineTexture.h"

namespace {

/// Until two frames have shown how far apart they lie.
constexpr double kAssumedFrameSeconds = 1.0 / 60;

}  // namespace

VideoClip::VideoClip(std::shared_ptr<VideoDecoder> clipDecoder) : decoder(std::move(clipDecoder)) {}

VideoClip::~VideoClip() {
    VideoDecoder::release(std::move(decoder));
}

EngineTexture* VideoClip::pictureAt(double seconds) {
    if (seconds < shownTime) startLap();
    // Comes first, because the decoder judges by the wanted time what to skip and whether it must
    // decode more.
    decoder->want(lap, seconds);
    showDuePictures(seconds);
    uploadAhead(seconds);
    // Comes last, when taking a picture may have made room in the decoder's queue.
    decoder->decodeAhead();
    lastSeconds = seconds;
    return shown;
}

void VideoClip::startLap() {
    ++lap;
    dropIncoming();
    // `shown` stays, so the old lap's last picture remains until the new lap's first is due.
    shownTime = 0;
    lastSeconds.reset();
}

void VideoClip::showDuePictures(double seconds) {
    for (;;) {
        if (!incoming) incoming = decoder->takeNext(lap);
        // With nothing ready, decodes on this thread if the decoder allows it, then tries again.
        if (!incoming && decoder->catchUp()) continue;
        if (!incoming || incoming->time > seconds) return;
        // When the one after is due as well, this picture would never be seen, so the rest of its
        // upload is saved.
        if (decoder->isNextDue(lap, seconds)) {
            dropIncoming();
            continue;
        }
        uploadRows(fillingTexture(), decoder->getHeight());
        // After the first swap `filling` is null, so a second texture is created; from then on the
        // two take turns.
        std::swap(shown, filling);
        shownTime = incoming->time;
        dropIncoming();
    }
}

/// Spreads the next picture's upload over the frames that remain before it is due.
void VideoClip::uploadAhead(double seconds) {
    if (!incoming || uploadedRows >= decoder->getHeight()) return;

    const double frameSeconds = lastSeconds && seconds > *lastSeconds ? seconds - *lastSeconds : kAssumedFrameSeconds;
    // With 1080 rows left, 0.04 seconds to go and frames of 1/60 second, 2.4 rounds up to 3
    // frames, so 360 rows go up now.
    const double framesLeft = std::max(1.0, std::ceil((incoming->time - seconds) / frameSeconds));
    const int rowsLeft = decoder->getHeight() - uploadedRows;
    uploadRows(fillingTexture(), uploadedRows + static_cast<int>(std::ceil(rowsLeft / framesLeft)));
}

EngineTexture& VideoClip::fillingTexture() {
    // No pixels of its own: every row is written before it is shown, and straight to GL.
    if (!filling) filling = EngineTexture::createRenderTarget(decoder->getPaddedWidth(), decoder->getHeight());
    return *filling;
}

/// Uploads the incoming picture's rows up to `rows`.
void VideoClip::uploadRows(EngineTexture& texture, int rows) {
    rows = std::min(rows, decoder->getHeight());
    if (rows <= uploadedRows) return;
    const size_t rowBytes = static_cast<size_t>(decoder->getPaddedWidth()) * EngineImage::kBytesPerPixel;
    const std::span<const uint8_t> pixels(incoming->rgba);
    texture.updatePixels({0, uploadedRows, decoder->getPaddedWidth(), rows - uploadedRows},
                         pixels.subspan(static_cast<size_t>(uploadedRows) * rowBytes,
                                        static_cast<size_t>(rows - uploadedRows) * rowBytes));
    uploadedRows = rows;
}

void VideoClip::dropIncoming() {
    if (incoming) decoder->recycle(std::move(incoming->rgba));
    incoming.reset();
    // The next picture writes its texture again from the top row.
    uploadedRows = 0;
}
