#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

/// Decodes the sound or the picture of an .m4a or .mp4 file, frame by frame. One thread at a time may use it.
class MediaStream {
public:
    enum class Kind { Sound, Picture };

    struct Deleter {
        void operator()(AVFormatContext* container) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };
    using Frame = std::unique_ptr<AVFrame, Deleter>;

    /// Null when the file is missing, damaged or holds no stream of that kind.
    static std::unique_ptr<MediaStream> open(const std::string& fullPath, Kind kind);

    /// Null at the end, and from the place on where the file cannot be read any further.
    Frame nextFrame();
    void rewind();

    /// Seconds.
    double duration() const;
    /// Seconds from the start of the stream.
    double timeOf(const AVFrame& frame) const;

private:
    bool openContainer(const std::string& fullPath);
    bool openCodec(Kind kind);
    void feedCodec();

    std::unique_ptr<AVFormatContext, Deleter> container;
    std::unique_ptr<AVCodecContext, Deleter> codec;
    std::unique_ptr<AVPacket, Deleter> packet;
    int streamIndex = -1;
};
