/*
 * Lets a layer trail the finger, glide on after it and press the menu items among its children.
 * Touch handlers only record where the finger wants the layer; dragUpdate moves it each frame,
 * following while the finger is down and gliding afterwards. A second timer, checkLongTap,
 * highlights the pressed item and detects long presses. Positions pass through
 * adjustPositionForLayer, which applies the bounds. Moving past the drag threshold drops the item,
 * so the end of a touch leads either to a tap or to a glide.
 */
#include "ui/scroll/ScrollableLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/Easings.h"
#include "platform/actions/MoveActions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineDirector.h"
#include "ui/layout/LuxDeviceInfo.h"

namespace {

constexpr float kDragThreshold = 50;
constexpr float kDefaultDragSmoothing = 0.2f;

constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kRestSpeed = 60;
/// A glide looks this many steps ahead, and so slows down before a bound.
constexpr float kLookAheadSteps = 8;

}  // namespace

bool ScrollableLayer::init(int axes) {
    if (!TouchableLayer::init()) return false;
    scrollAxes = axes;
    dragSmoothing = kDefaultDragSmoothing;
    dragThreshold = kDragThreshold * LuxDeviceInfo::getDeviceScale();
    enableSingleTouches();
    setCascadeOpacityEnabled(true);
    return true;
}

EngineVec2 ScrollableLayer::adjustPositionForLayer(EngineVec2 point, bool center, bool clamp) {
    const EngineSize window = EngineDirector::get().getWinSize();
    if (viewSize == EngineSize::ZERO) viewSize = window;
    // With a window 1000 wide and a scale of 2, showing x = 300 at the centre puts the layer at
    // 500 - 600 = -100.
    if (center) point = window.center() - point * getScale();
    if (!clamp) return point;

    // The lower bound wins, which holds content smaller than the view at the view's top and right.
    const EngineSize lowest = viewSize - getContentSize();
    // An axis that the layer doesn't scroll keeps its present coordinate when clamped.
    EngineVec2 bounded = getPosition();
    if (scrollAxes & kHorizontal) bounded.x = std::max(std::min(point.x, 0.0f), lowest.width);
    if (scrollAxes & kVertical) bounded.y = std::max(std::min(point.y, maxPosition.y), lowest.height);
    return bounded;
}

void ScrollableLayer::scrollToPosition(float x, float y, float duration, bool center, bool clamp) {
    // Ends following and gliding, which would otherwise pull against the move. A finger that is
    // still down can't drag the layer again before its next touch.
    comeToRest();
    unschedule(&ScrollableLayer::checkLongTap);
    const EngineVec2 target = adjustPositionForLayer({x, y}, center, clamp);
    stopActionByTag(kScrollActionTag);
    if (duration <= 0) return setPosition(target);

    auto* move = EngineEaseInOut::create(EngineMoveTo::create(duration, target), EngineEaseInOut::kDefaultRate);
    move->setTag(kScrollActionTag);
    runAction(move);
}

void ScrollableLayer::scrollToTop(float duration) {
    // The lowest y lines up the content's top with the view's top.
    scrollToPosition(getPositionX(), viewSize.height - getContentSize().height, duration, false, true);
}

void ScrollableLayer::scrollToBottom(float duration) {
    scrollToPosition(getPositionX(), maxPosition.y, duration, false, true);
}

bool ScrollableLayer::onTouchBegan(EngineTouch* touch, EngineEvent* /*event*/) {
    touching = true;
    tapPossible = true;
    touchTime = 0;
    touchForce = 0;
    lastDelta = {};
    // Starting from the present position stops a glide under the finger at once.
    targetPosition = getPosition();
    velocity = {};
    selectItem(itemForTouch(touch));

    unschedule(&ScrollableLayer::dragUpdate);
    if (scrollEnabled) schedule(&ScrollableLayer::dragUpdate);
    unschedule(&ScrollableLayer::checkLongTap);
    schedule(&ScrollableLayer::checkLongTap);
    return true;
}

void ScrollableLayer::onTouchMoved(EngineTouch* touch, EngineEvent* /*event*/) {
    if (tapPossible) {
        touchForce = touch->getCurrentForce();
        if (touch->getStartLocation().distance(touch->getLocation()) > dragThreshold) {
            unschedule(&ScrollableLayer::checkLongTap);
            // Not set again during this touch, even if the finger returns to where it started.
            tapPossible = false;
            unselectItem();
        }
    }
    if (!scrollEnabled) return;
    lastDelta = touch->getDelta();
    // Clamped at each move, so a finger that went past a bound and turns back moves the layer
    // immediately.
    targetPosition = adjustPositionForLayer(targetPosition + lastDelta, false, true);
}

void ScrollableLayer::onTouchEnded(EngineTouch* /*touch*/, EngineEvent* /*event*/) {
    unschedule(&ScrollableLayer::checkLongTap);
    touching = false;
    // With an item still pressed this brings the layer to rest; without one, dragUpdate goes on
    // and glides.
    activateItem();
}

