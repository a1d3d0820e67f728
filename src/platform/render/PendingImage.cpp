#include "platform/render/PendingImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <span>
#include <vector>

#include "platform/base/EngineHooks.h"
#include "platform/files/FileAccess.h"
#include "platform/render/backend/GlCapabilities.h"
#include "platform/render/backend/ImageCodecs.h"

namespace {

/// Enough for the headers that come before the pixels in the pictures of a game; a larger one is read whole.
constexpr off_t kHeadLength = 16 * 1024;
/// Enough for the marker at a picture's end, which tells a file cut short.
constexpr off_t kTailLength = 16;
/// A band of rows that a worker encodes before it looks whether the picture is wanted at once: a few milliseconds
/// of work, and a whole number of rows of blocks.
constexpr int kRowsInABand = 16;

struct FilePart {
    std::string bytes;
    bool isWhole = false;
};

/// Reads `bytes` at `offset`; false when the file is shorter or can't be read.
bool readAt(int file, std::span<char> bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t count = pread(file, bytes.data(), bytes.size(), offset);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes = bytes.subspan(size_t(count));
        offset += count;
    }
    return true;
}

/// The file's beginning and its last bytes, side by side, or the whole of a small file. Nothing when it can't be
/// read or is no regular file.
std::optional<FilePart> readHeadAndTail(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status = {};
    std::optional<FilePart> part;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        const off_t length = status.st_size;
        const bool isWhole = length <= kHeadLength + kTailLength;
        std::string bytes(size_t(isWhole ? length : kHeadLength + kTailLength), '\0');
        const std::span<char> all(bytes);
        const bool read = isWhole ? readAt(file, all, 0)
                                  : readAt(file, all.first(kHeadLength), 0) &&
                                        readAt(file, all.subspan(kHeadLength), length - kTailLength);
        if (read) part = FilePart{std::move(bytes), isWhole};
    }
    ::close(file);
    return part;
}

std::optional<std::pair<int, int>> measure(const std::string& bytes) {
    return measureImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

/// Hands pictures to the workers in the order they were asked for, while what is decoded and not yet let go of stays
/// within the bound. Any thread.
class DecodingTurns {
public:
    static DecodingTurns& get() {
        // Never destroyed: turns may be given back while statics are.
        static auto* const instance = new DecodingTurns;
        return *instance;
    }

    void queue(const std::shared_ptr<PendingImage>& image) {
        {
            const std::scoped_lock lock(mutex);
            waiting.emplace_back(image, image->bytes);
        }
        startWhatFits();
    }

    /// Counts `bytes` at once, whatever the bound: for a picture that is wanted now.
    std::shared_ptr<const void> take(std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex);
            decoded += bytes;
        }
        return {nullptr, [this, bytes](const void*) { giveBack(bytes); }};
    }

    std::size_t bytesDecoded() {
        const std::scoped_lock lock(mutex);
        return decoded;
    }

    std::size_t waitingForTurn() {
        const std::scoped_lock lock(mutex);
        return std::size_t(std::ranges::count_if(waiting, [](const auto& entry) { return !entry.first.expired(); }));
    }

private:
    void giveBack(std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex);
            decoded -= bytes;
        }
        startWhatFits();
    }

    void startWhatFits() {
        std::vector<std::shared_ptr<PendingImage>> starting;
        {
            const std::scoped_lock lock(mutex);
            while (!waiting.empty()) {
                const auto& [next, bytes] = waiting.front();
                if (decoded > 0 && decoded + bytes > PendingImage::kMostBytesDecoded) break;
                // One that is dropped, or already decoded by whoever wanted it, needs no turn.
                if (std::shared_ptr<PendingImage> image = next.lock()) {
                    decoded += bytes;
                    starting.push_back(std::move(image));
                }
                waiting.pop_front();
            }
        }
        for (std::shared_ptr<PendingImage>& image : starting) {
            std::shared_ptr<const void> turn{nullptr, [this, bytes = image->bytes](const void*) { giveBack(bytes); }};
            if (!image->giveTurn(std::move(turn))) continue;
            EngineHooks::get().runInBackground([image = std::move(image)] { image->decodeUnlessBegun(true); });
        }
    }

    std::mutex mutex;
    std::size_t decoded = 0;
    std::deque<std::pair<std::weak_ptr<PendingImage>, std::size_t>> waiting;
};

PendingImage::PendingImage(std::string encoded, bool premultiplied, std::size_t bytes, bool asBlocks, bool onlyIfOpaque)
    : encoded(std::move(encoded)),
      premultiplied(premultiplied),
      bytes(bytes),
      asBlocks(asBlocks),
      onlyIfOpaque(onlyIfOpaque) {}

