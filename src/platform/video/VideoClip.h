#pragma once

#include <memory>
#include <optional>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"
#include "platform/video/VideoDecoder.h"

class EngineTexture;

/// The pictures of a video file as time moves on. A worker decodes them ahead; the GL thread uploads the next one a
/// few rows a frame into a second texture, and shows it whole once it is due. GL thread only.
class VideoClip {
public:
    explicit VideoClip(std::shared_ptr<VideoDecoder> decoder);
    ~VideoClip();

    /// Seconds.
    double getDuration() const { return decoder->getDuration(); }
    /// The picture fills this much of the texture, from its top left corner.
    EngineSize getPictureSize() const {
        return {static_cast<float>(decoder->getWidth()), static_cast<float>(decoder->getHeight())};
    }
    void setLooping(bool enabled) { decoder->setLooping(enabled); }
    /// The texture, showing the picture that is due at that time, or null before the first. An earlier time than the
    /// last starts a new lap.
    EngineTexture* pictureAt(double seconds);

private:
    void startLap();
    void showDuePictures(double seconds);
    void uploadAhead(double seconds);
    EngineTexture& fillingTexture();
    void uploadRows(EngineTexture& texture, int rows);
    void dropIncoming();

    std::shared_ptr<VideoDecoder> decoder;
    AutoManagedPtr<EngineTexture> shown;
    /// Receives the next picture while `shown` is on the screen.
    AutoManagedPtr<EngineTexture> filling;
    std::optional<VideoDecoder::Picture> incoming;
    int uploadedRows = 0;
    int lap = 0;
    double shownTime = 0;
    std::optional<double> lastSeconds;
};
