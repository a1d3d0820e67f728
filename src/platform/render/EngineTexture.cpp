#include "platform/render/EngineTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/EngineHooks.h"
#include "platform/render/EngineTextureCache.h"

using Clock = std::chrono::steady_clock;

namespace {

/// What one call of GL uploads between frames: a fraction of the budget of a frame.
constexpr size_t kSliceBytes = 128 * 1024;
/// What making a texture's storage costs until it has been measured.
constexpr double kFirstGuessOfNanosecondsPerByte = 1;
constexpr double kTrustInAQuickerMeasure = 0.9;
/// A frame whose own work is past this is left to itself; one before it may make storage ahead.
constexpr std::chrono::microseconds kBusyFrame{250};
/// How many frames go by without a new picture to show soon before the storage of those that came is made.
constexpr int kFramesForNewsToSettle = 10;
/// Making a storage ahead keeps the frame's own work within this.
constexpr std::chrono::milliseconds kFrameWithStorageAtMost{12};
/// A larger picture is left for its first drawing, which would have to make its storage whatever it cost.
constexpr size_t kLargestStorageAhead = size_t{12} << 20;
/// Smaller blocks of pixels are freed at once; larger ones are mapped on their own, and a worker unmaps them.
constexpr size_t kLargeBlockBytes = 256 * 1024;

/// GL's own alignment of the rows that it is given, which uploads of colours rely on.
constexpr GLint kUsualRowAlignment = 4;
/// The side of the blocks of GL's compressed formats: an upload of part of one begins and ends on a row of blocks.
constexpr int kBlockSide = 4;

/// Textures whose pixels wait to be uploaded between frames, oldest first.
std::vector<EngineTexture*>& waitingUploads() {
    static std::vector<EngineTexture*> textures;
    return textures;
}

void forgetUpload(EngineTexture* texture) {
    std::erase(waitingUploads(), texture);
}

/// Large pixels are let go of on a worker: giving their pages back costs more than a frame can spare.
template <typename Pixels>
void releaseOnWorker(Pixels pixels, size_t bytes) {
    if (bytes < kLargeBlockBytes) return;
    EngineHooks::get().runInBackground(
        [held = std::make_shared<Pixels>(std::move(pixels))]() mutable { held.reset(); });
}

bool isPlainFilter(int filter) {
    return filter == EngineTexParams::kNearest || filter == EngineTexParams::kLinear;
}

bool isMipmapFilter(int filter) {
    return filter >= GL_NEAREST_MIPMAP_NEAREST && filter <= GL_LINEAR_MIPMAP_LINEAR;
}

bool isWrapMode(int mode) {
    return mode == EngineTexParams::kRepeat || mode == EngineTexParams::kClampToEdge ||
           mode == EngineTexParams::kMirroredRepeat;
}

bool isPossibleSize(int width, int height) {
    return width > 0 && height > 0 && width <= EngineImage::kMaxSide && height <= EngineImage::kMaxSide;
}

GLenum glFormatOf(BlockFormat format) {
    return format == BlockFormat::Opaque ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

GLenum bestStencilFormat() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool packed =
        extensions && std::string_view(extensions).find("GL_OES_packed_depth_stencil") != std::string_view::npos;
    return packed ? GL_DEPTH24_STENCIL8_OES : GL_STENCIL_INDEX8;
}

}  // namespace

EngineTexture::EngineTexture(int width, int height) : width(width), height(height) {}

EngineTexture::~EngineTexture() {
    if (!path.empty()) EngineTextureCache::get().forgetReleasedTexture(*this);
    forgetUpload(this);
    const size_t bytes = size_t(width) * size_t(height) * EngineImage::kBytesPerPixel;
    if (waitingPixels) releaseOnWorker(std::move(*waitingPixels), bytes);
    if (decodingPixels) releaseOnWorker(std::move(decodingPixels), bytes);
    if (waitingBlocks) {
        const size_t blockBytes = waitingBlocks->bytes.size();
        releaseOnWorker(std::move(waitingBlocks->bytes), blockBytes);
    }
    if (glFramebuffer != 0) glDeleteFramebuffers(1, &glFramebuffer);
    if (glStencilBuffer != 0) glDeleteRenderbuffers(1, &glStencilBuffer);
    if (glTexture != 0) glDeleteTextures(1, &glTexture);
}

EngineTexture* EngineTexture::createRenderTarget(int width, int height) {
    if (!isPossibleSize(width, height)) return nullptr;
    auto* texture = new EngineTexture(width, height);
    texture->autorelease();
    return texture;
}

