#pragma once

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineTexture.h"

/// Where a picture lies in a texture. A sheet may have cut off its clear border and turned it to pack better.
struct TextureRegion {
    /// The origin is the top-left corner in the texture; the size is that of the upright picture.
    EngineRect rect;

    /// The picture is stored turned a quarter clockwise.
    bool rotated = false;

    /// From the centre of the uncut picture to the centre of what is left, y up.
    EngineVec2 offset;

    /// The size of the uncut picture.
    EngineSize originalSize;

    /// An upright, uncut region.
    static TextureRegion plain(const EngineRect& rect) { return {rect, false, {}, rect.size}; }

    /// What is left of the picture, within the uncut one, y up.
    EngineRect getTrimmedRect() const;

    /// The texture coordinate of a point of the stored picture, from (0, 0) at its bottom left to (1, 1).
    EngineVec2 getTexCoord(const EngineTexture& texture, const EngineVec2& fraction) const;
};

/// A texture and a region of it: one picture of a sprite sheet or of an animation. GL thread only.
class EngineSpriteFrame : public EngineRef {
public:
    /// All of these give null without a texture.
    static EngineSpriteFrame* createWithTexture(EngineTexture* texture);
    static EngineSpriteFrame* createWithTexture(EngineTexture* texture, const EngineRect& rect);
    static EngineSpriteFrame* createWithTexture(EngineTexture* texture, const TextureRegion& region);

    EngineTexture* getTexture() const { return texture.get(); }
    const TextureRegion& getRegion() const { return region; }
    const EngineSize& getOriginalSize() const { return region.originalSize; }

private:
    EngineSpriteFrame(EngineTexture* texture, const TextureRegion& region);

    AutoManagedPtr<EngineTexture> texture;
    TextureRegion region;
};
