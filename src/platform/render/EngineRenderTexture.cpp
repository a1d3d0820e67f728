/*
 * Pairs an off-screen texture with a child sprite that shows it, and passes drawing and reading on
 * to the director's renderer. Drawing is queued: what comes between a begin and `end` reaches the
 * texture when the renderer next renders, or earlier when a read of this texture asks for it.
 * Reads deliver rows as stored, and `asFileImage` converts them without touching GL. `init` must
 * have succeeded before the texture is drawn into or read.
 */
#include "platform/render/EngineRenderTexture.h"

#include <algorithm>
#include <array>
#include <span>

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

// Both are defined here because the header only declares `GlFence`, and the `unique_ptr` needs the
// complete type to delete it.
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
    // Closes the target opened last, whichever object opened it, so nested targets must end in
    // reverse order.
    renderer().endTarget();
}

void EngineRenderTexture::endAndRender() {
    // Must come first, as `render` carries out only targets that have ended.
    end();
    renderer().render();
}

EngineSprite* EngineRenderTexture::detachSprite() {
    EngineSprite* detached = sprite;
    if (!detached) return nullptr;

    // Taken before the sprite leaves its parent and this object, whose references may be the last
    // ones.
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
    // The image has just been made in the texture's size, so the result needs no check.
    readStoredImage(image);
    return image;
}

bool EngineRenderTexture::readStoredImage(EngineImage& into) const {
    return readStoredRows(into, 0, into.getHeight());
}

bool EngineRenderTexture::readStoredRows(EngineImage& into, int firstRow, int rowCount) const {
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    if (into.getWidth() != width || into.getHeight() != height || firstRow < 0 || firstRow >= height) return false;

    // With a height of 100, 20 rows from row 90 become 10. A count of zero or less reads nothing
    // and still succeeds.
    const int rows = std::clamp(rowCount, 0, height - firstRow);
    const size_t rowBytes = size_t(width) * EngineImage::kBytesPerPixel;
    const std::span<uint8_t> band = into.getBytes().subspan(size_t(firstRow) * rowBytes, size_t(rows) * rowBytes);
    renderer().readTarget(*texture, {0, firstRow, width, rows}, band);
    return true;
}

EngineImage EngineRenderTexture::asFileImage(EngineImage stored) {
    stored.flipVertically();
    stored.unpremultiplyAlpha();
    return stored;
}

void EngineRenderTexture::markDrawing() {
    // The fence has to follow the queued drawing into GL; set earlier, it would pass before that
    // drawing is done.
    renderer().render();
    drawing = std::make_unique<GlFence>();
}

bool EngineRenderTexture::isDrawingDone() {
    if (drawing && !drawing->hasPassed()) return false;
    // A passed fence is dropped, so later calls answer at once until the next `markDrawing`.
    drawing.reset();
    return true;
}

bool EngineRenderTexture::saveToFile(const std::string& path) const {
    return readImage().saveToFile(path);
}
