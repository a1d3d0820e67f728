/*
 * Builds the tappable objects of a place from their dictionary entries and registers both classes
 * by name with the factory. A tap goes to the handler that the layer gives for the entry's
 * selector. The picture variant also loads its sprite sheets, images and animations, and tests
 * touches by one of three modes. Its image setters and flip setters all end in applyFlips, so the
 * stored flips and the images stay in step.
 */
#include "story/stage/objects/LevelItem.h"

#include "core/codec/VeskObjectFactory.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineSprite.h"
#include "story/stage/GameLayer.h"

namespace {

const FactoryRegister<LevelItem> itemFactoryReg("LevelItem");
const FactoryRegister<LevelItemImage> imageFactoryReg("LevelItemImage");

// Without a layer or a selector there is no handler, and the item is still built.
EngineMenuItem::Callback handlerOf(const std::string& selector, GameLayer* layer) {
    return layer && !selector.empty() ? layer->getHandleForSelector(selector) : nullptr;
}

EngineSprite* imageOf(const std::string& imageName) {
    return imageName.empty() ? nullptr : EngineSprite::createWithSpriteFrameOrFile(imageName);
}

}  // namespace

bool LevelItem::init(EngineDictionary* entry, GameLayer* layer) {
    selector = entry->stringForKey("selector");
    if (!LevelObject::init(entry, layer) || !EngineMenuItem::init(handlerOf(selector, layer))) return false;

    loadFromDict(entry, kUnscaled);
    return true;
}

bool LevelItemImage::init(EngineDictionary* entry, GameLayer* layer) {
    if (!LevelObject::init(entry, layer)) return false;

    setFileName(entry->stringForKey("fileName"));
    selectedImageName = entry->stringForKey("selImgName");
    disabledImageName = entry->stringForKey("disImgName");
    selector = entry->stringForKey("selector");
    // The sheets come before the images, because an image name may be that of a frame in one of
    // them.
    loadSpritesheets(entry);
    EngineSprite* normal = imageOf(getFileName());
    // A missing normal image is replaced by an empty sprite, while the other two may stay null.
    if (!EngineMenuItemSprite::init(normal ? normal : EngineSprite::create(), imageOf(selectedImageName),
                                    imageOf(disabledImageName), handlerOf(selector, layer)))
        return false;

    loadFromDict(entry, kUnscaled);
    setFlippedX(entry->intForKey("flipX") > 0);
    setFlippedY(entry->intForKey("flipY") > 0);
    touchMode = static_cast<TouchMode>(entry->intForKey("touchMode"));
    // Width and height default to the content size, so this waits until the images and
    // loadFromDict have had their say on it.
    touchRect = {entry->floatForKey("touchRectX"), entry->floatForKey("touchRectY"),
                 entry->floatForKey("touchRectW", getContentSize().width),
                 entry->floatForKey("touchRectH", getContentSize().height)};
    loadAnimations(entry);
    return true;
}

bool LevelItemImage::isBeingTouched(const EngineTouch* touch) {
    // The rectangle is in the item's own coordinates, so the touch is converted before the test.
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

// The base stores the image first, so that applyFlips finds the new one through the getter.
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
        // The cast passes over absent images and over nodes that are not sprites.
        if (auto* sprite = dynamic_cast<EngineSprite*>(image)) {
            sprite->setFlippedX(flipX);
            sprite->setFlippedY(flipY);
        }
    }
}
