/*
 * Shows a region of a texture as one quad, coloured with the node's colour and opacity. The
 * initialisers and setters come down to two pieces of state: the texture, and the region, whose
 * original size becomes the content size through `showRegion`. `draw` works from both: it places
 * the stored part of the picture within the content size, looks up its texture coordinates and
 * queues the quad in world space. Without a picture the cache's white texture is used, which gives
 * a plain rectangle.
 */
#include "platform/render/EngineSprite.h"

#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineHooks.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineSpriteFrameCache.h"
#include "platform/render/EngineTextureCache.h"

namespace {

template <typename Initialise>
EngineSprite* createSprite(Initialise initialise) {
    const auto sprite = makeManaged<EngineSprite>();
    if (!initialise(*sprite)) return nullptr;
    // The local pointer gives up its reference on return. This further one, which autorelease
    // drops later, keeps the sprite alive until the caller has had a chance to retain it.
    sprite->retain();
    sprite->autorelease();
    return sprite;
}

}  // namespace

EngineSprite* EngineSprite::create() {
    return createObjectFunction<EngineSprite>();
}

EngineSprite* EngineSprite::create(const std::string& fileName) {
    return createSprite([&](EngineSprite& sprite) { return sprite.initWithFile(fileName); });
}

EngineSprite* EngineSprite::createWithTexture(EngineTexture* texture) {
    return createSprite([&](EngineSprite& sprite) { return sprite.initWithTexture(texture); });
}

