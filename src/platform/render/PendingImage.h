#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/render/EngineImage.h"

/// A picture file being decoded, and readied for drawing, on a worker, so that the GL thread only uploads it.
/// Whichever thread asks first decodes it: a job that never runs costs a wait, never a lost picture. Any thread.
class PendingImage {
public:
    /// `premultiplied` multiplies the colours by their alpha; otherwise colour is bled into the transparent pixels.
    PendingImage(std::string encoded, bool premultiplied);

    /// Hands the decoding to a worker through the engine's hooks.
    static std::shared_ptr<PendingImage> start(std::string encoded, bool premultiplied);

    /// Blocks until the picture is ready; nothing for one that proves damaged. Once only.
    std::optional<EngineImage> take();

private:
    enum class Stage { Waiting, Decoding, Ready };

    void decodeUnlessBegun();
    /// False when another thread has begun already.
    bool begin();

    std::mutex mutex;
    std::condition_variable ready;
    Stage stage = Stage::Waiting;
    std::string encoded;
    bool premultiplied;
    std::optional<EngineImage> image;
};
