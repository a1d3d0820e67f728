/*
 * Converts between encoded PNG or JPEG bytes and RGBA pixels, and reads sizes without decoding.
 * PNG goes through libpng's simplified png_image calls, which report failure by their result. JPEG
 * goes through libjpeg, whose errors jump back to a setjmp in readJpeg(), readJpegHeader() or
 * writeJpeg(). Those helpers therefore own nothing: their callers hold the codec, the errors and
 * the output, and destroy the codec whether the helper succeeded or not. Sizes read from a file
 * are checked before pixels are allocated for them.
 */
#include "platform/render/backend/ImageCodecs.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// clang-format off
// Each of libjpeg's headers relies on those before it.
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
// clang-format on

namespace {

constexpr int kJpegQuality = 90;
/// A PNG ends in its closing chunk's name and four bytes of checksum; a JPEG in the end-of-image marker.
constexpr std::string_view kPngEnd = "IEND";
constexpr size_t kPngChecksumLength = 4;
constexpr std::array<uint8_t, 2> kJpegEnd{0xFF, 0xD9};

bool endsLikePng(std::span<const uint8_t> encoded) {
    // The closing name starts eight bytes from the end, and taking the last eight of a shorter
    // span would be undefined.
    if (encoded.size() < kPngEnd.size() + kPngChecksumLength) return false;
    const auto name = encoded.last(kPngEnd.size() + kPngChecksumLength).first(kPngEnd.size());
    return std::ranges::equal(name, kPngEnd, {}, {}, [](char c) { return static_cast<uint8_t>(c); });
}

bool endsLikeJpeg(std::span<const uint8_t> encoded) {
    return encoded.size() >= kJpegEnd.size() && std::ranges::equal(encoded.last(kJpegEnd.size()), kJpegEnd);
}

// The values come from a file's header as unsigned numbers, so they are checked before their casts
// to int are relied on.
bool isSensibleSize(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= EngineImage::kMaxSide && height <= EngineImage::kMaxSide;
}

/// libjpeg reports an error by a call that must not return. The functions that set `escape` hold no objects with
/// destructors, which the jump would skip.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() {
        // This fills in all the handlers, so the two replacements have to come after it.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
        // libjpeg only warns when data runs out and fills in the rest of the picture. These two
        // warnings become errors, so that a cut-off file fails; other messages are dropped.
        emit_message = [](j_common_ptr codec, int) {
            const int code = codec->err->msg_code;
            const bool pictureIsCutShort = code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER;
            if (pictureIsCutShort) codec->err->error_exit(codec);
        };
    }

    std::jmp_buf escape = {};
};

bool readJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, std::span<const uint8_t> encoded,
              std::optional<EngineImage>& image) {
    // Set before anything else, since jpeg_create_decompress() itself reports errors through it.
    // The jump target on the next line must likewise exist before the first libjpeg call.
    codec.err = &errors;
    if (setjmp(errors.escape) != 0) return false;

    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, encoded.data(), encoded.size());
    jpeg_read_header(&codec, TRUE);
    if (!isSensibleSize(codec.image_width, codec.image_height)) return false;

    // Reading the header chooses a default output format, so this comes after it. Rows then have
    // four bytes to a pixel, as EngineImage stores them.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    image.emplace(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    while (codec.output_scanline < codec.output_height) {
        // Each row is decoded straight into the image; jpeg_read_scanlines() moves
        // `output_scanline` on, which ends the loop.
        JSAMPROW row = image->getRow(static_cast<int>(codec.output_scanline)).data();
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
}

bool writeJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const EngineImage& image, unsigned char*& buffer,
               unsigned long& length) {
    codec.err = &errors;
    if (setjmp(errors.escape) != 0) return false;

    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &buffer, &length);
    codec.image_width = static_cast<JDIMENSION>(image.getWidth());
    codec.image_height = static_cast<JDIMENSION>(image.getHeight());
    codec.input_components = EngineImage::kBytesPerPixel;
    codec.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that is set before, and the quality after,
    // as the defaults would overwrite it.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kJpegQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    for (int y = 0; y < image.getHeight(); ++y) {
        // libjpeg's type for rows is not const, but compressing only reads them.
        auto* row = const_cast<JSAMPROW>(image.getRow(y).data());
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