std::optional<PendingImage::Opened> PendingImage::open(const std::string& path, bool premultiplied, bool largeAsBlocks,
                                                       bool onlyIfOpaque) {
    std::optional<FilePart> part = readHeadAndTail(path);
    if (!part) return std::nullopt;
    std::optional<std::pair<int, int>> size = measure(part->bytes);
    if (!size && !part->isWhole) {
        // Headers longer than the part read, or damage: the whole file tells which.
        std::optional<std::string> whole = readWholeFile(path);
        if (!whole) return std::nullopt;
        part = FilePart{std::move(*whole), true};
        size = measure(part->bytes);
    }
    if (!size) return std::nullopt;

    const std::size_t bytes = std::size_t(size->first) * std::size_t(size->second) * EngineImage::kBytesPerPixel;
    const bool asBlocks = largeAsBlocks && bytes >= kSmallestBytesAsBlocks && GlCapabilities::keepsBlockTextures();
    auto pending = std::make_shared<PendingImage>(part->isWhole ? std::move(part->bytes) : std::string(), premultiplied,
                                                  bytes, asBlocks, onlyIfOpaque);
    if (!part->isWhole) pending->path = path;
    DecodingTurns::get().queue(pending);
    return Opened{size->first, size->second, std::move(pending), asBlocks && !onlyIfOpaque};
}

bool PendingImage::isReady() {
    const std::scoped_lock lock(mutex);
    return stage == Stage::Ready;
}

std::optional<PendingImage::Picture> PendingImage::take() {
    wanted.store(true, std::memory_order_relaxed);
    decodeUnlessBegun(false);
    std::unique_lock lock(mutex);
    ready.wait(lock, [this] { return stage == Stage::Ready; });
    return std::move(picture);
}

std::size_t PendingImage::bytesDecoded() {
    return DecodingTurns::get().bytesDecoded();
}

std::size_t PendingImage::waitingForTurn() {
    return DecodingTurns::get().waitingForTurn();
}

bool PendingImage::giveTurn(std::shared_ptr<const void> given) {
    const std::scoped_lock lock(mutex);
    if (stage != Stage::Waiting) return false;
    turn = std::move(given);
    return true;
}

bool PendingImage::begin() {
    const std::scoped_lock lock(mutex);
    if (stage != Stage::Waiting) return false;
    stage = Stage::Decoding;
    return true;
}

std::optional<PendingImage::Blocks> PendingImage::encodeUnlessWanted(const EngineImage& pixels,
                                                                     BlockFormat format) const {
    Blocks blocks{format, pixels.getWidth(), pixels.getHeight(), {}};
    blocks.bytes.reserve(blockBytes(format, blocks.width, blocks.height));
    const size_t rowBytes = size_t(blocks.width) * EngineImage::kBytesPerPixel;
    EngineImage band(blocks.width, kRowsInABand);
    for (int top = 0; top < blocks.height; top += kRowsInABand) {
        if (wanted.load(std::memory_order_relaxed)) return std::nullopt;
        const int rows = std::min(kRowsInABand, blocks.height - top);
        if (rows < kRowsInABand) band = EngineImage(blocks.width, rows);
        const auto from = pixels.getBytes().subspan(size_t(top) * rowBytes, size_t(rows) * rowBytes);
        std::ranges::copy(from, band.getBytes().begin());
        const std::vector<uint8_t> encoded = encodeBlocks(band, format);
        blocks.bytes.insert(blocks.bytes.end(), encoded.begin(), encoded.end());
    }
    return blocks;
}

void PendingImage::decodeUnlessBegun(bool onWorker) {
    if (!begin()) return;
    std::shared_ptr<const void> counted;
    {
        const std::scoped_lock lock(mutex);
        counted = std::move(turn);
    }
    // Wanted before its turn came: it counts from now on.
    if (!counted && bytes > 0) counted = DecodingTurns::get().take(bytes);

    if (!path.empty()) encoded = readWholeFile(path).value_or(std::string());
    std::optional<EngineImage> decoded =
        EngineImage::decode({reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size()});
    std::optional<Picture> result;
    if (decoded) {
        if (premultiplied) {
            decoded->premultiplyAlpha();
        } else {
            decoded->bleedColorOutward();
        }
        result.emplace();
        result->opaque = decoded->isOpaque();
        const BlockFormat format = result->opaque ? BlockFormat::Opaque : BlockFormat::WithAlpha;
        if (asBlocks && onWorker && (result->opaque || !onlyIfOpaque))
            result->blocks = encodeUnlessWanted(*decoded, format);
        if (result->blocks) {
            // Only the blocks wait for their upload now: the pixels go first, and then the bound counts the blocks.
            std::shared_ptr<const void> blocksCounted = DecodingTurns::get().take(result->blocks->bytes.size());
            decoded.reset();
            counted = std::move(blocksCounted);
        } else {
            result->pixels = std::move(*decoded);
        }
        result->turn = std::move(counted);
    }
    {
        const std::scoped_lock lock(mutex);
        picture = std::move(result);
        encoded = std::string();
        stage = Stage::Ready;
    }
    ready.notify_all();
}