EngineTexture* EngineTexture::createWithImage(EngineImage image, bool premultiplied, std::string path) {
    EngineTexture* texture = createRenderTarget(image.getWidth(), image.getHeight());
    if (!texture) return nullptr;

    texture->path = std::move(path);
    texture->premultiplied = premultiplied;
    texture->opaque = image.isOpaque();
    texture->waitingPixels = std::move(image);
    texture->queueUpload();
    return texture;
}

EngineTexture* EngineTexture::createDecoding(int width, int height, std::shared_ptr<PendingImage> pixels,
                                             bool premultiplied, std::string path, bool asBlocks) {
    EngineTexture* texture = createRenderTarget(width, height);
    if (!texture) return nullptr;

    texture->path = std::move(path);
    if (asBlocks) texture->blockFormat = BlockFormat::WithAlpha;
    texture->premultiplied = premultiplied;
    texture->decodingPixels = std::move(pixels);
    texture->queueUpload();
    return texture;
}

void EngineTexture::queueUpload() {
    waitingUploads().push_back(this);
}

void EngineTexture::awaitPixels() {
    if (!decodingPixels) return;

    std::optional<PendingImage::Picture> picture = std::exchange(decodingPixels, nullptr)->take();
    if (picture && picture->blocks && picture->blocks->width == width && picture->blocks->height == height) {
        blockFormat = picture->blocks->format;
        waitingBlocks = std::move(picture->blocks);
        opaque = picture->opaque;
    } else {
        const bool fits =
            picture && !picture->blocks && picture->pixels.getWidth() == width && picture->pixels.getHeight() == height;
        waitingPixels = fits ? std::move(picture->pixels) : EngineImage(width, height);
        blockFormat.reset();
        opaque = fits && picture->opaque;
    }
    if (picture) decodedTurn = std::move(picture->turn);
}

EngineTexture* EngineTexture::createCoverage(int width, int height) {
    EngineTexture* texture = createRenderTarget(width, height);
    if (!texture) return nullptr;

    // Its pixels are about to change, and nothing is gained by uploading them ahead.
    texture->coverage = true;
    texture->waitingCoverage.resize(size_t(width) * size_t(height));
    return texture;
}

EngineTexture* EngineTexture::createPlainWhite() {
    EngineImage pixel(1, 1);
    pixel.setPixel(0, 0, {255, 255, 255, 255});
    EngineTexture* texture = createWithImage(std::move(pixel), true);
    texture->plainWhite = true;
    return texture;
}

void EngineTexture::updatePixels(const EnginePixelRect& area, std::span<const uint8_t> rgba) {
    const bool fits = area.x >= 0 && area.y >= 0 && area.width <= width - area.x && area.height <= height - area.y;
    const size_t rowBytes = size_t(area.width) * EngineImage::kBytesPerPixel;
    if (coverage || area.isEmpty() || !fits || rgba.size() < rowBytes * size_t(area.height)) return;

    awaitPixels();
    if (blockFormat) return;
    opaque = false;
    plainWhite = false;
    if (!waitingPixels) {
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba.data());
        return;
    }
    for (int row = 0; row < area.height; ++row) {
        const auto target = waitingPixels->getRow(area.y + row).subspan(size_t(area.x) * EngineImage::kBytesPerPixel);
        std::ranges::copy(rgba.subspan(size_t(row) * rowBytes, rowBytes), target.begin());
    }
    // Rows that GL holds already go up again with the rest.
    uploadedRows = std::min(uploadedRows, area.y);
}

void EngineTexture::updateCoverage(const EnginePixelRect& area, std::span<const uint8_t> alpha) {
    const bool fits = area.x >= 0 && area.y >= 0 && area.width <= width - area.x && area.height <= height - area.y;
    const auto rowBytes = size_t(area.width);
    if (!coverage || area.isEmpty() || !fits || alpha.size() < rowBytes * size_t(area.height)) return;

    if (glTexture == 0) {
        for (int row = 0; row < area.height; ++row) {
            const auto target = waitingCoverage.begin() + ptrdiff_t((size_t(area.y + row) * width) + area.x);
            std::ranges::copy(alpha.subspan(size_t(row) * rowBytes, rowBytes), target);
        }
        return;
    }
    bind();
    // Rows of one byte a pixel need not start on a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                    alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, kUsualRowAlignment);
}

