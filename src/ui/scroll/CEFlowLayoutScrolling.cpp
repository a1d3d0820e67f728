/*
 * Moves the grid's content frame by frame: a glide spends the stored velocity in shrinking steps,
 * and a pull brings content that lies past an end back to it. Callers add to the velocity and
 * schedule updateForScrolling, which takes a step, moves the content, corrects it and, once hardly
 * any motion is left, settles. Settling hands over to a pending page move or to snapping. Both the
 * glide and the pull move the content through moveTableWithOffset, so the delegate hears of them.
 */
#include <algorithm>
#include <cmath>

#include "ui/scroll/CEFlowLayout.h"

namespace {

/// The share of the velocity that a second covers, at a smoothness of 1.
constexpr float kGlideRate = 15;
/// A velocity this small is spent in one last step.
constexpr float kLastStepVelocity = 0.1f;
constexpr float kRestTolerance = 0.000001f;
constexpr float kRestToleranceBeforeSnap = 2;
/// How near to an end counts as having reached it.
constexpr float kBoundaryReach = 5;

constexpr float EngineVec2::*kAxes[] = {&EngineVec2::x, &EngineVec2::y};

// std::clamp needs its lower bound first, and a far end can lie on either side of 0, depending on
// whether the content is larger than the view.
float clampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float largestComponent(EngineVec2 vector) {
    return std::max(std::abs(vector.x), std::abs(vector.y));
}

}  // namespace

// Content smaller than the view belongs at its left and its top.
EngineVec2 CEFlowLayout::withinEnds(EngineVec2 scrollPosition) const {
    const EngineVec2 far = farEnds();
    // With far.y at -300, a y of 40 becomes 0. With far.y at 120, for short content, it becomes
    // 120, because the far end is applied last. For x, 0 is applied last.
    return {std::min(std::max(scrollPosition.x, far.x), 0.0f), std::max(std::min(scrollPosition.y, 0.0f), far.y)};
}

EngineVec2 CEFlowLayout::withinBorders(EngineVec2 scrollPosition) const {
    const EngineVec2 far = farEnds();
    // Only an eased axis whose content isn't small may be pulled past its ends, and by no more
    // than the border offset.
    const float borderX = getEaseLeftRight() && !isContentsWidthSmall() ? getBorderOffset().x : 0;
    const float borderY = getEaseUpDown() && !isContentsHeightSmall() ? getBorderOffset().y : 0;
    return {clampBetween(scrollPosition.x, far.x - borderX, borderX),
            clampBetween(scrollPosition.y, far.y - borderY, borderY)};
}

// What has to be added to the position to bring it back between the ends; zero when it lies there
// already.
EngineVec2 CEFlowLayout::getTableOffset() const {
    return withinEnds(getScrollPosition()) - getScrollPosition();
}

void CEFlowLayout::jumpTo(EngineVec2 scrollPosition) {
    contentNode->setPosition(scrollPosition);
    updateContent();
}

void CEFlowLayout::moveTableWithOffset(EngineVec2 offset) {
    const EngineVec2 from = getScrollPosition();
    const EngineVec2 to = withinBorders(from + offset);
    jumpTo(to);
    // Reports the distance really moved, which is shorter than the offset asked for when a border
    // cut it off.
    if (delegate) delegate->layoutMovedWithOffset(this, to - from);
}

void CEFlowLayout::moveWithImpulse(EngineVec2 impulse) {
    velocity += impulse;
    scheduleScrolling();
}

void CEFlowLayout::scheduleScrolling() {
    if (isScrolling() || isPaging()) return;
    // Stays set when a touch merely stops the updates, so that finishTouch knows the content still
    // has to settle.
    settlePending = true;
    schedule(&CEFlowLayout::updateForScrolling);
}

void CEFlowLayout::unscheduleScrolling() {
    unschedule(&CEFlowLayout::updateForScrolling);
    velocity = {};
}

void CEFlowLayout::updateForScrolling(float dt) {
    const EngineVec2 step = takeGlideStep(dt);
    // Read before the move, since springBack compares the state before the step with the state
    // after it.
    const EngineVec2 start = getScrollPosition();
    const EngineVec2 correction = getTableOffset();
    moveTableWithOffset(step);
    springBack(start, correction, step);

    const bool snaps = getShouldSnapHorizontally() || getShouldSnapVertically();
    const float tolerance = snaps ? kRestToleranceBeforeSnap : kRestTolerance;
    if (std::max(largestComponent(velocity), largestComponent(correction)) <= tolerance) settle();
}

