/*
 * Provides the hit test and the touch setup that touch layers share, and tags the filter layer so
 * that it can be found among its siblings.
 */
#include "ui/touch/TouchableLayer.h"

bool TouchableLayer::isTouchWithinNode(const EngineTouch* touch, const EngineNode* node) {
    if (!touch || !node || !node->getParent()) return false;
    // The bounding box is in the parent's coordinates.
    return node->getBoundingBox().containsPoint(node->getParent()->convertTouchToNodeSpace(touch));
}

void TouchableLayer::enableSingleTouches() {
    setTouchMode(EngineTouchMode::OneByOne);
    setTouchEnabled(true);
}

bool TouchFilterLayer::init() {
    if (!TouchableLayer::init()) return false;
    enableSingleTouches();
    setTag(kTag);
    return true;
}
