/// A picture as it is downloaded, PNG or JPEG: measured from its header, as a texture is before its pixels are wanted,
/// then decoded and made ready for drawing, as a worker does.

#include <span>
#include <utility>

#include "FuzzSupport.h"
#include "platform/render/EngineImage.h"
#include "platform/render/backend/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span encoded(data, size);

    const std::optional<std::pair<int, int>> measured = measureImage(encoded);
    std::optional<EngineImage> image = EngineImage::decode(encoded);
    if (!image) return 0;

    const int width = image->getWidth();
    const int height = image->getHeight();
    expect(width > 0 && height > 0 && width <= EngineImage::kMaxSide && height <= EngineImage::kMaxSide,
           "a decoded picture has a size that the decoders take");
    expect(image->getBytes().size() == std::size_t(width) * std::size_t(height) * EngineImage::kBytesPerPixel,
           "a decoded picture holds all its pixels");
    expect(!measured || *measured == std::pair(width, height), "a picture measures what it decodes to");

    // A texture takes one of the two; both are run here, for pixels of every kind.
    image->bleedColorOutward();
    (void)image->isOpaque();
    image->premultiplyAlpha();
    return 0;
}