bool readJpegHeader(jpeg_decompress_struct& codec, JpegErrors& errors, std::span<const uint8_t> encoded) {
    codec.err = &errors;
    if (setjmp(errors.escape) != 0) return false;

    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, encoded.data(), encoded.size());
    return jpeg_read_header(&codec, TRUE) == JPEG_HEADER_OK;
}

std::optional<std::pair<int, int>> measurePng(std::span<const uint8_t> encoded) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    // The ending is checked first because the header of a cut-off file still reads well. Nothing
    // needs freeing on this return: libpng has not begun, or has cleaned up after its own failure.
    if (!endsLikePng(encoded) || !png_image_begin_read_from_memory(&png, encoded.data(), encoded.size()))
        return std::nullopt;
    const std::pair size{static_cast<int>(png.width), static_cast<int>(png.height)};
    const bool isSensible = isSensibleSize(png.width, png.height);
    // Reading stops at the header, so no finishing call releases what libpng holds.
    png_image_free(&png);
    return isSensible ? std::optional(size) : std::nullopt;
}

std::optional<std::pair<int, int>> measureJpeg(std::span<const uint8_t> encoded) {
    JpegErrors errors;
    jpeg_decompress_struct codec = {};
    std::optional<std::pair<int, int>> size;
    if (endsLikeJpeg(encoded) && readJpegHeader(codec, errors, encoded) &&
        isSensibleSize(codec.image_width, codec.image_height))
        size.emplace(static_cast<int>(codec.image_width), static_cast<int>(codec.image_height));
    jpeg_destroy_decompress(&codec);
    return size;
}

}  // namespace

std::optional<std::pair<int, int>> measureImage(std::span<const uint8_t> encoded) {
    if (auto size = measurePng(encoded)) return size;
    return measureJpeg(encoded);
}

std::optional<EngineImage> decodePng(std::span<const uint8_t> encoded) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) return std::nullopt;
    if (!isSensibleSize(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }

    png.format = PNG_FORMAT_RGBA;
    // A 16-bit PNG that names no gamma is taken as sRGB; libpng would otherwise treat it as linear
    // and its colours would change.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    EngineImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows packed without gaps. This call frees libpng's state whether it
    // succeeds or fails.
    if (!png_image_finish_read(&png, nullptr, image.getBytes().data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::vector<uint8_t> encodePng(const EngineImage& image) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.getWidth());
    png.height = static_cast<png_uint_32>(image.getHeight());
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;  // Pictures are saved between two frames.

    // An upper bound for the encoded size, so one write is enough; the write then sets `length` to
    // the bytes used and the vector is cut to that.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<uint8_t> encoded(length);
    if (!png_image_write_to_memory(&png, encoded.data(), &length, 0, image.getBytes().data(), 0, nullptr)) return {};
    encoded.resize(length);
    return encoded;
}

std::optional<EngineImage> decodeJpeg(std::span<const uint8_t> encoded) {
    JpegErrors errors;
    jpeg_decompress_struct codec = {};
    std::optional<EngineImage> image;
    // An error midway leaves an image with only some rows filled, which is dropped here.
    if (!readJpeg(codec, errors, encoded, image)) image.reset();
    jpeg_destroy_decompress(&codec);
    return image;
}

std::vector<uint8_t> encodeJpeg(const EngineImage& image) {
    JpegErrors errors;
    jpeg_compress_struct codec = {};
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    std::vector<uint8_t> encoded;
    if (writeJpeg(codec, errors, image, buffer, length)) encoded.assign(buffer, buffer + length);
    jpeg_destroy_compress(&codec);
    // libjpeg allocates this buffer with malloc, so the bytes are copied into the vector and the
    // buffer is released with free.
    std::free(buffer);
    return encoded;
}