void ScrollableLayer::onTouchCancelled(EngineTouch* /*touch*/, EngineEvent* /*event*/) {
    unschedule(&ScrollableLayer::checkLongTap);
    touching = false;
    unselectItem();
}

void ScrollableLayer::disableAllExcept(int itemTag) {
    scrollEnabled = false;
    exceptTag = itemTag;
}

void ScrollableLayer::dragUpdate(float dt) {
    lastDt = dt;
    if (touching) {
        followFinger(dt);
    } else {
        glide(dt);
    }
}

void ScrollableLayer::followFinger(float dt) {
    // At a smoothing of 0.2, a layer 100 points behind moves 20, then 16, then 12.8. The glide
    // inherits the speed of the layer, not that of the finger.
    const EngineVec2 step = (targetPosition - getPosition()) * dragSmoothing;
    setPosition(getPosition() + step);
    if (dt > 0) velocity = step / dt;
}

void ScrollableLayer::glide(float dt) {
    // The power of dt makes the slowdown independent of the frame rate: half a second keeps about
    // 32% of the speed, a whole one 10%.
    velocity *= std::pow(kSpeedKeptPerSecond, dt);
    if (velocity.length() <= kRestSpeed) return comeToRest();

    // In the open, an eighth of eight steps is one step. Near a bound the point ahead is cut off:
    // with steps of 40 and the bound 80 away, the layer moves 10.
    const EngineVec2 ahead = adjustPositionForLayer(getPosition() + velocity * dt * kLookAheadSteps, false, true);
    setPosition(adjustPositionForLayer(getPosition().lerp(ahead, 1 / kLookAheadSteps), false, true));
}

// Also posts when nothing was moving, so observers may hear it several times in a row.
void ScrollableLayer::comeToRest() {
    unschedule(&ScrollableLayer::dragUpdate);
    EngineNotificationCenter::get().postNotification(kNotificationScrollableLayerRested);
}

void ScrollableLayer::checkLongTap(float dt) {
    touchTime += dt;
    // By default activateLongTap drops the item, so lifting the finger afterwards doesn't tap it.
    if (touchTime >= longTapDelay || touchForce > longTapForce) {
        activateLongTap();
        unschedule(&ScrollableLayer::checkLongTap);
    } else if (touchTime >= selectDelay && currentItem) {
        currentItem->selected();
    }
}

EngineMenuItem* ScrollableLayer::itemForTouch(EngineTouch* touch) {
    sortAllChildren();
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<EngineMenuItem*>(child->get());
        if (!item || !item->isEnabled() || !item->isVisible() || !mayUse(*item)) continue;

        const EngineVec2 home = item->getPosition();
        // Parallax shifts only the drawing, so the item is moved to where it appears for the test
        // and put back before anything else sees it.
        item->setPosition(home + parallaxShiftOf(*item));
        const bool isHit = item->isBeingTouched(touch);
        item->setPosition(home);
        if (isHit) return item;
    }
    return nullptr;
}

void ScrollableLayer::selectItem(EngineMenuItem* item) {
    // An item stays current after a tap, so pressing it again keeps the selected state remembered
    // from the first press.
    if (item && item == currentItem.get()) return;
    unselectItem();
    currentItem = item;
    if (item) itemWasSelected = item->isSelected();
}

void ScrollableLayer::unselectItem() {
    // Keeps the item alive through its callbacks and the reset below.
    const AutoManagedPtr<EngineMenuItem> item = currentItem;
    if (!item) return;

    deactivateItem();
    if (!itemWasSelected && item->isEnabled()) item->unselected();
    currentItem.reset();
}

void ScrollableLayer::activateItem() {
    const AutoManagedPtr<EngineMenuItem> item = currentItem;
    if (!item) return;

    comeToRest();
    unschedule(&ScrollableLayer::checkLongTap);
    // Done before the callback, so a selection that the callback makes isn't undone.
    if (!itemWasSelected) item->unselected();
    // Asked again, because disableAllExcept may have been called during the press.
    if (tapPossible && mayUse(*item)) item->activate();
}

EngineVec2 ScrollableLayer::parallaxShiftOf(const EngineNode& child) const {
    if (getScaleX() == 0 || getScaleY() == 0) return {};
    // With the layer at x = -200 and scale 1, a z of 0.5 adds -100, so the child travels one and a
    // half times as far. Dividing by the scale offsets the scaling that the layer's transform
    // applies.
    return EngineVec2{getPositionX() / getScaleX(), getPositionY() / getScaleY()} * child.getPositionZ();
}

void ScrollableLayer::visitChild(EngineNode& child, EngineRenderer& renderer, const EngineTransform& world) {
    if (child.getPositionZ() == 0) return child.visit(renderer, world);
    child.visit(renderer, world * EngineTransform::translation(parallaxShiftOf(child)));
}
