/*
 * Decodes a file's pictures ahead into a short queue that the GL thread empties. The mutex guards
 * what both threads touch: `ready`, `spareBuffers`, `wanted`, `loops`, `ended` and `job`. The
 * stream, `upcoming`, `decodingLap` and the converter have no lock; they belong to whoever set
 * `job` to `Running`, either a worker in `decodeUnlessBegun` or the GL thread in `catchUp`. Pixel
 * buffers travel from `takeBuffer` through `ready` to the clip and come back by `recycle`.
 */
#include "platform/video/VideoDecoder.h"

#include <array>
#include <utility>

#include "platform/audio/MediaLibraries.h"
#include "platform/base/EngineHooks.h"
#include "platform/render/EngineImage.h"

namespace {

/// Whatever holds a stream, a frame or a context of the libraries has found them loaded.
const MediaLibraries& media() {
    return *MediaLibraries::get();
}

constexpr int kMaxPictureSide = 4096;
constexpr int kRowAlignment = 16;
/// Pictures converted ahead of the one that the GL thread is uploading. One is enough for any clip slower than the
/// frames; more would only hold memory.
constexpr size_t kPicturesAhead = 1;

// Passes on the frame's own colour matrix and range, as wrong ones would shift the colours. The
// output is full range; contrast and saturation are 16.16 fixed point, so 1 << 16 means 1.0.
void useColorsOf(const AVFrame& frame, SwsContext* converter) {
    constexpr int kUnchanged = 1 << 16;
    const int* coefficients = media().sws_getCoefficients(frame.colorspace);
    const bool hasFullRange = frame.color_range == AVCOL_RANGE_JPEG;
    media().sws_setColorspaceDetails(converter, coefficients, hasFullRange, coefficients, true, 0, kUnchanged,
                                     kUnchanged);
}

}  // namespace

void VideoDecoder::ConverterDeleter::operator()(SwsContext* converter) const {
    media().sws_freeContext(converter);
}

// Null when the file has no picture stream or no first frame, when a side is over the limit, or
// when no picture could be converted.
std::shared_ptr<VideoDecoder> VideoDecoder::open(const std::string& fullPath) {
    auto stream = MediaStream::open(fullPath, MediaStream::Kind::Picture);
    MediaStream::Frame first = stream ? stream->nextFrame() : nullptr;
    if (!first || first->width > kMaxPictureSide || first->height > kMaxPictureSide) return nullptr;

    auto decoder = std::make_shared<VideoDecoder>(std::move(stream), std::move(first));
    // No other thread knows the decoder yet, so `fill` may run without claiming `job`.
    decoder->fill();
    if (decoder->ready.empty()) return nullptr;
    return decoder;
}

// The later members are read from `stream` and `upcoming`, not from the parameters, which have
// been moved from; those two must therefore be declared first. A width of 1000 is padded to 1015 /
// 16 * 16 = 1008.
VideoDecoder::VideoDecoder(std::unique_ptr<MediaStream> media, MediaStream::Frame firstFrame)
    : stream(std::move(media)),
      upcoming(std::move(firstFrame)),
      duration(stream->duration()),
      width(upcoming->width),
      height(upcoming->height),
      paddedWidth((width + kRowAlignment - 1) / kRowAlignment * kRowAlignment) {}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::setLooping(bool enabled) {
    const std::scoped_lock lock(mutex);
    loops = enabled;
}

void VideoDecoder::want(int lap, double seconds) {
    const std::scoped_lock lock(mutex);
    wanted = {lap, seconds};
}

// Pictures left from earlier laps are discarded and their buffers kept. One from a later lap,
// decoded ahead of the loop, stays in the queue until the clip gets there.
std::optional<VideoDecoder::Picture> VideoDecoder::takeNext(int lap) {
    const std::scoped_lock lock(mutex);
    while (!ready.empty() && ready.front().lap < lap) {
        spareBuffers.push_back(std::move(ready.front().rgba));
        ready.pop_front();
    }
    if (ready.empty() || ready.front().lap != lap) return std::nullopt;
    Picture next = std::move(ready.front());
    ready.pop_front();
    return next;
}

bool VideoDecoder::isNextDue(int lap, double seconds) {
    const std::scoped_lock lock(mutex);
    return !ready.empty() && ready.front().lap == lap && ready.front().time <= seconds;
}

// Decodes on the calling thread. False means that a worker is at it already or that nothing more
// is needed. After true, either a picture is in the queue or the stream has ended, so a caller
// that tries again does not go round forever.
bool VideoDecoder::catchUp() {
    {
        // A job that has not begun may never run: the clearing of the workers drops it.
        const std::scoped_lock lock(mutex);
        if (job == Job::Running || !needsMore()) return false;
        // Also takes over a job that is posted but not begun; that job finds the state changed and
        // leaves.
        job = Job::Running;
    }
    // `fill` locks the mutex itself, so it must be called without the lock.
    fill();
    const std::scoped_lock lock(mutex);
    job = Job::None;
    return true;
}

