/*
 * Moves nodes along paths that subclasses define as a point for each progress. The base class
 * notes the position at the start, asks `pointAt` for the undisturbed place in each update, and
 * adds what others have moved the node since. Subclasses therefore compute from the start position
 * alone and never touch the node.
 */
#include "platform/actions/MoveActions.h"

#include "platform/actions/Tweening.h"
#include "platform/scene/EngineNode.h"

void EnginePathAction::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    origin = lastShown = node->getPosition();
    drift = EngineVec2::ZERO;
}

void EnginePathAction::update(float progress) {
    // Asked before the target is read, because a path function may stop the action and so clear
    // the target.
    const EngineVec2 onPath = pointAt(origin, progress);
    EngineNode* node = getTarget();
    if (!node) return;

    // If the node was left at 10 and now stands at 13, the drift grows by 3, and a path point of
    // 20 is shown at 23.
    drift += node->getPosition() - lastShown;
    node->setPosition(onPath + drift);
    // Read back from the node, so that a position it stores differently is not taken for a foreign
    // move next time.
    lastShown = node->getPosition();
}

EngineMoveTo* EngineMoveTo::create(float seconds, const EngineVec2& position) {
    return createObjectFunction<EngineMoveTo>(seconds, position);
}

bool EngineMoveTo::init(float seconds, const EngineVec2& position) {
    end = position;
    return initWithDuration(seconds);
}

bool EngineMoveTo::initWithDict(EngineDictionary* description) {
    return init(describedDuration(*description), describedPair(*description, "positionX", "positionY"));
}

EngineVec2 EngineMoveTo::pointAt(const EngineVec2& start, float progress) const {
    return between(start, end, progress);
}

EngineMoveBy* EngineMoveBy::create(float seconds, const EngineVec2& distance) {
    return createObjectFunction<EngineMoveBy>(seconds, distance);
}

bool EngineMoveBy::init(float seconds, const EngineVec2& distance) {
    offset = distance;
    return initWithDuration(seconds);
}

EngineVec2 EngineMoveBy::pointAt(const EngineVec2& start, float progress) const {
    return start + offset * progress;
}

EngineBezierTo* EngineBezierTo::create(float seconds, const EngineBezierCurve& path) {
    return createObjectFunction<EngineBezierTo>(seconds, path);
}

bool EngineBezierTo::init(float seconds, const EngineBezierCurve& path) {
    curve = path;
    return initWithDuration(seconds);
}

EngineVec2 EngineBezierTo::pointAt(const EngineVec2& start, float progress) const {
    const float t = progress;
    const float u = 1 - t;
    // The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
    return start * (u * u * u) + curve.firstControl * (3 * u * u * t) + curve.secondControl * (3 * u * t * t) +
           curve.end * (t * t * t);
}

MoveWithFunc* MoveWithFunc::create(float seconds, Path function) {
    return createObjectFunction<MoveWithFunc>(seconds, std::move(function));
}

bool MoveWithFunc::initWithDuration(float seconds, Path function) {
    path = std::move(function);
    // The two-argument overload hides the inherited one, hence the qualified call.
    return EnginePathAction::initWithDuration(seconds);
}

void MoveWithFunc::startWithTarget(EngineNode* node) {
    EnginePathAction::startWithTarget(node);
    // Taken anew for each run, as the function may give another beginning by then.
    if (path) pathStart = path(0);
}

EngineVec2 MoveWithFunc::pointAt(const EngineVec2& start, float progress) const {
    // If the path begins at 5 and is now at 8, a node that started at 100 belongs at 103. Without
    // a function the path stays at the start.
    return path ? start + (path(progress) - pathStart) : start;
}
