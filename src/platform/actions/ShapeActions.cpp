/*
 * Changes the scale, skew, content size or angles of a node over time. The pair tweens share one
 * path: init stores the end, startWithTarget gets the current pair through the subclass's read,
 * and update hands a blend of the two to its write. Turning by an angle keeps start values of its
 * own, since it adds to them instead of heading for a fixed end. The last action writes constants
 * and ignores the progress.
 */
#include "platform/actions/ShapeActions.h"

#include "platform/actions/Tweening.h"
#include "platform/scene/EngineNode.h"

bool EnginePairTween::init(float seconds, const EngineVec2& endValues) {
    to = endValues;
    return initWithDuration(seconds);
}

void EnginePairTween::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    // Read at every start, not at creation, so the tween sets out from wherever the node is by
    // then. When a scale tween is repeated, its second round therefore starts at the end values
    // and changes nothing, unless something else has moved the node.
    from = read(*node);
}

void EnginePairTween::update(float progress) {
    if (EngineNode* node = getTarget()) write(*node, between(from, to, progress));
}

EngineScaleTo* EngineScaleTo::create(float seconds, float scaleX, float scaleY) {
    return createObjectFunction<EngineScaleTo>(seconds, EngineVec2(scaleX, scaleY));
}

bool EngineScaleTo::initWithDict(EngineDictionary* description) {
    return init(describedDuration(*description), describedPair(*description, "scaleX", "scaleY"));
}

EngineVec2 EngineScaleTo::read(const EngineNode& node) const {
    return {node.getScaleX(), node.getScaleY()};
}

void EngineScaleTo::write(EngineNode& node, const EngineVec2& values) const {
    node.setScale(values.x, values.y);
}

EngineSkewTo* EngineSkewTo::create(float seconds, float skewX, float skewY) {
    return createObjectFunction<EngineSkewTo>(seconds, EngineVec2(skewX, skewY));
}

bool EngineSkewTo::initWithDict(EngineDictionary* description) {
    return init(describedDuration(*description), describedPair(*description, "skewX", "skewY"));
}

EngineVec2 EngineSkewTo::read(const EngineNode& node) const {
    return {node.getSkewX(), node.getSkewY()};
}

void EngineSkewTo::write(EngineNode& node, const EngineVec2& values) const {
    node.setSkewX(values.x);
    node.setSkewY(values.y);
}

EngineRotateTo* EngineRotateTo::create(float seconds, float degrees) {
    return createObjectFunction<EngineRotateTo>(seconds, EngineVec2(degrees, degrees));
}

bool EngineRotateTo::initWithDict(EngineDictionary* description) {
    // One key fills both components, so the node ends with equal angles.
    return init(describedDuration(*description), describedPair(*description, "angle", "angle"));
}

// The node's angles, moved by whole turns to within half a turn of the end.
EngineVec2 EngineRotateTo::read(const EngineNode& node) const {
    constexpr float kFullTurn = 360;
    const EngineVec2 turn = getEnd() - node.getRotationComponents();
    // From 350 to 10 the turn is -340, whose remainder is 20, so the tween starts at -10 and
    // covers 20 degrees. Only the start is shifted; the node still ends at exactly 10.
    return getEnd() - EngineVec2(std::remainder(turn.x, kFullTurn), std::remainder(turn.y, kFullTurn));
}

void EngineRotateTo::write(EngineNode& node, const EngineVec2& values) const {
    node.setRotationComponents(values);
}

EngineResizeTo* EngineResizeTo::create(float seconds, const EngineSize& size) {
    return createObjectFunction<EngineResizeTo>(seconds, size.toVec2());
}

EngineVec2 EngineResizeTo::read(const EngineNode& node) const {
    return node.getContentSize().toVec2();
}

void EngineResizeTo::write(EngineNode& node, const EngineVec2& values) const {
    node.setContentSize(EngineSize(values));
}

EngineRotateBy* EngineRotateBy::create(float seconds, float degrees, Axis about) {
    return createObjectFunction<EngineRotateBy>(seconds, degrees, about);
}

bool EngineRotateBy::init(float seconds, float degrees, Axis about) {
    angle = degrees;
    axis = about;
    return initWithDuration(seconds);
}

void EngineRotateBy::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    // Both kinds of angle are saved, whichever axis is used; update picks the one it needs.
    startComponents = node->getRotationComponents();
    startAboutY = node->getRotationAboutY();
}

void EngineRotateBy::update(float progress) {
    EngineNode* node = getTarget();
    if (!node) return;

    // Counted from the saved start, not added frame by frame, so rounding errors do not pile up
    // and a repeated update with the same progress changes nothing. The angle is not wrapped: 720
    // makes two full turns.
    const float turned = angle * progress;
    if (axis == Axis::Y) {
        node->setRotationAboutY(startAboutY + turned);
    } else {
        // Both components move by the same amount, so a difference between them is kept.
        node->setRotationComponents(startComponents + EngineVec2(turned, turned));
    }
}

KeyframeAnimation* KeyframeAnimation::create(float seconds) {
    return createObjectFunction<KeyframeAnimation>(seconds);
}

void KeyframeAnimation::update(float /*progress*/) {
    EngineNode* node = getTarget();
    if (!node) return;

    node->setPosition(EngineVec2::ZERO);
    node->setScale(1);
    node->setRotation(0);
    node->setVisible(true);
}
