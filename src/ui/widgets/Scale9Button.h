#pragma once

#include "platform/input/EngineMenuItem.h"

class EngineScale9Sprite;

/// A menu item of any size: nine-slice images for its normal, selected and disabled looks, and a fixed frame whose size
/// it starts with. GL thread only.
class Scale9Button : public EngineMenuItem {
public:
    using EngineMenuItem::init;
    /// The selected and the disabled name may be empty. Fails when the normal image or the frame cannot be loaded.
    virtual bool init(const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
                      Callback onActivated);
    bool init(const std::string& normalFile, const std::string& selectedFile, Callback onActivated);
    bool init(const std::string& normalFile, Callback onActivated);

    void setContentSize(const EngineSize& size) override;
    /// Tints only the normal image.
    void setColor(const EngineColor3B& tint) override;
    virtual void setColorSelected(const EngineColor3B& tint);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enable) override;

private:
    EngineScale9Sprite* addImage(const std::string& fileName, bool shown);
    void showSelectedImage(bool show);

    // Children; the last two may be null.
    EngineScale9Sprite* normalImage = nullptr;
    EngineScale9Sprite* frameImage = nullptr;
    EngineScale9Sprite* selectedImage = nullptr;
    EngineScale9Sprite* disabledImage = nullptr;
};