void VideoDecoder::recycle(std::vector<uint8_t> rgba) {
    const std::scoped_lock lock(mutex);
    if (!rgba.empty()) spareBuffers.push_back(std::move(rgba));
}

void VideoDecoder::decodeAhead() {
    {
        const std::scoped_lock lock(mutex);
        if (job != Job::None || !needsMore()) return;
        job = Job::Posted;
    }
    // The job shares ownership, so the decoder lives until the job is done or dropped.
    EngineHooks::get().runInBackground([self = shared_from_this()] { self->decodeUnlessBegun(); });
}

void VideoDecoder::release(std::shared_ptr<VideoDecoder> decoder) {
    if (!decoder) return;
    // Keeps the closing of the stream off the GL thread. If a decoding job still holds the
    // decoder, the last of the two to let go closes it.
    EngineHooks::get().runInBackground([decoder = std::move(decoder)]() mutable { decoder.reset(); });
}

// Call with the mutex held. Laps count before times: with lap 1 at 0.2 wanted, lap 0 at 9.9 is due
// and lap 1 at 0.3 is not.
bool VideoDecoder::isDue(int lap, double time) const {
    return lap < wanted.lap || (lap == wanted.lap && time <= wanted.seconds);
}

// Call with the mutex held. A full queue still needs more when its newest picture is already due,
// because then the decoder has fallen behind.
bool VideoDecoder::needsMore() const {
    return !ended && (ready.size() < kPicturesAhead || isDue(ready.back().lap, ready.back().time));
}

void VideoDecoder::decodeUnlessBegun() {
    {
        const std::scoped_lock lock(mutex);
        // `catchUp` may have done the work in the meantime.
        if (job != Job::Posted) return;
        job = Job::Running;
    }
    fill();
    const std::scoped_lock lock(mutex);
    job = Job::None;
}

// Decodes until the queue suffices or the stream ends. The lock is taken just for the shared
// members, so the GL thread need not wait while a frame is decoded or converted.
void VideoDecoder::fill() {
    for (;;) {
        bool startsAgain = false;
        Wanted target;
        {
            const std::scoped_lock lock(mutex);
            if (!needsMore()) return;
            if (!upcoming && !loops) {
                ended = true;
                return;
            }
            startsAgain = !upcoming;
            // A copy, since the GL thread may move `wanted` on while this round decodes.
            target = wanted;
        }
        if (startsAgain) {
            stream->rewind();
            ++decodingLap;
            upcoming = stream->nextFrame();
            // A stream that gives no frame even after rewinding ends here; otherwise the loop
            // would rewind without end.
            if (!upcoming) {
                const std::scoped_lock lock(mutex);
                ended = true;
                return;
            }
        }
        // Stays one frame ahead, because the time of the following frame decides whether this one
        // is skipped. With 1.00 wanted and frames at 0.96, 0.99 and 1.03, the first is passed over
        // and the second converted.
        const MediaStream::Frame frame = std::exchange(upcoming, stream->nextFrame());
        // A picture that the next one replaces before it is seen is not worth converting.
        const bool isPassedOver = decodingLap < target.lap || (decodingLap == target.lap && upcoming &&
                                                               stream->timeOf(*upcoming) <= target.seconds);
        if (isPassedOver) continue;

        std::optional<Picture> picture = convert(*frame, decodingLap);
        const std::scoped_lock lock(mutex);
        // A frame that could not be converted is left out, and the loop goes on to the next.
        if (picture) ready.push_back(std::move(*picture));
    }
}

std::optional<VideoDecoder::Picture> VideoDecoder::convert(const AVFrame& frame, int lap) {
    const SwsContext* before = converter.get();
    // The call takes over the old context and returns it if it still fits, or else frees it and
    // makes another, hence `release`. The output size stays that of the first frame, even if a
    // later frame differs.
    converter.reset(media().sws_getCachedContext(converter.release(), frame.width, frame.height,
                                                 static_cast<AVPixelFormat>(frame.format), width, height,
                                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter) return std::nullopt;
    if (converter.get() != before) useColorsOf(frame, converter.get());

    Picture picture{.lap = lap, .time = stream->timeOf(frame), .rgba = takeBuffer()};
    // RGBA is packed into one plane, so the other pointers and strides stay zero. The stride
    // counts the padded width: 1008 pixels of 4 bytes are 4032 bytes.
    const std::array<uint8_t*, AV_NUM_DATA_POINTERS> planes{picture.rgba.data()};
    const std::array<int, AV_NUM_DATA_POINTERS> strides{paddedWidth * static_cast<int>(EngineImage::kBytesPerPixel)};
    media().sws_scale(converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    return picture;
}

std::vector<uint8_t> VideoDecoder::takeBuffer() {
    std::vector<uint8_t> buffer;
    {
        const std::scoped_lock lock(mutex);
        if (!spareBuffers.empty()) {
            buffer = std::move(spareBuffers.back());
            spareBuffers.pop_back();
        }
    }
    // Done outside the lock. A recycled buffer already has this size, so just a new one is
    // allocated and cleared.
    buffer.resize(static_cast<size_t>(paddedWidth) * height * EngineImage::kBytesPerPixel);
    return buffer;
}
