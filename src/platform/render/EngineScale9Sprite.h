#pragma once

#include "platform/render/EngineSprite.h"

/// A sprite that fills any content size without distorting its border: the corners keep their size, the edges
/// stretch one way and the middle both. The insets start at a third of the picture. GL thread only.
class EngineScale9Sprite : public EngineSprite {
public:
    static EngineScale9Sprite* create();
    static EngineScale9Sprite* create(const std::string& fileName);

    /// Uses only `rect` of the image, which is also the first content size.
    static EngineScale9Sprite* create(const std::string& fileName, const EngineRect& rect);

    /// Initialising again shows the new picture at its own size, with the default insets.
    bool initWithFile(const std::string& fileName);

    /// The preferred size is the content size.
    void setPreferredSize(const EngineSize& size) { setContentSize(size); }

    /// The size of the unstretched picture.
    const EngineSize& getOriginalSize() const { return getRegion().originalSize; }

    /// Insets are the widths of the border, in pixels of the picture.
    void setInsetLeft(float inset) { insets.left = inset; }
    void setInsetRight(float inset) { insets.right = inset; }
    void setInsetTop(float inset) { insets.top = inset; }
    void setInsetBottom(float inset) { insets.bottom = inset; }
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;

    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

private:
    struct Insets {
        std::optional<float> left, right, top, bottom;
    };

    Insets insets;
};
