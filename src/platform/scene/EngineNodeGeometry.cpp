/*
 * Places nodes and converts points and boxes between node, parent and world space. Setters store a
 * value and mark the local transform stale; the next reader rebuilds it once and caches it. World
 * transforms are not cached but multiplied up the parents on request, so moving a node needs no
 * notice to its descendants. Conversions into a node go through the inverse of its world
 * transform, and touch tests use them to compare in the node's own axes.
 */
#include <cmath>

#include "platform/input/EngineTouch.h"
#include "platform/scene/EngineNode.h"

namespace {

// Two equal angles give a plain rotation; different ones slant the axes against each other.
EngineTransform turning(const EngineVec2& degrees) {
    const float verticals = degreesToRadians(degrees.x);
    const float horizontals = degreesToRadians(degrees.y);
    return {std::cos(horizontals), -std::sin(horizontals), std::sin(verticals), std::cos(verticals), 0, 0};
}

EngineTransform skewing(const EngineVec2& degrees) {
    return {1, std::tan(degreesToRadians(degrees.y)), std::tan(degreesToRadians(degrees.x)), 1, 0, 0};
}

}  // namespace

void EngineNode::setPosition(const EngineVec2& newPosition) {
    position = newPosition;
    transformIsStale = true;
}

void EngineNode::setContentSize(const EngineSize& size) {
    contentSize = size;
    // The anchor is a fraction of the size, so a new size moves the pivot too.
    transformIsStale = true;
}

void EngineNode::setAnchorPoint(const EngineVec2& anchor) {
    anchorPoint = anchor;
    transformIsStale = true;
}

EngineVec2 EngineNode::getAnchorPointInPoints() const {
    return anchorPoint * getContentSize().toVec2();
}

void EngineNode::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoresAnchor = ignore;
    transformIsStale = true;
}

void EngineNode::setScale(float both) {
    setScale(both, both);
}

void EngineNode::setScale(float x, float y) {
    scale = {x, y};
    transformIsStale = true;
}

void EngineNode::scaleToSize(const EngineSize& size) {
    const EngineSize content = getContentSize();
    // The scale is set from the unscaled content, whatever it was before: content 100 wide and a
    // target of 250 give 2.5. An empty side keeps its scale, as it cannot be divided by.
    if (content.width != 0) setScaleX(size.width / content.width);
    if (content.height != 0) setScaleY(size.height / content.height);
}

void EngineNode::setRotationComponents(const EngineVec2& degrees) {
    rotation = degrees;
    transformIsStale = true;
}

void EngineNode::setRotationAboutY(float degrees) {
    rotationAboutY = degrees;
    transformIsStale = true;
}

void EngineNode::setSkewX(float degrees) {
    skew.x = degrees;
    transformIsStale = true;
}

void EngineNode::setSkewY(float degrees) {
    skew.y = degrees;
    transformIsStale = true;
}

// The returned reference is to the cached member, so its value changes when the transform is
// rebuilt; copy it to keep an old one.
const EngineTransform& EngineNode::getNodeToParentTransform() const {
    if (transformIsStale) {
        transform = computeTransform();
        transformIsStale = false;
    }
    return transform;
}

EngineTransform EngineNode::computeTransform() const {
    EngineTransform result = EngineTransform::scaling(scale.x, scale.y);
    if (skew != EngineVec2::ZERO) result = result * skewing(skew);
    // A turn about the vertical axis appears as a narrower width: 60 degrees halve it, and more
    // than 90 mirror it. Factors on the left act later, so the flat rotation follows.
    if (rotationAboutY != 0) result = EngineTransform::scaling(std::cos(degreesToRadians(rotationAboutY)), 1) * result;
    if (rotation != EngineVec2::ZERO) result = turning(rotation) * result;

    const EngineVec2 pivot = getAnchorPointInPoints();
    // Chosen so that the pivot lands on `position`. With size 100 x 50, anchor 0.5, scale 2 and
    // position (200, 100), the pivot (50, 25) maps to (100, 50), so the origin is (100, 50). With
    // `ignoresAnchor` it is (150, 75). This must run while the result has no translation yet.
    const EngineVec2 origin = (ignoresAnchor ? position + pivot : position) - result.apply(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

EngineTransform EngineNode::getNodeToWorldTransform() const {
    return parent ? worldTransformUnder(parent->getNodeToWorldTransform()) : getNodeToParentTransform();
}

EngineTransform EngineNode::worldTransformUnder(const EngineTransform& parentWorld) const {
    return parentWorld * getNodeToParentTransform();
}

EngineVec2 EngineNode::convertToWorldSpace(const EngineVec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

EngineVec2 EngineNode::convertToNodeSpace(const EngineVec2& worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

EngineVec2 EngineNode::convertTouchToNodeSpace(const EngineTouch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

EngineVec2 EngineNode::convertToOtherNodeSpace(const EngineNode* other, const EngineVec2& nodePoint) const {
    return other->convertToNodeSpace(convertToWorldSpace(nodePoint));
}

EngineVec2 EngineNode::getWorldPosition() const {
    return convertToWorldSpace(getAnchorPointInPoints());
}

// Multiplies the scales alone; rotation and skew of the ancestors do not enter.
EngineVec2 EngineNode::getWorldScale() const {
    return parent ? scale * parent->getWorldScale() : scale;
}

EngineRect EngineNode::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({{}, getContentSize()});
}

EngineRect EngineNode::getScreenSpaceBB() const {
    return getNodeToWorldTransform().applyToRect({{}, getContentSize()});
}

EngineRect EngineNode::enclosingBox() const {
    EngineRect box = getBoundingBox();
    for (const EngineNode* child : children) {
        // A child's box comes in this node's space, so it is mapped to the parent's space before
        // joining. Hidden children drop out with their subtrees.
        if (child->visible) box = box.unionWithRect(getNodeToParentTransform().applyToRect(child->enclosingBox()));
    }
    return box;
}

bool EngineNode::isPointInRect(const EngineVec2& worldPoint) {
    return EngineRect({}, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

bool EngineNode::isBeingTouched(const EngineTouch* touch) {
    return touch && isPointInRect(touch->getLocation());
}
