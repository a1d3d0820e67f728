/*
 * Turns a region's pixel rectangle into placement within the uncut picture and into texture
 * coordinates, and builds the autoreleased frames that pair a region with its texture.
 */
#include "platform/render/EngineSpriteFrame.h"

EngineRect TextureRegion::getTrimmedRect() const {
    // Centres what is left in the uncut picture, then shifts it by the offset between the two
    // centres.
    return {(originalSize.width - rect.size.width) / 2 + offset.x,
            (originalSize.height - rect.size.height) / 2 + offset.y, rect.size.width, rect.size.height};
}

EngineVec2 TextureRegion::getTexCoord(const EngineTexture& texture, const EngineVec2& fraction) const {
    // A turned picture takes up height by width texels, so going up it moves right in the texture,
    // and going right moves down. Upright, only y flips.
    const float right = rotated ? fraction.y * rect.size.height : fraction.x * rect.size.width;
    const float down = rotated ? fraction.x * rect.size.width : (1 - fraction.y) * rect.size.height;
    const EngineSize pixels = texture.getContentSize();
    return {(rect.origin.x + right) / pixels.width, (rect.origin.y + down) / pixels.height};
}

EngineSpriteFrame::EngineSpriteFrame(EngineTexture* texture, const TextureRegion& region)
    : texture(texture), region(region) {}

EngineSpriteFrame* EngineSpriteFrame::createWithTexture(EngineTexture* texture) {
    return texture ? createWithTexture(texture, EngineRect{EngineVec2{}, texture->getContentSize()}) : nullptr;
}

EngineSpriteFrame* EngineSpriteFrame::createWithTexture(EngineTexture* texture, const EngineRect& rect) {
    return createWithTexture(texture, TextureRegion::plain(rect));
}

EngineSpriteFrame* EngineSpriteFrame::createWithTexture(EngineTexture* texture, const TextureRegion& region) {
    if (!texture) return nullptr;
    auto* frame = new EngineSpriteFrame(texture, region);
    frame->autorelease();
    return frame;
}
