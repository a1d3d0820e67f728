#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/EngineImage.h"
#include "platform/render/backend/BlockCodec.h"

/// A picture file being read, decoded and readied for drawing on a worker, so that the GL thread only uploads it.
/// Whichever thread asks first decodes it: a job that never runs costs a wait, never a lost picture. What is decoded
/// and not yet uploaded stays within a bound: further pictures wait for their turn on the workers, in the order they
/// were asked for, while one that is wanted at once is decoded by whoever wants it. A picture may be asked for as
/// blocks of GL's compressed formats, which a worker encodes; one that is wanted at once stays pixels, whether the GL
/// thread decodes it or a worker has begun encoding it, as waiting for the encoding would cost that thread far more
/// than uploading the pixels. Any thread.
class PendingImage {
public:
    /// A picture in one of GL's block formats: the opaque one when every pixel is opaque.
    struct Blocks {
        BlockFormat format = BlockFormat::WithAlpha;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> bytes;
    };

    /// Decoded pixels, or their blocks, and whether every pixel is opaque, which the worker finds out while it is at
    /// them.
    struct Picture {
        Picture() : pixels(0, 0) {}

        /// Empty when the picture came as blocks.
        EngineImage pixels;
        std::optional<Blocks> blocks;
        bool opaque = false;
        /// Counts the pixels, or only the blocks once the pixels are encoded, against the bound until it goes: let go
        /// of it once they are uploaded or dropped.
        std::shared_ptr<const void> turn;
    };

    /// The decoded pixels that may wait for their upload at once, unless a single picture is larger.
    static constexpr std::size_t kMostBytesDecoded = std::size_t{64} << 20;

    /// A smaller picture stays pixels: its blocks would save little, and cost a worker all the same.
    static constexpr std::size_t kSmallestBytesAsBlocks = std::size_t{256} << 10;

    /// A picture file of a known size handed to a worker.
    struct Opened {
        int width = 0;
        int height = 0;
        std::shared_ptr<PendingImage> pixels;
        /// Whether its pixels were asked for as blocks.
        bool asBlocks = false;
    };

    /// `premultiplied` multiplies the colours by their alpha; otherwise colour is bled into the transparent pixels.
    /// `bytes` is what the decoded pixels will take, if known. `asBlocks` has a worker encode them, after that; with
    /// `onlyIfOpaque`, only when every pixel is opaque.
    PendingImage(std::string encoded, bool premultiplied, std::size_t bytes = 0, bool asBlocks = false,
                 bool onlyIfOpaque = false);

    /// Reads only as much of the file as its size needs, and leaves the rest of the reading to the worker too.
    /// Nothing for a missing file, one cut short or one whose header is damaged. A file that changes meanwhile
    /// shows as damaged. `largeAsBlocks` asks for the picture as blocks if it is large and GL keeps them, and
    /// `onlyIfOpaque` only if every pixel is opaque too, which is known once it is decoded: `Opened::asBlocks` is false
    /// for such a picture until then.
    static std::optional<Opened> open(const std::string& path, bool premultiplied, bool largeAsBlocks = false,
                                      bool onlyIfOpaque = false);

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

    /// Only a worker encodes blocks.
    void decodeUnlessBegun(bool onWorker);
    /// The picture's blocks, a band of rows at a time; nothing once the picture is wanted at once, so that whoever
    /// wants it waits for a band rather than for all of them, and takes the pixels.
    std::optional<Blocks> encodeUnlessWanted(const EngineImage& pixels, BlockFormat format) const;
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
    bool asBlocks;
    bool onlyIfOpaque;
    /// Given when a worker's turn came; whoever decodes takes it over.
    std::shared_ptr<const void> turn;
    std::optional<Picture> picture;
    /// Set by whoever waits for the picture.
    std::atomic<bool> wanted{false};
};
