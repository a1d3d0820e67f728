/*
 * Keeps up to three child images, one for each look of a menu item, and makes one of them visible.
 * Setting an image or changing the state leads to showImageForState, which asks imageForState for
 * the image to show and hides the others; the touch test asks the same function, so it judges the
 * picture that the present state calls for. The item made from files gets its sprites by way of
 * textures and fills the same three roles.
 */
#include "platform/input/EngineMenuItemSprite.h"

#include "platform/base/EngineHooks.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"

namespace {

EngineSprite* spriteOf(const std::string& file) {
    return file.empty() ? nullptr : EngineSprite::create(file);
}

EngineSprite* localizedSpriteOf(const std::string& file, const std::string& language) {
    if (file.empty()) return nullptr;
    // A missing variant yields null here, which setLocalizedTexture takes as a sign to leave the
    // present image alone.
    EngineTexture* texture =
        EngineTextureCache::get().addImageIfPresent(EngineSprite::localizedImageName(file, language));
    return texture ? EngineSprite::createWithTexture(texture) : nullptr;
}

}  // namespace

EngineMenuItemSprite* EngineMenuItemSprite::create(EngineNode* normal, EngineNode* pressed, EngineNode* disabled,
                                                   Callback onActivated) {
    return createObjectFunction<EngineMenuItemSprite>(normal, pressed, disabled, std::move(onActivated));
}

EngineMenuItemSprite::EngineMenuItemSprite() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool EngineMenuItemSprite::init(EngineNode* normal, EngineNode* pressed, EngineNode* disabled, Callback onActivated) {
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return init(std::move(onActivated));
}

void EngineMenuItemSprite::setNormalImage(EngineNode* image) {
    replaceImage(normalImage, image);
    // The size follows the normal image alone; taking that image away with null leaves the last
    // size in place.
    if (image) setContentSize(image->getContentSize());
}

void EngineMenuItemSprite::replaceImage(AutoManagedPtr<EngineNode>& role, EngineNode* image) {
    if (role.get() == image) return;

    // The old image has to leave the children while the role still names it.
    removeChild(role);
    role = image;
    if (image) {
        image->setAnchorPoint(EngineVec2::ZERO);
        addChild(image);
    }
    showImageForState();
}

EngineNode* EngineMenuItemSprite::imageForState() const {
    // A missing look falls back: an item that is disabled without a disabled image, but still
    // selected, shows the selected image if there is one, otherwise the normal one.
    if (!isEnabled() && disabledImage) return disabledImage;
    return isSelected() && selectedImage ? selectedImage : normalImage;
}

void EngineMenuItemSprite::showImageForState() {
    const EngineNode* shown = imageForState();
    for (EngineNode* image : {getNormalImage(), getSelectedImage(), getDisabledImage()}) {
        if (image) image->setVisible(image == shown);
    }
}

bool EngineMenuItemSprite::isBeingTouchedNonTransparent(const EngineTouch* touch) {
    EngineNode* image = imageForState();
    return touch && image && isPointInRect(touch->getLocation()) && image->isPointNonTransparent(touch->getLocation());
}

void EngineMenuItemSprite::setEnabled(bool enable) {
    // A repeated value does not refresh the images, so after a swap of roles it takes a real
    // change here, or a call of selected or unselected, to show the new one.
    if (enable == isEnabled()) return;
    EngineMenuItem::setEnabled(enable);
    showImageForState();
}

void EngineMenuItemSprite::selected() {
    EngineMenuItem::selected();
    showImageForState();
}

void EngineMenuItemSprite::unselected() {
    EngineMenuItem::unselected();
    showImageForState();
}

EngineMenuItemImage* EngineMenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                                 const std::string& disabledFile, Callback onActivated) {
    return createObjectFunction<EngineMenuItemImage>(spriteOf(normalFile), createSpriteShownLater(selectedFile),
                                                     createSpriteShownLater(disabledFile), std::move(onActivated));
}

EngineSprite* EngineMenuItemImage::createSpriteShownLater(const std::string& file) {
    if (file.empty()) return nullptr;
    EngineTexture* texture = EngineTextureCache::get().addImageOnDemand(file);
    return texture ? EngineSprite::createWithTexture(texture) : nullptr;
}

void EngineMenuItemImage::setLocalizedTexture(const std::string& normalFile, const std::string& selectedFile,
                                              const std::string& disabledFile) {
    const std::string language = EngineHooks::get().getAppliedLanguageCode();
    if (language == EngineHooks::kDefaultLanguageCode) return;

    // A variant found for the normal picture also changes the item's size, as setNormalImage
    // copies it.
    if (EngineSprite* image = localizedSpriteOf(normalFile, language)) setNormalImage(image);
    if (EngineSprite* image = localizedSpriteOf(selectedFile, language)) setSelectedImage(image);
    if (EngineSprite* image = localizedSpriteOf(disabledFile, language)) setDisabledImage(image);
}
