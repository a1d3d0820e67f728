#include "platform/render/EngineTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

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

GLenum bestStencilFormat() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool packed =
        extensions && std::string_view(extensions).find("GL_OES_packed_depth_stencil") != std::string_view::npos;
    return packed ? GL_DEPTH24_STENCIL8_OES : GL_STENCIL_INDEX8;
}

}  // namespace

EngineTexture::EngineTexture(int width, int height) : width(width), height(height) {}

EngineTexture::~EngineTexture() {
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
    return texture;
}

EngineTexture* EngineTexture::createDecoding(int width, int height, std::shared_ptr<PendingImage> pixels,
                                             bool premultiplied, std::string path) {
    EngineTexture* texture = createRenderTarget(width, height);
    if (!texture) return nullptr;

    texture->path = std::move(path);
    texture->premultiplied = premultiplied;
    texture->decodingPixels = std::move(pixels);
    return texture;
}

void EngineTexture::awaitPixels() {
    if (!decodingPixels) return;

    std::optional<EngineImage> image = std::exchange(decodingPixels, nullptr)->take();
    const bool fits = image && image->getWidth() == width && image->getHeight() == height;
    waitingPixels = fits ? std::move(*image) : EngineImage(width, height);
    opaque = waitingPixels->isOpaque();
}

EngineTexture* EngineTexture::createBlank(int width, int height) {
    return isPossibleSize(width, height) ? createWithImage(EngineImage(width, height), true) : nullptr;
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
    if (area.isEmpty() || !fits || rgba.size() < rowBytes * size_t(area.height)) return;

    awaitPixels();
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
}

void EngineTexture::updateCoverage(const EnginePixelRect& area, std::span<const uint8_t> coverage) {
    std::vector<uint8_t> rgba(coverage.size() * EngineImage::kBytesPerPixel);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = coverage[i / EngineImage::kBytesPerPixel];
    updatePixels(area, rgba);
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
    if (glTexture == 0) {
        upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, glTexture);
    }
    if (parametersChanged) applyParameters();
}

void EngineTexture::upload() {
    awaitPixels();
    glGenTextures(1, &glTexture);
    glBindTexture(GL_TEXTURE_2D, glTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 waitingPixels ? waitingPixels->getBytes().data() : nullptr);
    waitingPixels.reset();
}

void EngineTexture::applyParameters() {
    if (isMipmapFilter(parameters.minFilter)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, parameters.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, parameters.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, parameters.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, parameters.wrapT);
    parametersChanged = false;
}

bool EngineTexture::bindAsTarget(bool withStencil) {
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
    const bool holdsNothingYet = glTexture == 0 && !waitingPixels && !decodingPixels;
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
