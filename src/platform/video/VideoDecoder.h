#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/MediaStream.h"

struct SwsContext;

/// Decodes the pictures of a video file a little ahead of time and converts them to RGBA, on a worker, so that the
/// GL thread only uploads them. A looping clip is decoded on from its start when it ends; each pass is a lap.
/// `open` may run on any thread; the rest is for the GL thread, which hands the decoding to the engine's workers.
class VideoDecoder : public std::enable_shared_from_this<VideoDecoder> {
public:
    /// One converted picture: rows of `getPaddedWidth()` pixels.
    struct Picture {
        int lap = 0;
        double time = 0;
        std::vector<uint8_t> rgba;
    };

    /// Null when the file has no picture that can be decoded. The first picture is ready at once.
    static std::shared_ptr<VideoDecoder> open(const std::string& fullPath);

    VideoDecoder(std::unique_ptr<MediaStream> stream, MediaStream::Frame firstFrame);
    ~VideoDecoder();

    /// Seconds.
    double getDuration() const { return duration; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    /// The converter writes whole blocks of pixels, so its rows are a little wider than the picture.
    int getPaddedWidth() const { return paddedWidth; }

    /// Whether the clip starts again at its end, from when the decoding gets there.
    void setLooping(bool enabled);

    /// The time that the GL thread shows; pictures that are passed over by then are not converted.
    void want(int lap, double seconds);
    /// The next picture of that lap in order, when it is ready.
    std::optional<Picture> takeNext(int lap);
    /// Whether the picture after the ones taken is ready and due by then.
    bool isNextDue(int lap, double seconds);
    /// Decodes on this thread up to the wanted time, unless a worker is at it. False when there was nothing to do.
    bool catchUp();
    /// Gives a taken picture's memory back for the next ones.
    void recycle(std::vector<uint8_t> rgba);
    /// Keeps the worker decoding ahead.
    void decodeAhead();

    /// Frees the decoder on a worker, whose job it is to close the file.
    static void release(std::shared_ptr<VideoDecoder> decoder);

private:
    struct ConverterDeleter {
        void operator()(SwsContext* converter) const;
    };
    enum class Job { None, Posted, Running };
    struct Wanted {
        int lap = 0;
        double seconds = 0;
    };

    bool isDue(int lap, double time) const;
    /// Until a picture waits that is not due yet.
    bool needsMore() const;
    void decodeUnlessBegun();
    /// Worker side: decodes and converts until enough pictures wait.
    void fill();
    std::optional<Picture> convert(const AVFrame& frame, int lap);
    std::vector<uint8_t> takeBuffer();

    // Touched by the one decoding job only.
    std::unique_ptr<MediaStream> stream;
    MediaStream::Frame upcoming;
    std::unique_ptr<SwsContext, ConverterDeleter> converter;
    int decodingLap = 0;

    const double duration;
    const int width;
    const int height;
    const int paddedWidth;

    std::mutex mutex;
    std::deque<Picture> ready;
    std::vector<std::vector<uint8_t>> spareBuffers;
    Wanted wanted;
    Job job = Job::None;
    bool loops = false;
    bool ended = false;
};
