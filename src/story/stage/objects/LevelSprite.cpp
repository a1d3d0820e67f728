/*
 * Makes a sprite from a place entry and lets it tile its picture along either axis. `init` finds
 * the picture, applies the entry, then sets the tiling and loads the animations. Tiling works by
 * making the texture rectangle as large as the content, so that the wrap mode fills what lies
 * beyond the picture's edge. `setContentSize` therefore has to move the rectangle along with the
 * size once an axis is tiled.
 */
#include "story/stage/objects/LevelSprite.h"

#include <bit>

#include "core/codec/VeskObjectFactory.h"
#include "platform/render/EngineSpriteFrameCache.h"

namespace {

const FactoryRegister<LevelSprite> factoryReg("LevelSprite");

int wrapModeOf(TextureRepeat repeat) {
    if (repeat == TextureRepeat::Repeat) return EngineTexParams::kRepeat;
    return repeat == TextureRepeat::Mirror ? EngineTexParams::kMirroredRepeat : EngineTexParams::kClampToEdge;
}

bool isTiled(TextureRepeat repeat) {
    return repeat != TextureRepeat::Clamp;
}

}  // namespace

bool LevelSprite::init(EngineDictionary* entry, GameLayer* layer) {
    if (!LevelObject::init(entry, layer) || !initPicture(entry)) return false;

    loadFromDict(entry, kUnscaled);
    // Tiling starts from the content size that the node has at this point.
    setTextureRepeat(static_cast<TextureRepeat>(entry->intForKey("texRepeatHorizontal")),
                     static_cast<TextureRepeat>(entry->intForKey("texRepeatVertical")));
    loadAnimations(entry);
    return true;
}

bool LevelSprite::initPicture(const EngineDictionary* entry) {
    setFileName(entry->stringForKey("fileName"));
    if (const std::string& fileName = getFileName(); !fileName.empty()) {
        loadSpritesheets(entry);
        if (initWithFrameOrPlacePicture(fileName)) {
            // A place is put together before it shows, at times long before: its pictures' storage is made in quiet
            // frames, so that the first frame to show them does not.
            if (EngineTexture* texture = getTexture()) texture->showSoon();
            return true;
        }
    }
    // An empty name or a picture that does not load still leaves a plain sprite, so `init` can go
    // on with the entry.
    return EngineSprite::init();
}

bool LevelSprite::initWithFrameOrPlacePicture(const std::string& name) {
    // A frame from a loaded sheet wins over a picture file of the same name.
    if (EngineSpriteFrame* frame = EngineSpriteFrameCache::get().getSpriteFrameByName(name))
        return initWithSpriteFrame(frame);
    return initWithTexture(EngineTextureCache::get().addImage(name, kPictureKeeping));
}

void LevelSprite::setContentSize(const EngineSize& size) {
    if (!isTiled(textureRepeatHorizontal) && !isTiled(textureRepeatVertical)) return EngineSprite::setContentSize(size);

    EngineRect rect = getTextureRect();
    // A 64 wide picture on a 320 wide node gets a rectangle 320 wide, and so shows 5 times. An
    // axis that is not tiled keeps its rectangle and is stretched.
    if (isTiled(textureRepeatHorizontal)) rect.size.width = size.width;
    if (isTiled(textureRepeatVertical)) rect.size.height = size.height;
    setTextureRect(rect, isTextureRectRotated(), size);
}

bool LevelSprite::canTextureRepeat() const {
    const EngineTexture& picture = *getTexture();
    // Sides of 256 and 128 pass, 300 and 128 do not. The casts are there because
    // `std::has_single_bit` takes only unsigned types.
    return !picture.isPlainWhite() && std::has_single_bit(static_cast<unsigned>(picture.getPixelsWide())) &&
           std::has_single_bit(static_cast<unsigned>(picture.getPixelsHigh()));
}

void LevelSprite::setTextureRepeat(TextureRepeat horizontal, TextureRepeat vertical) {
    EngineTexture& picture = *getTexture();
    if (picture.isPlainWhite() || (horizontal == textureRepeatHorizontal && vertical == textureRepeatVertical)) return;

    picture.setTexParameters({.wrapS = wrapModeOf(horizontal), .wrapT = wrapModeOf(vertical)});
    const EngineSize size = getContentSize();
    EngineRect rect = getTextureRect();
    // An axis whose mode stays the same keeps its rectangle. One that goes back to clamping gets
    // the picture's full side again.
    if (horizontal != textureRepeatHorizontal)
        rect.size.width = isTiled(horizontal) ? size.width : picture.getContentSize().width;
    if (vertical != textureRepeatVertical)
        rect.size.height = isTiled(vertical) ? size.height : picture.getContentSize().height;
    setTextureRect(rect, isTextureRectRotated(), size);

    // Stored last, as the comparisons above need the old modes.
    textureRepeatHorizontal = horizontal;
    textureRepeatVertical = vertical;
}
