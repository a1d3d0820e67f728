#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MediaStream.h"
#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"

class EngineTexture;
struct SwsContext;

/// The pictures of a video file, decoded as time moves on. Only those that are asked for reach the texture.
/// GL thread only.
class VideoClip {
public:
    /// Null when the file has no picture that can be decoded.
    static std::unique_ptr<VideoClip> open(const std::string& fullPath);

    VideoClip(std::unique_ptr<MediaStream> stream, MediaStream::Frame firstFrame);

    /// Seconds.
    double getDuration() const { return stream->duration(); }
    /// The picture fills this much of the texture, from its top left corner.
    EngineSize getPictureSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The texture, showing the picture that is due at that time.
    EngineTexture* pictureAt(double seconds);

private:
    struct ConverterDeleter {
        void operator()(SwsContext* converter) const;
    };

    void show(const AVFrame& frame);

    std::unique_ptr<MediaStream> stream;
    MediaStream::Frame upcoming;
    double shownTime = 0;
    int width;
    int height;
    std::unique_ptr<SwsContext, ConverterDeleter> converter;
    AutoManagedPtr<EngineTexture> texture;
    std::vector<uint8_t> rgba;
};
