#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/render/EngineImage.h"

/// A picture file being read, decoded and readied for drawing on a worker, so that the GL thread only uploads it.
/// Whichever thread asks first decodes it: a job that never runs costs a wait, never a lost picture. What is decoded
/// and not yet uploaded stays within a bound: further pictures wait for their turn on the workers, in the order they
/// were asked for, while one that is wanted at once is decoded by whoever wants it. Any thread.
class PendingImage {
public:
    /// Decoded pixels, and whether every one of them is opaque, which the worker finds out while it is at them.
    struct Picture {
        EngineImage pixels;
        bool opaque = false;
        /// Counts the pixels against the bound until it goes: let go of it once they are uploaded or dropped.
        std::shared_ptr<const void> turn;
    };

    /// The decoded pixels that may wait for their upload at once, unless a single picture is larger.
    static constexpr std::size_t kMostBytesDecoded = std::size_t{64} << 20;

    /// A picture file of a known size handed to a worker.
    struct Opened {
        int width = 0;
        int height = 0;
        std::shared_ptr<PendingImage> pixels;
    };

    /// `premultiplied` multiplies the colours by their alpha; otherwise colour is bled into the transparent pixels.
    /// `bytes` is what the decoded pixels will take, if known.
    PendingImage(std::string encoded, bool premultiplied, std::size_t bytes = 0);

    /// Hands the decoding to a worker through the engine's hooks.
    static std::shared_ptr<PendingImage> start(std::string encoded, bool premultiplied);

    /// Reads only as much of the file as its size needs, and leaves the rest of the reading to the worker too.
    /// Nothing for a missing file, one cut short or one whose header is damaged. A file that changes meanwhile
    /// shows as damaged.
    static std::optional<Opened> open(const std::string& path, bool premultiplied);

    /// Whether `take` would give the picture at once.
    bool isReady();

    /// Blocks until the picture is ready; nothing for one that proves damaged. Once only.
    std::optional<Picture> take();

    /// The bytes of decoded pixels that count against the bound now, and the pictures waiting for their turn.
    static std::size_t bytesDecoded();
    static std::size_t waitingForTurn();

private:
    enum class Stage { Waiting, Decoding, Ready };
    friend class DecodingTurns;

    void decodeUnlessBegun();
    /// False when another thread has begun already.
    bool begin();
    /// False when decoding has begun already.
    bool giveTurn(std::shared_ptr<const void> given);

    std::mutex mutex;
    std::condition_variable ready;
    Stage stage = Stage::Waiting;
    /// Read by the worker when `encoded` is empty.
    std::string path;
    std::string encoded;
    bool premultiplied;
    std::size_t bytes;
    /// Given when a worker's turn came; whoever decodes takes it over.
    std::shared_ptr<const void> turn;
    std::optional<Picture> picture;
};