void EngineTexture::setTexParameters(const EngineTexParams& wanted) {
    const EngineTexParams before = parameters;
    if (isPlainFilter(wanted.minFilter) || isMipmapFilter(wanted.minFilter)) parameters.minFilter = wanted.minFilter;
    if (isPlainFilter(wanted.magFilter)) parameters.magFilter = wanted.magFilter;
    if (isWrapMode(wanted.wrapS)) parameters.wrapS = wanted.wrapS;
    if (isWrapMode(wanted.wrapT)) parameters.wrapT = wanted.wrapT;
    if (parameters != before) parametersChanged = true;
}

void EngineTexture::bind() {
    drawn = true;
    if (coverage && glTexture == 0) {
        uploadCoverage();
    } else if (glTexture == 0 || hasWaitingPixels() || decodingPixels) {
        upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, glTexture);
    }
    if (parametersChanged) applyParameters();
}

void EngineTexture::upload() {
    awaitPixels();
    uploadRows(height);
}

void EngineTexture::uploadCoverage() {
    glGenTextures(1, &glTexture);
    glBindTexture(GL_TEXTURE_2D, glTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, waitingCoverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, kUsualRowAlignment);
    const size_t bytes = waitingCoverage.size();
    releaseOnWorker(std::exchange(waitingCoverage, {}), bytes);
}

void EngineTexture::uploadRows(int rows) {
    const bool isNew = glTexture == 0;
    if (isNew) glGenTextures(1, &glTexture);
    glBindTexture(GL_TEXTURE_2D, glTexture);
    if (!hasWaitingPixels()) {
        if (isNew) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        forgetUpload(this);
        return;
    }

    const int first = uploadedRows;
    const int last = std::min(height, first + rows);
    if (waitingBlocks) {
        uploadBlockRows(isNew, first, last);
    } else if (isNew && first == 0 && last == height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     waitingPixels->getBytes().data());
    } else {
        if (isNew) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, last - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        waitingPixels->getRow(first).data());
    }
    uploadedRows = last;
    if (uploadedRows < height) return;

    if (waitingPixels) {
        const size_t bytes = waitingPixels->getBytes().size();
        releaseOnWorker(std::move(*waitingPixels), bytes);
        waitingPixels.reset();
    }
    if (waitingBlocks) {
        const size_t bytes = waitingBlocks->bytes.size();
        releaseOnWorker(std::move(waitingBlocks->bytes), bytes);
        waitingBlocks.reset();
    }
    // Up and let go of: the next pictures may be decoded.
    decodedTurn.reset();
    uploadedRows = 0;
    forgetUpload(this);
}

void EngineTexture::uploadBlockRows(bool isNew, int first, int last) {
    const PendingImage::Blocks& blocks = *waitingBlocks;
    const GLenum format = glFormatOf(blocks.format);
    const std::span<const uint8_t> all = blocks.bytes;
    if (isNew && first == 0 && last == height) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GLsizei(all.size()), all.data());
        return;
    }
    if (isNew) glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GLsizei(all.size()), nullptr);
    // The rows of blocks above `first`, and those down to `last`, a partial one at the bottom counting whole.
    const size_t start = blockBytes(blocks.format, width, first);
    const size_t count = blockBytes(blocks.format, width, last) - start;
    glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, last - first, format, GLsizei(count),
                              all.subspan(start, count).data());
}

size_t EngineTexture::getStorageBytes() const {
    if (blockFormat) return blockBytes(*blockFormat, width, height);
    return size_t(width) * size_t(height) * (coverage ? 1 : EngineImage::kBytesPerPixel);
}

int EngineTexture::rowsInASlice() const {
    if (waitingBlocks) {
        const size_t rowOfBlocks = blockBytes(waitingBlocks->format, width, kBlockSide);
        return int(std::max<size_t>(1, kSliceBytes / rowOfBlocks)) * kBlockSide;
    }
    return int(std::max<size_t>(1, kSliceBytes / (size_t(width) * EngineImage::kBytesPerPixel)));
}

void EngineTexture::uploadAhead(Clock::time_point frameStart, Clock::time_point deadline) {
    // What is to show soon comes a picture a frame; made together once it has all come, it takes fewer frames.
    if (++framesSinceNews() > kFramesForNewsToSettle) makeStorageAhead(frameStart);
    while (uploadNextSlice(deadline)) {
    }
}

double& EngineTexture::nanosecondsPerByte() {
    static double measured = kFirstGuessOfNanosecondsPerByte;
    return measured;
}

Clock::duration EngineTexture::storageCost() const {
    if (glTexture != 0) return {};
    return std::chrono::nanoseconds(int64_t(double(getStorageBytes()) * nanosecondsPerByte()));
}

bool EngineTexture::isReadyToUpload() const {
    return !decodingPixels || decodingPixels->isReady();
}