EngineVec2 CEFlowLayout::takeGlideStep(float dt) {
    // Capped, or a long frame would take more than the whole velocity and turn the glide around.
    const float share = std::min(getScrollSmoothness() * kGlideRate * dt, 1.0f);
    EngineVec2 step = velocity * share;
    // With a share of 0.3, a velocity of 100 gives a step of 30. A drag leaves 70 of it; a stop
    // factor of 0.5 leaves 85, so the glide carries further.
    velocity -= dragging ? step : step * getScrollStopFactor();

    const EngineVec2 view = getContentSize().toVec2();
    for (const auto axis : kAxes) {
        step.*axis = clampBetween(step.*axis, -(view.*axis), view.*axis);
        if (std::abs(velocity.*axis) <= kLastStepVelocity) step.*axis += std::exchange(velocity.*axis, 0);
    }
    return step;
}

void CEFlowLayout::springBack(EngineVec2 start, EngineVec2 correction, EngineVec2 step) {
    const EngineVec2 remaining = getTableOffset();
    EngineVec2 landing;
    for (const auto axis : kAxes) {
        if (correction.*axis == 0) continue;

        // Zero or a changed sign means that the step reached the end or went past it.
        const bool hasArrived = remaining.*axis * correction.*axis <= 0;
        // A million points down a long list, the last small steps vanish in a float's rounding.
        const bool hasStalled = step.*axis * correction.*axis > 0 && remaining.*axis == correction.*axis;
        if (hasArrived || hasStalled) {
            velocity.*axis = 0;
            // Measured from the start, because a position that overshot lies between the ends and
            // needs no correction of its own. From 3 past an end at 0, a step of -5 reaches -2,
            // and the landing is 2.
            landing.*axis = withinEnds(start).*axis - getScrollPosition().*axis;
        } else {
            // The distance to the end serves as the next velocity, so the pull weakens as the
            // content comes closer.
            velocity.*axis = correction.*axis;
        }
    }
    if (landing != EngineVec2::ZERO) moveTableWithOffset(landing);
}

void CEFlowLayout::settle() {
    unscheduleScrolling();
    settlePending = false;
    // Closes whatever gap the rest tolerance let through.
    contentNode->setPosition(withinEnds(getScrollPosition()));
    if (isPagePending()) return schedulePaging();

    if (getShouldSnapVertically()) animateSnapVerticallyToRow(calculateRowForSnap());
    if (getShouldSnapHorizontally()) animateSnapHorizontallyToColumn(calculateColumnForSnap());
}

void CEFlowLayout::updateBoundaryStates() {
    // Read anew for each side, since the delegate may move the content.
    setSideReached(kCEFlowLayoutSideDown, getScrollPosition().y >= -kBoundaryReach);
    // With far.y at -300, Up is reached below -295 and Down from -5 upwards. Content that barely
    // overflows can be at both.
    setSideReached(kCEFlowLayoutSideUp, getScrollPosition().y < farEnds().y + kBoundaryReach);
    setSideReached(kCEFlowLayoutSideLeft, getScrollPosition().x >= -kBoundaryReach);
    setSideReached(kCEFlowLayoutSideRight, getScrollPosition().x < farEnds().x + kBoundaryReach);
}

void CEFlowLayout::setSideReached(kCEFlowLayoutSide side, bool reached) {
    if (reachedSides[side] == reached) return;
    // Stored before the callback, so that a delegate that moves the content and leads back here
    // isn't told the same thing twice.
    reachedSides[side] = reached;
    if (reached) {
        notifyDelegateOfScrollToBoundary(side);
    } else {
        notifyDelegateOfUnscrollFromBoundary(side);
    }
}

void CEFlowLayout::notifyDelegateOfScrollToBoundary(kCEFlowLayoutSide side) {
    if (delegate && !getLock()) delegate->layoutScrolledToBoundary(this, side);
}

void CEFlowLayout::notifyDelegateOfUnscrollFromBoundary(kCEFlowLayoutSide side) {
    if (delegate && !getLock()) delegate->layoutUnscrolledFromBoundary(this, side);
}
