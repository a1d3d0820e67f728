#pragma once

#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "story/stage/objects/LevelObject.h"

/// The numbers are those of the place file; any other clamps.
enum class TextureRepeat { Clamp = 0, Repeat = 1, Mirror = 2 };

/// A picture in a place, which can tile its content size instead of being stretched over it. GL thread only.
class LevelSprite : public LevelNode<EngineSprite> {
public:
    /// How a place's pictures are kept. Whatever loads one ahead asks for it alike, as a file is kept the way it was
    /// first asked for.
    static constexpr EngineTextureCache::Keeping kPictureKeeping = EngineTextureCache::Keeping::MayCompress;

    using LevelNode::init;
    bool init(EngineDictionary* entry, GameLayer* layer) override;

    void setContentSize(const EngineSize& size) override;

    /// Whether both sides of the texture are powers of two.
    bool canTextureRepeat() const;
    void setTextureRepeat(TextureRepeat horizontal, TextureRepeat vertical);
    TextureRepeat getTextureRepeatHorizontal() const { return textureRepeatHorizontal; }
    TextureRepeat getTextureRepeatVertical() const { return textureRepeatVertical; }

private:
    bool initPicture(const EngineDictionary* entry);
    bool initWithFrameOrPlacePicture(const std::string& name);

    TextureRepeat textureRepeatHorizontal = TextureRepeat::Clamp;
    TextureRepeat textureRepeatVertical = TextureRepeat::Clamp;
};