void EngineTexture::uploadWhole() {
    const Clock::time_point start = Clock::now();
    const bool isNew = glTexture == 0;
    upload();
    if (isNew) learnStorageCost(getStorageBytes(), Clock::now() - start);
}

void EngineTexture::learnStorageCost(size_t bytes, Clock::duration spent) {
    // A small texture's time is mostly the call's own, which would make a large one look dearer than it is.
    if (bytes < kLargeBlockBytes) return;
    // Quick to learn of a slower machine, slow to trust a quicker one.
    const double measured = double(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count()) / double(bytes);
    nanosecondsPerByte() = std::max(measured, nanosecondsPerByte() * kTrustInAQuickerMeasure);
}

int& EngineTexture::framesSinceNews() {
    static int frames = 0;
    return frames;
}

void EngineTexture::showSoon() {
    if (glTexture != 0 || comingSoon) return;
    comingSoon = true;
    framesSinceNews() = 0;
}

int EngineTexture::makeStorageAhead(Clock::time_point frameStart) {
    // Only a frame with time to spare takes them, so that a frame that is busy already stays quick.
    if (Clock::now() - frameStart > kBusyFrame) return 0;
    auto& textures = waitingUploads();
    const auto isWanted = [](const EngineTexture* texture) {
        return texture->comingSoon && texture->glTexture == 0 && texture->getStorageBytes() <= kLargestStorageAhead &&
               texture->isReadyToUpload();
    };
    // The first is made whatever it costs, which is far less than a frame; what it cost says whether more fit.
    std::optional<double> nanosecondsPerByteNow;
    int made = 0;
    while (true) {
        const Clock::time_point now = Clock::now();
        const auto fits = [&](const EngineTexture* texture) {
            if (!isWanted(texture)) return false;
            if (!nanosecondsPerByteNow) return true;
            const auto bytes = double(texture->getStorageBytes());
            return now + std::chrono::nanoseconds(int64_t(bytes * *nanosecondsPerByteNow)) <
                   frameStart + kFrameWithStorageAtMost;
        };
        const auto next = std::ranges::find_if(textures, fits);
        if (next == textures.end()) return made;
        EngineTexture& texture = **next;
        texture.uploadWhole();
        const auto bytes = double(texture.getStorageBytes());
        const double spent = double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - now).count());
        nanosecondsPerByteNow = std::max(nanosecondsPerByteNow.value_or(0), spent / bytes);
        ++made;
    }
}

bool EngineTexture::uploadNextSlice(Clock::time_point deadline) {
    // GL clears a texture's storage when it is made, which costs most of an upload and can't be sliced, so a texture
    // is begun only when its storage can be made in the time that is left.
    const Clock::time_point now = Clock::now();
    const auto fits = [&](const EngineTexture* texture) {
        return now < deadline && now + texture->storageCost() < deadline && texture->isReadyToUpload();
    };

    auto& textures = waitingUploads();
    const auto next = std::ranges::find_if(textures, fits);
    if (next == textures.end()) return false;
    EngineTexture& texture = **next;
    texture.awaitPixels();

    const bool isNew = texture.glTexture == 0;
    texture.uploadRows(texture.rowsInASlice());
    if (isNew) learnStorageCost(texture.getStorageBytes(), Clock::now() - now);
    return true;
}

void EngineTexture::applyParameters() {
    // GL makes no smaller levels of blocks, so those are drawn from their only level.
    const bool mipmaps = isMipmapFilter(parameters.minFilter) && !blockFormat;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const bool levelsMissing = isMipmapFilter(parameters.minFilter) && !mipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levelsMissing ? GL_LINEAR : parameters.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, parameters.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, parameters.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, parameters.wrapT);
    parametersChanged = false;
}

bool EngineTexture::bindAsTarget(bool withStencil) {
    drawn = true;
    if (glFramebuffer == 0) {
        createFramebuffer();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, glFramebuffer);
    }

    // Most targets never see a stencil clip, so the buffer comes with the first one.
    if (withStencil && glStencilBuffer == 0) attachStencilBuffer();
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void EngineTexture::createFramebuffer() {
    const bool holdsNothingYet = glTexture == 0 && !hasWaitingPixels() && !decodingPixels;
    bind();
    glGenFramebuffers(1, &glFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, glFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glTexture, 0);
    if (holdsNothingYet) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void EngineTexture::attachStencilBuffer() {
    const GLenum format = bestStencilFormat();
    glGenRenderbuffers(1, &glStencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, glStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, glStencilBuffer);
    if (format == GL_DEPTH24_STENCIL8_OES) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, glStencilBuffer);
    }
}
