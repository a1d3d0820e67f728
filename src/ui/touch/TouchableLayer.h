#pragma once

#include "platform/scene/EngineLayer.h"

/// The base of the game's layers that take touches. The engine's layer keeps the one listener, and renews it when the
/// touch mode changes. GL thread only.
class TouchableLayer : public EngineLayer {
public:
    /// Whether the touch lies in the node's bounding box, edges included. False for a node without a parent.
    static bool isTouchWithinNode(const EngineTouch* touch, const EngineNode* node);

protected:
    /// Starts listening for touches, one at a time.
    void enableSingleTouches();
};

/// An empty layer that claims every touch, so that nothing drawn below it gets any.
class TouchFilterLayer : public TouchableLayer {
public:
    static constexpr int kTag = 94658443;

    static TouchFilterLayer* create() { return createObjectFunction<TouchFilterLayer>(); }
    bool init() override;
    bool onTouchBegan(EngineTouch*, EngineEvent*) override { return true; }
};
