#include "platform/render/EngineImage.h"

#include <algorithm>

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

bool EngineImage::saveToFile(const std::string& path) const {
    const bool asJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    const std::vector<uint8_t> encoded = asJpeg ? encodeJpeg(*this) : encodePng(*this);
    return !encoded.empty() && writeFileSafely(path, {reinterpret_cast<const char*>(encoded.data()), encoded.size()});
}

std::span<uint8_t> EngineImage::getRow(int y) {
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
        return static_cast<uint8_t>(std::min(kFullAlpha, (channel * kFullAlpha + alpha / 2) / alpha));
    });
}

void EngineImage::bleedColorOutward() {
    constexpr int kAlpha = kBytesPerPixel - 1;
    const auto pixelAt = [this](int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kBytesPerPixel]; };
    const auto colorNeighbours = [&](int x, int y) {
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                if (pixelAt(column, row)[kAlpha] == 0) std::copy_n(pixelAt(x, y), kAlpha, pixelAt(column, row));
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixelAt(x, y)[kAlpha] > 0) colorNeighbours(x, y);
        }
    }
}

void EngineImage::flipVertically() {
    for (int y = 0; y < height / 2; ++y) std::ranges::swap_ranges(getRow(y), getRow(height - 1 - y));
}
