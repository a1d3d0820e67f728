#pragma once

#include "platform/input/EngineMenuItemSprite.h"
#include "story/stage/objects/LevelObject.h"

/// The parts of a place that can be tapped. Each asks its layer for the handler of its "selector". GL thread only.

/// An area.
class LevelItem : public LevelNode<EngineMenuItem> {
public:
    using LevelNode::init;
    bool init(EngineDictionary* entry, GameLayer* layer) override;

private:
    std::string selector;  ///< The name of the layer's handler for a tap.
};

/// A picture, with others for its selected and disabled states.
class LevelItemImage : public LevelNode<EngineMenuItemImage> {
public:
    /// The numbers are those of the place file.
    enum class TouchMode { ContentRect = 0, OpaquePixels = 1, TouchRect = 2 };

    using LevelNode::init;
    bool init(EngineDictionary* entry, GameLayer* layer) override;

    bool isBeingTouched(const EngineTouch* touch) override;

    /// The flips hold for all three images, also for those set later.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlipX() const { return flipX; }
    bool isFlipY() const { return flipY; }
    void setNormalImage(EngineNode* image);
    void setSelectedImage(EngineNode* image);
    void setDisabledImage(EngineNode* image);

private:
    void applyFlips();

    std::string selectedImageName;
    std::string disabledImageName;
    std::string selector;  ///< The name of the layer's handler for a tap.
    bool flipX = false;
    bool flipY = false;
    TouchMode touchMode = TouchMode::ContentRect;
    EngineRect touchRect;
};