EngineSprite* EngineSprite::createWithTexture(EngineTexture* texture, const EngineRect& rect) {
    return createSprite([&](EngineSprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

EngineSprite* EngineSprite::createWithSpriteFrame(EngineSpriteFrame* frame) {
    return createSprite([&](EngineSprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

EngineSprite* EngineSprite::createWithSpriteFrameOrFile(const std::string& name) {
    return createSprite([&](EngineSprite& sprite) { return sprite.initWithSpriteFrameOrFile(name.c_str()); });
}

EngineSprite* EngineSprite::createWithSizeAndColor(const EngineSize& size, const EngineColor3B& color,
                                                   uint8_t opacity) {
    return createSprite([&](EngineSprite& sprite) { return sprite.initWithSizeAndColor(size, color, opacity); });
}

EngineSprite::EngineSprite() : texture(EngineTextureCache::get().getWhiteTexture()) {
    EngineNode::setAnchorPoint(EngineVec2::CENTER);
}

bool EngineSprite::init() {
    // A null texture means white, and the zero size draws nothing until a content size is set.
    return initWithTexture(nullptr, EngineRect::ZERO);
}

bool EngineSprite::initWithFile(const std::string& fileName) {
    return initWithTexture(EngineTextureCache::get().addImage(fileName));
}

bool EngineSprite::initWithTexture(EngineTexture* newTexture) {
    // Null fails here, while the overload with a rectangle takes it as white.
    return newTexture && initWithTexture(newTexture, {EngineVec2::ZERO, newTexture->getContentSize()});
}

bool EngineSprite::initWithTexture(EngineTexture* newTexture, const EngineRect& rect) {
    // The texture goes first: while the region is still zero, `setTexture` may pick the whole
    // texture, which `rect` then replaces.
    setTexture(newTexture);
    showRegion(TextureRegion::plain(rect));
    return EngineNode::init();
}

bool EngineSprite::initWithSpriteFrame(EngineSpriteFrame* newFrame) {
    if (!newFrame) return false;
    setSpriteFrame(newFrame);
    return EngineNode::init();
}

bool EngineSprite::initWithSpriteFrameOrFile(const char* name) {
    if (!name) return false;
    EngineSpriteFrame* cached = EngineSpriteFrameCache::get().getSpriteFrameByName(name);
    return cached ? initWithSpriteFrame(cached) : initWithFile(name);
}

bool EngineSprite::initWithSizeAndColor(const EngineSize& size, const EngineColor3B& color, uint8_t opacity) {
    // A later `setTexture` keeps a size other than zero, since the sprite then has a region
    // already.
    if (!initWithTexture(nullptr, {EngineVec2::ZERO, size})) return false;
    setColor(color);
    setOpacity(opacity);
    return true;
}

void EngineSprite::setTexture(EngineTexture* newTexture) {
    EngineTextureCache& cache = EngineTextureCache::get();
    // `old` keeps the previous texture alive until the cache has been told.
    const AutoManagedPtr<EngineTexture> old = std::exchange(texture, newTexture ? newTexture : cache.getWhiteTexture());
    if (old && old.get() != texture.get()) cache.noteGivenUp(*old);
    frame.reset();
    // An existing region is kept, even if the new texture is larger or smaller; only a sprite
    // whose region is zero takes the whole texture.
    if (!texture->isPlainWhite() && region.rect == EngineRect::ZERO) {
        setTextureRect({EngineVec2::ZERO, texture->getContentSize()});
    }
}

void EngineSprite::setTexture(const std::string& fileName, EngineTextureCache::Keeping keeping) {
    if (EngineTexture* loaded = EngineTextureCache::get().addImage(fileName, keeping)) showWholeTexture(*loaded);
}

void EngineSprite::setLocalizedTexture(const std::string& fileName) {
    const std::string variantName = localizedImageName(fileName, EngineHooks::get().getUserLanguageCode());
    if (EngineTexture* variant = EngineTextureCache::get().addImageIfPresent(variantName)) {
        showWholeTexture(*variant);
    } else {
        setTexture(fileName);
    }
}

std::string EngineSprite::localizedImageName(std::string fileName, const std::string& languageCode) {
    constexpr std::string_view kExtension = ".png";
    const std::string marker = "_" + languageCode;
    // Every extension gets the marker: "a.png" with "de" becomes "a_de.png". The search resumes
    // behind the marker and the extension, or it would find the same one for ever. A name without
    // the extension comes back unchanged.
    for (size_t at = fileName.find(kExtension); at != std::string::npos;
         at = fileName.find(kExtension, at + marker.size() + kExtension.size())) {
        fileName.insert(at, marker);
    }
    return fileName;
}

void EngineSprite::setTextureRect(const EngineRect& rect) {
    showRegion(TextureRegion::plain(rect));
}

void EngineSprite::setTextureRect(const EngineRect& rect, bool rotated, const EngineSize& untrimmedSize) {
    // The offset is taken over from the region shown so far.
    showRegion({rect, rotated, region.offset, untrimmedSize});
}

void EngineSprite::setSpriteFrame(EngineSpriteFrame* newFrame) {
    if (!newFrame) return;
    frame = newFrame;
    // Assigned directly, because `setTexture` would reset the frame stored just above.
    texture = newFrame->getTexture();
    showRegion(newFrame->getRegion());
}

void EngineSprite::showRegion(const TextureRegion& newRegion) {
    region = newRegion;
    // Replaces any content size set before, so a custom size must be set after the picture.
    EngineNode::setContentSize(region.originalSize);
}

void EngineSprite::showWholeTexture(EngineTexture& newTexture) {
    setTexture(&newTexture);
    // `setTexture` alone would keep an old region, so the whole rectangle is set explicitly.
    setTextureRect({EngineVec2::ZERO, newTexture.getContentSize()});
}

bool EngineSprite::isBeingTouchedNonTransparent(const EngineTouch* touch) {
    return touch && isPointInRect(touch->getLocation()) && isPointNonTransparent(touch->getLocation());
}

void EngineSprite::loadFromDict(EngineDictionary* dictionary, float scale) {
    if (!dictionary) return;
    EngineNode::loadFromDict(dictionary, scale);
    setFlippedX(dictionary->intForKey("flipX") > 0);
    setFlippedY(dictionary->intForKey("flipY") > 0);
}

EngineMaterial EngineSprite::getMaterial() const {
    return {texture, getBlendFunc(), getGLProgramState()};
}

EngineColor4B EngineSprite::getVertexColor(const EngineColor3B& color, uint8_t opacity) const {
    // A blend function that weights by alpha does the fading itself.
    const bool fadesHere = texture->hasPremultipliedAlpha() && getBlendFunc().source != EngineBlendFactor::SourceAlpha;
    // White at opacity 128 stays (255, 255, 255, 128) when straight; premultiplied it is about
    // (128, 128, 128, 128).
    const EngineColor4B straight(color, opacity);
    return fadesHere ? premultiply(straight) : straight;
}

EngineRect EngineSprite::getPictureRect(const EngineSize& size) const {
    const EngineSize& original = region.originalSize;
    // Nothing is trimmed, or there is no original size to divide by: the picture fills the whole
    // size.
    if (original == region.rect.size || original.isEmpty()) return {EngineVec2::ZERO, size};

    const EngineRect trimmed = region.getTrimmedRect();
    // A flip mirrors the trimmed part within the original: in a width of 100, a part from 10 to 40
    // then starts at 60. Drawn 200 wide, it starts at 120 and is 60 wide.
    const EngineVec2 corner{flippedX ? original.width - trimmed.getMaxX() : trimmed.getMinX(),
                            flippedY ? original.height - trimmed.getMaxY() : trimmed.getMinY()};
    const EngineVec2 stretch{size.width / original.width, size.height / original.height};
    return {corner * stretch, EngineSize(trimmed.size.toVec2() * stretch)};
}

EngineVec2 EngineSprite::getTexCoord(EngineVec2 fraction) const {
    // Fractions run along the picture as it is displayed, so a flip reads from the other end: 0.25
    // becomes 0.75.
    if (flippedX) fraction.x = 1 - fraction.x;
    if (flippedY) fraction.y = 1 - fraction.y;
    return region.getTexCoord(*texture, fraction);
}

void EngineSprite::draw(EngineRenderer& renderer, const EngineTransform& world) {
    const EngineRect picture = getPictureRect(getContentSize());
    if (picture.size.width == 0 || picture.size.height == 0) return;

    // Two opposite corners give the texture coordinates of all four.
    const EngineVec2 low = getTexCoord({0, 0});
    const EngineVec2 high = getTexCoord({1, 1});
    const EngineVec2 lowHigh{low.x, high.y};
    const EngineVec2 highLow{high.x, low.y};

    const EngineColor4B color = getVertexColor(getDisplayedColor(), getDisplayedOpacity());
    const auto corner = [&](float x, float y, EngineVec2 texCoord) {
        const EngineVec2 at = world.apply({x, y});
        return EngineVertex{at.x, at.y, color, texCoord.x, texCoord.y};
    };
    // On an upright region, going right in the picture changes only the texture's x. On one stored
    // rotated it runs along the texture's y, so the two mixed corners change places.
    const EngineQuad quad{corner(picture.getMinX(), picture.getMinY(), low),
                          corner(picture.getMaxX(), picture.getMinY(), region.rotated ? lowHigh : highLow),
                          corner(picture.getMinX(), picture.getMaxY(), region.rotated ? highLow : lowHigh),
                          corner(picture.getMaxX(), picture.getMaxY(), high)};
    renderer.drawQuad(getMaterial(), quad, getGlobalZOrder());
}
