/*
 * Holds a picture as rows of four-byte pixels, with alpha last, and converts it to and from files.
 * Loading tries PNG and then JPEG, whatever the file is called, whereas saving goes by the name's
 * ending. The remaining methods change the pixels in place; multiplying by alpha and undoing it
 * share one loop, which passes over opaque pixels.
 */
#include "platform/render/EngineImage.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/backend/ImageCodecs.h"

namespace {

constexpr size_t kAlphaOffset = 3;
constexpr unsigned kFullAlpha = 255;

/// Replaces each colour channel of the pixels that are not opaque by `change(channel, alpha)`.
template <typename Change>
void changeTranslucentPixels(std::span<uint8_t> bytes, Change change) {
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end;
         pixel += EngineImage::kBytesPerPixel) {
        const unsigned alpha = pixel[kAlphaOffset];
        if (alpha == kFullAlpha) continue;
        // Clear pixels become all zero without calling `change`, which may therefore divide by
        // alpha.
        for (size_t i = 0; i < kAlphaOffset; ++i) pixel[i] = alpha == 0 ? 0 : change(pixel[i], alpha);
    }
}

}  // namespace

EngineImage::EngineImage(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      bytes(size_t(this->width) * size_t(this->height) * kBytesPerPixel) {}

std::optional<EngineImage> EngineImage::load(const std::string& fileName) {
    const std::optional<std::string> file = EngineFileUtils::get().readFile(fileName);
    if (!file) return std::nullopt;
    return decode({reinterpret_cast<const uint8_t*>(file->data()), file->size()});
}

std::optional<EngineImage> EngineImage::decode(std::span<const uint8_t> encoded) {
    if (auto image = decodePng(encoded)) return image;
    return decodeJpeg(encoded);
}

std::vector<uint8_t> EngineImage::encodePng() const {
    return ::encodePng(*this);
}

bool EngineImage::saveToFile(const std::string& path) const {
    const bool asJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    const std::vector<uint8_t> encoded = asJpeg ? encodeJpeg(*this) : ::encodePng(*this);
    // An empty encoding counts as failure, and then no file is written.
    return !encoded.empty() && writeFileSafely(path, {reinterpret_cast<const char*>(encoded.data()), encoded.size()});
}

std::span<uint8_t> EngineImage::getRow(int y) {
    // The row must lie within the image; `subspan` does not check it.
    return getBytes().subspan(size_t(y) * getRowLength(), getRowLength());
}

std::span<const uint8_t> EngineImage::getRow(int y) const {
    return getBytes().subspan(size_t(y) * getRowLength(), getRowLength());
}

EngineColor4B EngineImage::getPixel(int x, int y) const {
    const auto pixel = getRow(y).subspan(size_t(x) * kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void EngineImage::setPixel(int x, int y, const EngineColor4B& color) {
    const uint8_t channels[] = {color.r, color.g, color.b, color.a};
    std::ranges::copy(channels, getRow(y).subspan(size_t(x) * kBytesPerPixel).begin());
}

// Stops at the first pixel that is not opaque. An image without pixels counts as opaque.
bool EngineImage::isOpaque() const {
    const uint8_t* data = bytes.data();
    for (size_t i = kAlphaOffset, size = bytes.size(); i < size; i += kBytesPerPixel) {
        if (data[i] != kFullAlpha) return false;
    }
    return true;
}

void EngineImage::premultiplyAlpha() {
    changeTranslucentPixels(bytes, [](unsigned channel, unsigned alpha) { return scaleChannel(channel, alpha); });
}

void EngineImage::unpremultiplyAlpha() {
    changeTranslucentPixels(bytes, [](unsigned channel, unsigned alpha) {
        // Adding half of alpha rounds to the nearest: channel 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The limit matters when a channel exceeds its alpha: 200 at alpha 100 would
        // give 510.
        return static_cast<uint8_t>(std::min(kFullAlpha, (channel * kFullAlpha + alpha / 2) / alpha));
    });
}

// Each transparent pixel takes the colour of the coloured neighbour that comes last in reading order, so that
// filtering at an edge blends with the edge's own colour. Pictures are mostly empty or mostly full, so a map of the
// coloured pixels, framed by a border of none, first finds the few pixels that have any coloured neighbour.
void EngineImage::bleedColorOutward() {
    constexpr int kAlpha = kBytesPerPixel - 1;
    const int stride = width + 2;
    // The border shifts every pixel by one column and one row: at width 3 the stride is 5, (-1,
    // -1) is entry 0 and (0, 0) is entry 6. Neighbours of edge pixels can thus be looked up
    // without range checks.
    const auto at = [stride](int x, int y) { return static_cast<size_t>(y + 1) * stride + (x + 1); };
    const auto pixelAt = [this](int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kBytesPerPixel]; };

    std::vector<uint8_t> coloured(static_cast<size_t>(stride) * (height + 2));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) coloured[at(x, y)] = pixelAt(x, y)[kAlpha] > 0;
    }
    // Whether a pixel or one beside it in its row is coloured.
    std::vector<uint8_t> besideColoured(coloured.size());
    for (size_t i = 1; i + 1 < coloured.size(); ++i)
        besideColoured[i] = coloured[i - 1] | coloured[i] | coloured[i + 1];

    constexpr std::array<std::array<int, 2>, 8> kLastFirst{
        {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t here = at(x, y);
            // Three entries, from the rows above, at and below the pixel, cover its whole 3 by 3
            // surroundings. Most pixels are settled here, without the search below.
            if (coloured[here] ||
                !(besideColoured[here - stride] | besideColoured[here] | besideColoured[here + stride]))
                continue;
            for (const auto& [down, right] : kLastFirst) {
                // Asks the map, which is not updated as pixels are filled, so a colour spreads by
                // one pixel only and never from a pixel that was itself filled.
                if (!coloured[at(x + right, y + down)]) continue;
                // Copies the three colour channels and leaves alpha at 0, so the pixel stays
                // invisible.
                std::copy_n(pixelAt(x + right, y + down), kAlpha, pixelAt(x, y));
                break;
            }
        }
    }
}

void EngineImage::flipVertically() {
    // Swapping stops at the middle; with 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) std::ranges::swap_ranges(getRow(y), getRow(height - 1 - y));
}
