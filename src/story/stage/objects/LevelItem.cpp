#include "story/stage/objects/LevelItem.h"

#include "core/codec/VeskObjectFactory.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineSprite.h"
#include "story/stage/GameLayer.h"

namespace {

const FactoryRegister<LevelItem> itemFactoryReg("LevelItem");
const FactoryRegister<LevelItemImage> imageFactoryReg("LevelItemImage");

EngineMenuItem::Callback handlerOf(const EngineDictionary& entry, GameLayer* layer) {
    const std::string selector = entry.stringForKey("selector");
    return layer && !selector.empty() ? layer->getHandleForSelector(selector) : nullptr;
}

EngineSprite* imageOf(const EngineDictionary& entry, const char* key) {
    const std::string imageName = entry.stringForKey(key);
    return imageName.empty() ? nullptr : EngineSprite::createWithSpriteFrameOrFile(imageName);
}

}  // namespace

bool LevelItem::init(EngineDictionary* entry, GameLayer* layer) {
    if (!LevelObject::init(entry, layer) || !EngineMenuItem::init(handlerOf(*entry, layer))) return false;

    loadFromDict(entry, kUnscaled);
    return true;
}

bool LevelItemImage::init(EngineDictionary* entry, GameLayer* layer) {
    if (!LevelObject::init(entry, layer)) return false;

    loadSpritesheets(entry);
    EngineSprite* normal = imageOf(*entry, "fileName");
    if (!EngineMenuItemSprite::init(normal ? normal : EngineSprite::create(), imageOf(*entry, "selImgName"),
                                    imageOf(*entry, "disImgName"), handlerOf(*entry, layer)))
        return false;

    loadFromDict(entry, kUnscaled);
    setFlippedX(entry->intForKey("flipX") > 0);
    setFlippedY(entry->intForKey("flipY") > 0);
    touchMode = static_cast<TouchMode>(entry->intForKey("touchMode"));
    touchRect = {entry->floatForKey("touchRectX"), entry->floatForKey("touchRectY"),
                 entry->floatForKey("touchRectW", getContentSize().width),
                 entry->floatForKey("touchRectH", getContentSize().height)};
    loadAnimations(entry);
    return true;
}

bool LevelItemImage::isBeingTouched(const EngineTouch* touch) {
    if (touchMode == TouchMode::TouchRect) return touchRect.containsPoint(convertTouchToNodeSpace(touch));
    return touchMode == TouchMode::OpaquePixels ? isBeingTouchedNonTransparent(touch)
                                                : EngineNode::isBeingTouched(touch);
}

void LevelItemImage::setFlippedX(bool flipped) {
    flipX = flipped;
    applyFlips();
}

void LevelItemImage::setFlippedY(bool flipped) {
    flipY = flipped;
    applyFlips();
}

void LevelItemImage::setNormalImage(EngineNode* image) {
    EngineMenuItemSprite::setNormalImage(image);
    applyFlips();
}

void LevelItemImage::setSelectedImage(EngineNode* image) {
    EngineMenuItemSprite::setSelectedImage(image);
    applyFlips();
}

void LevelItemImage::setDisabledImage(EngineNode* image) {
    EngineMenuItemSprite::setDisabledImage(image);
    applyFlips();
}

void LevelItemImage::applyFlips() {
    for (EngineNode* image : {getNormalImage(), getSelectedImage(), getDisabledImage()}) {
        if (auto* sprite = dynamic_cast<EngineSprite*>(image)) {
            sprite->setFlippedX(flipX);
            sprite->setFlippedY(flipY);
        }
    }
}
