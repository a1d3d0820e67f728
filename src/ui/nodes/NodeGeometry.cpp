/*
 * Small helpers that resize, move and re-parent nodes, judge touches by distance, and derive a
 * scale from the screen height. They keep no state; each works on what the node or touch holds at
 * the moment of the call. Where a new value depends on an old one, the old one is read first, so
 * the order of the lines matters.
 */
#include "ui/nodes/NodeGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineDrawNode.h"

namespace {

constexpr float kTapRadius = 12;

constexpr float kSmallestScale = 0.9f;
constexpr float kSmallScreenHeight = 900;
constexpr float kScalePerPoint = 0.0004f;

float rightEdgeOf(const EngineNode* node) {
    return node->getPositionX() + node->getBoundingBox().size.width;
}

float longerAxisOf(EngineVec2 distance) {
    return std::max(std::abs(distance.x), std::abs(distance.y));
}

EngineDrawNode* addDrawNode(EngineNode* node) {
    EngineDrawNode* drawing = EngineDrawNode::create();
    drawing->setContentSize(node->getContentSize());
    node->addChild(drawing);
    return drawing;
}

}  // namespace

void setContentWidth(EngineNode* node, float width) {
    node->setContentSize({width, node->getContentSize().height});
}

void setContentHeight(EngineNode* node, float height) {
    node->setContentSize({node->getContentSize().width, height});
}

void changeContentHeight(EngineNode* node, float change) {
    setContentHeight(node, node->getContentSize().height + change);
}

void centerTwoNodes(EngineNode* container, EngineNode* first, EngineNode* second) {
    // The x of `second` is read as the gap and then overwritten. With `first` at 0 and 100 wide
    // and a gap of 10, `second` goes to 110; a further call would take 110 for the gap, so set the
    // x anew before calling again.
    second->setPositionX(rightEdgeOf(first) + second->getPositionX());
    setContentWidth(container, rightEdgeOf(second));
}

void changeAnchorPoint(EngineNode* node, EngineVec2 anchor) {
    const EngineVec2 change = anchor - node->getAnchorPoint();
    const EngineSize size = node->getBoundingBox().size;
    node->setAnchorPoint(anchor);
    // The position is where the anchor lies, so it has to move with it. From 0 to 0.5 in a box 200
    // wide, x grows by 100. The bounding box is used because it includes the scale.
    node->setPosition(node->getPosition() + EngineVec2{change.x * size.width, change.y * size.height});
}

void changeNodeParent(EngineNode* node, EngineNode* newParent) {
    // The old parent may hold the last reference, and removal drops it before the new parent takes
    // its own.
    const AutoManagedPtr<EngineNode> keepAlive(node);
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node);
}

void changeNodeParentAndKeepPosition(EngineNode* node, EngineNode* newParent) {
    const EngineVec2 scale = node->getWorldScale();
    const EngineVec2 parentScale = newParent->getWorldScale();
    node->setPosition(newParent->convertToNodeSpace(node->getWorldPosition()));
    // The node's scale is multiplied by its parent's, so that is divided out: 2 on the screen
    // under a parent at 4 becomes 0.5. The new parent's scale must not be 0 on either axis.
    node->setScale(scale.x / parentScale.x, scale.y / parentScale.y);
    changeNodeParent(node, newParent);
}

void setGlobalZOrderRecursive(EngineNode* node, int zOrder) {
    // A child added to a tree that already has this order is not reached from the top, so call
    // this for the child itself.
    if (!node || node->getGlobalZOrder() == zOrder) return;
    node->setGlobalZOrder(zOrder);
    for (EngineNode* child : node->getChildren()) setGlobalZOrderRecursive(child, zOrder);
}

void stopActionByTagIfExists(EngineNode* node, int tag) {
    node->stopActionByTag(tag);
}

bool isInputATap(const EngineTouch* touch, float tolerance) {
    // The axes are compared one by one, so 10 across and 10 up is still a tap at a tolerance of 1.
    // Exactly 12 is not.
    return longerAxisOf(touch->getLocation() - touch->getStartLocation()) < kTapRadius * tolerance;
}

bool calculateIfTouchMoved(const EngineTouch* touch, int threshold) {
    const EngineVec2 sinceStart = touch->getLocation() - touch->getStartLocation();
    // The last step counts by itself: with a threshold of 10, a finger that went 15 out and came
    // back to 2 in one step has moved 13, and so counts as moved.
    return std::max(longerAxisOf(touch->getDelta()), longerAxisOf(sinceStart)) > static_cast<float>(threshold);
}

float calculateDefaultLinearScale(int height) {
    // A height of 1000 gives 0.9 + 100 * 0.0004 = 0.94. One of 800 would give 0.86 and is held at
    // 0.9.
    const float scale = kSmallestScale + (static_cast<float>(height) - kSmallScreenHeight) * kScalePerPoint;
    return std::clamp(scale, kSmallestScale, 1.0f);
}

float getBubbleScaleForScreenHeight(float height) {
    return calculateDefaultLinearScale(truncateToInt(height));
}

float getProgressBarScaleForScreenHeight(float height) {
    return getBubbleScaleForScreenHeight(height);
}

void drawNodeBoundingBox(EngineNode* node, const EngineColor4F& color, float thickness) {
    // These are the node's own coordinates, before its scale and rotation; the drawing is its
    // child and gets both from it.
    const auto [width, height] = node->getContentSize();
    const EngineVec2 corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    EngineDrawNode* drawing = addDrawNode(node);
    for (std::size_t edge = 0; edge < std::size(corners); ++edge) {
        // The remainder closes the outline: the fourth edge runs from corner 3 back to corner 0.
        drawing->drawSegment(corners[edge], corners[(edge + 1) % std::size(corners)], thickness, color);
    }
}

void drawDotOnPosition(EngineNode* node, EngineVec2 position, const EngineColor4F& color, float radius) {
    addDrawNode(node)->drawDot(position, radius, color);
}
