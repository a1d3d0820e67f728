#include "platform/render/EngineRenderTexture.h"

#include <array>

#include "platform/render/EngineRenderer.h"
#include "platform/render/backend/GlFence.h"
#include "platform/scene/EngineDirector.h"

namespace {

EngineRenderer& renderer() {
    return EngineDirector::get().getRenderer();
}

}  // namespace

EngineRenderTexture* EngineRenderTexture::create(int width, int height) {
    return createObjectFunction<EngineRenderTexture>(width, height);
}

EngineRenderTexture::EngineRenderTexture() = default;
EngineRenderTexture::~EngineRenderTexture() = default;

bool EngineRenderTexture::init(int width, int height) {
    texture = EngineTexture::createRenderTarget(width, height);
    if (!texture) return false;

    sprite = EngineSprite::createWithTexture(texture);
    sprite->setFlippedY(true);
    addChild(sprite);
    return EngineNode::init();
}

void EngineRenderTexture::begin() {
    renderer().beginTarget(*texture, std::nullopt);
}

void EngineRenderTexture::beginWithClear(const EngineColor4F& clearColor) {
    renderer().beginTarget(*texture, clearColor);
}

void EngineRenderTexture::end() {
    renderer().endTarget();
}

void EngineRenderTexture::endAndRender() {
    end();
    renderer().render();
}

EngineSprite* EngineRenderTexture::detachSprite() {
    EngineSprite* detached = sprite;
    if (!detached) return nullptr;

    detached->retain();
    detached->autorelease();
    detached->removeFromParent();
    sprite.reset();
    return detached;
}

EngineColor4B EngineRenderTexture::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= texture->getPixelsWide() || y >= texture->getPixelsHigh()) return EngineColor4B::CLEAR;

    std::array<uint8_t, EngineImage::kBytesPerPixel> pixel = {};
    renderer().readTarget(*texture, {x, y, 1, 1}, pixel);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

EngineImage EngineRenderTexture::readImage() const {
    return asFileImage(readStoredImage());
}

EngineImage EngineRenderTexture::readStoredImage() const {
    EngineImage image(texture->getPixelsWide(), texture->getPixelsHigh());
    readStoredImage(image);
    return image;
}

bool EngineRenderTexture::readStoredImage(EngineImage& into) const {
    if (into.getWidth() != texture->getPixelsWide() || into.getHeight() != texture->getPixelsHigh()) return false;
    renderer().readTarget(*texture, {0, 0, into.getWidth(), into.getHeight()}, into.getBytes());
    return true;
}

EngineImage EngineRenderTexture::asFileImage(EngineImage stored) {
    stored.flipVertically();
    stored.unpremultiplyAlpha();
    return stored;
}

void EngineRenderTexture::markDrawing() {
    renderer().render();
    drawing = std::make_unique<GlFence>();
}

bool EngineRenderTexture::isDrawingDone() {
    if (drawing && !drawing->hasPassed()) return false;
    drawing.reset();
    return true;
}

bool EngineRenderTexture::saveToFile(const std::string& path) const {
    return readImage().saveToFile(path);
}
