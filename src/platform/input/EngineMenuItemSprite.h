#pragma once

#include "platform/input/EngineMenuItem.h"

class EngineSprite;

/// A menu item that shows one of up to three images, by its state, and has the size of the normal one. The images are
/// its children, and its colour and opacity cascade. GL thread only.
class EngineMenuItemSprite : public EngineMenuItem {
public:
    static EngineMenuItemSprite* create(EngineNode* normal = nullptr, EngineNode* pressed = nullptr,
                                        EngineNode* disabled = nullptr, Callback onActivated = {});
    EngineMenuItemSprite();
    using EngineMenuItem::init;
    bool init(EngineNode* normal, EngineNode* pressed, EngineNode* disabled, Callback onActivated);

    EngineNode* getNormalImage() const { return normalImage; }
    EngineNode* getSelectedImage() const { return selectedImage; }
    EngineNode* getDisabledImage() const { return disabledImage; }
    void setNormalImage(EngineNode* image);
    void setSelectedImage(EngineNode* image) { replaceImage(selectedImage, image); }
    void setDisabledImage(EngineNode* image) { replaceImage(disabledImage, image); }
    /// These exchange the roles alone: what is shown changes with the next change of state.
    void swapNormalAndSelectedImages() { normalImage.swap(selectedImage); }
    void swapNormalAndDisabledImages() { normalImage.swap(disabledImage); }

    /// Whether the touch is on the item, at a pixel of the shown image that is not fully clear.
    bool isBeingTouchedNonTransparent(const EngineTouch* touch);

    void setEnabled(bool enable) override;
    void selected() override;
    void unselected() override;

private:
    EngineNode* imageForState() const;
    void showImageForState();
    void replaceImage(AutoManagedPtr<EngineNode>& role, EngineNode* image);

    AutoManagedPtr<EngineNode> normalImage;
    AutoManagedPtr<EngineNode> selectedImage;
    AutoManagedPtr<EngineNode> disabledImage;
};

/// A sprite item whose images come from files. An empty name, or a file that cannot be loaded, gives no image.
class EngineMenuItemImage : public EngineMenuItemSprite {
public:
    static EngineMenuItemImage* create(const std::string& normalFile = {}, const std::string& selectedFile = {},
                                       const std::string& disabledFile = {}, Callback onActivated = {});

    /// A sprite for a look that an item may never show, its selected or disabled one: a small picture is decoded only
    /// when it is first drawn. Null for an empty name or a file that cannot be loaded.
    static EngineSprite* createSpriteShownLater(const std::string& file);

    /// Takes the variants of these ".png" files for the applied language, where that is not the default one and the
    /// variant exists.
    void setLocalizedTexture(const std::string& normalFile, const std::string& selectedFile = {},
                             const std::string& disabledFile = {});
};
