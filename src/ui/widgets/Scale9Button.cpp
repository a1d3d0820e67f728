/*
 * Stacks up to four nine-slice images as children and shows the right ones by toggling their
 * visibility. The shorter `init` overloads pass empty names to the full one, and an empty name
 * yields no image, which the other methods check for. Size changes go to all images, so the looks
 * keep matching each other.
 */
#include "ui/widgets/Scale9Button.h"

#include "platform/render/EngineScale9Sprite.h"

namespace {

constexpr char kFrameImage[] = "option_02.png";

// Lets the node pass its colour and opacity on to its own children.
void cascadeColors(EngineNode* node) {
    if (!node) return;
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
}

}  // namespace

bool Scale9Button::init(const std::string& normalFile, Callback onActivated) {
    return init(normalFile, {}, {}, std::move(onActivated));
}

bool Scale9Button::init(const std::string& normalFile, const std::string& selectedFile, Callback onActivated) {
    return init(normalFile, selectedFile, {}, std::move(onActivated));
}

bool Scale9Button::init(const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
                        Callback onActivated) {
    if (!EngineMenuItem::init(std::move(onActivated))) return false;

    normalImage = addImage(normalFile, true);
    frameImage = addImage(kFrameImage, true);
    selectedImage = addImage(selectedFile, false);
    disabledImage = addImage(disabledFile, false);
    if (!normalImage || !frameImage) return false;

    // Comes after the images are stored, because the override resizes those it finds and would
    // miss any added later.
    setContentSize(frameImage->getContentSize());
    for (EngineNode* image : {normalImage, selectedImage, disabledImage}) cascadeColors(image);
    cascadeColors(this);
    return true;
}

EngineScale9Sprite* Scale9Button::addImage(const std::string& fileName, bool shown) {
    EngineScale9Sprite* image = fileName.empty() ? nullptr : EngineScale9Sprite::create(fileName);
    if (!image) return nullptr;

    // A zero anchor puts each image's corner on the button's origin, so equal sizes cover the same
    // area.
    image->setAnchorPoint({});
    image->setVisible(shown);
    addChild(image);
    return image;
}

void Scale9Button::setContentSize(const EngineSize& size) {
    EngineMenuItem::setContentSize(size);
    for (EngineNode* image : {normalImage, frameImage, selectedImage, disabledImage}) {
        if (image) image->setContentSize(size);
    }
}

void Scale9Button::setColor(const EngineColor3B& tint) {
    if (normalImage) normalImage->setColor(tint);
}

void Scale9Button::setColorSelected(const EngineColor3B& tint) {
    if (selectedImage) selectedImage->setColor(tint);
}

void Scale9Button::selected() {
    EngineMenuItem::selected();
    showSelectedImage(true);
}

void Scale9Button::unselected() {
    EngineMenuItem::unselected();
    showSelectedImage(false);
}

// Swaps the normal and the selected image, so one of them shows at a time. Without a selected
// image the normal one stays visible while pressed. The frame shows in both states.
void Scale9Button::showSelectedImage(bool show) {
    if (!selectedImage) return;
    selectedImage->setVisible(show);
    normalImage->setVisible(!show);
}

void Scale9Button::setEnabled(bool enable) {
    EngineMenuItem::setEnabled(enable);
    // The disabled image is shown in addition to the others, which keep their visibility, so
    // enabling the button again only has to hide it.
    if (disabledImage) disabledImage->setVisible(!enable);
}
