/*
 * Turns one finger's touch into a tap, a drag with a glide after it, or a page swipe. A touch
 * starts as a possible tap and becomes a drag once it has travelled far enough, which also lets go
 * of the pressed menu item. Drag steps build up the velocity that the end of the touch passes on
 * to scrolling. A touch can be voided midway; it then still runs to its end, but moves and
 * activates nothing more. Normal, cancelled and abandoned touches end in onTouchEnded, and
 * finishTouch resumes what the touch had held up.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "ui/scroll/CEFlowLayout.h"

namespace {

/// How much of the velocity so far a drag step keeps: one within the sensitivity, and one soon after the last.
constexpr float kKeptByCreep = 0.1f;
constexpr float kKeptBySwipe = 0.9f;

// Whole seconds only: a step at 10.2 and one at 10.9 are 0 apart, while 10.9 and 11.1 are 1 apart.
double wholeWallSeconds() {
    return std::floor(Clock::get().wallSeconds());
}

/// Never negative, though the player may set the clock back.
float wholeSecondsSince(double then) {
    return static_cast<float>(std::max(0.0, wholeWallSeconds() - then));
}

bool isWithin(EngineVec2 vector, float limit) {
    return std::abs(vector.x) <= limit && std::abs(vector.y) <= limit;
}

/// The view moves against the finger.
int pagesFor(float distance, float threshold) {
    if (distance > threshold) return -1;
    return distance < -threshold ? 1 : 0;
}

void setHighlighted(EngineMenuItem& item, bool highlighted) {
    if (highlighted) {
        item.selected();
    } else {
        item.unselected();
    }
}

}  // namespace

EngineMenuItem* findTouchedMenuItem(EngineNode* root, EngineVec2 worldPoint) {
    if (!root->isVisible()) return nullptr;

    // Searching backwards finds the topmost child first only if the children are in drawing order.
    root->sortAllChildren();
    const EngineNode::Children& children = root->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (EngineMenuItem* hit = findTouchedMenuItem(child->get(), worldPoint)) return hit;
    }
    // The node itself comes after its children, so the deepest hit wins. A disabled item is passed
    // over, but its children are still searched.
    auto* item = dynamic_cast<EngineMenuItem*>(root);
    return item && item->isEnabled() && item->isPointInRect(worldPoint) ? item : nullptr;
}

bool CEFlowLayout::onTouchBegan(EngineTouch* touch, EngineEvent* /*event*/) {
    // One touch at a time: a second finger is refused until finishTouch has run.
    if (touchActive) return false;
    if (isTouchVoided()) {
        touchForceEnded = scrollingForceStopped = false;
        return false;
    }
    if (!isVisible() || !isTouchEnabled() || !getViewRect().containsPoint(touch->getLocation())) return false;

    unschedulePaging();
    // Stops the motion under the finger but leaves settlePending as it is, so that a mere tap lets
    // the content settle afterwards.
    if (isScrolling()) unscheduleScrolling();

    touchActive = true;
    dragging = false;
    touchStart = touch->getLocation();
    lastMoveTime = wholeWallSeconds();
    // Keeps the cell's index as well, which activateItem checks against the lock when the finger
    // lifts.
    EngineNode* cell = detectNode(*touch, &touchedIndex);
    if (cell) pressItem(findTouchedMenuItem(cell, touch->getLocation()));

    if (delegate)
        delegate->layoutTouchBegan(this, static_cast<int>(touchedIndex.y), static_cast<int>(touchedIndex.x), cell);
    return true;
}

void CEFlowLayout::onTouchMoved(EngineTouch* touch, EngineEvent* event) {
    const EngineVec2 location = touch->getLocation();
    if (!isTouchVoided() && !dragging) {
        if (touchStart.distance(location) < getToucRadiusTreshold()) return;
        dragging = true;
        // The drag starts from here, so the distance that it took to pass the threshold doesn't
        // make the content jump.
        touchStart = location;
        releaseItem();
    }

    if (delegate) delegate->layoutTouchMoved(this, touch, event, detectNode(*touch));
    // Checked after the callback, since the delegate may have ended the touch or locked the grid.
    if (!touchActive || isTouchVoided() || getLock() || !(getAllowMoveLR() || getAllowMoveUD())) return;

    // Scrolling moves touchStart along at each step, so this is one step's distance. Paging leaves
    // it until a threshold is passed, so there the distance adds up.
    const EngineVec2 moved = location - touchStart;
    const EngineVec2 delta{getAllowMoveLR() ? moved.x : 0, getAllowMoveUD() ? moved.y : 0};
    if (getSwipeAction() == kCEFlowLayoutSwipeActionScroll) {
        drag(location, delta);
    } else {
        swipePage(location, delta);
    }
    // Set last, because drag needs the time of the step before.
    lastMoveTime = wholeWallSeconds();
}

void CEFlowLayout::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    if (isTouchVoided()) {
        // Nothing glides on, but content that was pulled past an end must still go back.
        velocity = {};
        if (dragging && getTableOffset() != EngineVec2::ZERO) settlePending = true;
    } else if (dragging) {
        fling();
    } else {
        reportTap(touch, event);
    }
    // A callback that turned touches off, or removed the grid, has finished the touch already.
    if (touchActive || isTouchVoided()) finishTouch(touch, event);
}

void CEFlowLayout::onTouchCancelled(EngineTouch* touch, EngineEvent* event) {
    // Voids the touch first, which keeps onTouchEnded away from reportTap; that reads the touch's
    // location, and abandonTouch passes a null touch.
    forceTouchEnd();
    onTouchEnded(touch, event);
}

// A grid that stops listening, or leaves the scene, never hears how its touch ends.

void CEFlowLayout::setTouchEnabled(bool enabled) {
    TouchableLayer::setTouchEnabled(enabled);
    if (!enabled) abandonTouch();
}

void CEFlowLayout::onExit() {
    abandonTouch();
    TouchableLayer::onExit();
}

// The delegate's layoutTouchEnded receives the null touch and event too.
void CEFlowLayout::abandonTouch() {
    if (touchActive) onTouchCancelled(nullptr, nullptr);
}

// The touch stays active until its real end arrives; until then its moves reach the delegate but
// not the content.
void CEFlowLayout::forceTouchEnd() {
    if (!touchActive || isTouchVoided()) return;
    touchForceEnded = true;
    releaseItem();
}

void CEFlowLayout::forceUnscheduleScrolling() {
    if (isTouchVoided()) return;
    scrollingForceStopped = true;
    unscheduleScrolling();
}

EngineVec2 CEFlowLayout::toContentSpace(EngineVec2 worldPoint) const {
    return contentNode->convertToNodeSpace(worldPoint) - getAnchorOffset();
}

EngineNode* CEFlowLayout::detectNode(const EngineTouch& touch, EngineVec2* cell) const {
    EngineNode* node = nullptr;
    EngineVec2 unwanted;
    detectNodeAndIndex(toContentSpace(touch.getLocation()), &node, cell ? cell : &unwanted);
    return node;
}

void CEFlowLayout::pressItem(EngineMenuItem* item) {
    touchedItem = item;
    if (!item) return;

    // Remembered so that releaseItem can put the item back as it was.
    itemWasSelected = item->isSelected();
    if (getTouchedMenuItemSelectDelay() > 0) {
        scheduleOnce(&CEFlowLayout::selectTouchedMenuItem, getTouchedMenuItemSelectDelay());
    } else {
        selectTouchedMenuItem();
    }
}

void CEFlowLayout::selectTouchedMenuItem(float /*dt*/) {
    // Shows the opposite of the earlier state, so a press is visible on an item that was selected
    // already.
    if (touchedItem && !isTouchVoided() && !getLock()) setHighlighted(*touchedItem, !itemWasSelected);
}

void CEFlowLayout::releaseItem() {
    // Otherwise a delayed highlight could still come after the release. The field is emptied
    // before the item is called, so a second release does nothing.
    unschedule(&CEFlowLayout::selectTouchedMenuItem);
    const AutoManagedPtr<EngineMenuItem> item = std::exchange(touchedItem, nullptr);
    if (item) setHighlighted(*item, itemWasSelected);
}

void CEFlowLayout::drag(EngineVec2 location, EngineVec2 delta) {
    const float pause = wholeSecondsSince(lastMoveTime);
    // A pause of 4 seconds keeps a quarter of the velocity. At a steady 10 points a step without
    // pauses, the velocity climbs towards 100, where the tenth that is lost equals the 10 gained.
    float kept = pause < 1 ? kKeptBySwipe : 1 / pause;
    if (isWithin(delta, getScrollSensitivity())) kept = kKeptByCreep;

    velocity = delta + velocity * kept;
    touchStart = location;
    moveTableWithOffset(delta);
}

void CEFlowLayout::swipePage(EngineVec2 location, EngineVec2 delta) {
    const int pagesX = pagesFor(delta.x, getPagingTreshold().x);
    const int pagesY = pagesFor(delta.y, getPagingTreshold().y);
    if (pagesX == 0 && pagesY == 0) return;

    // Moved even while a page move is pending, so a swipe made meanwhile is used up and not
    // carried out later.
    touchStart = location;
    if (!isPagePending()) pageForContentSize(pagesX, pagesY);
}

void CEFlowLayout::fling() {
    // Holding still before lifting weakens the fling: after 2 seconds about 14% of the velocity is
    // left.
    velocity *= std::exp(-wholeSecondsSince(lastMoveTime));
    if (isWithin(velocity, getScrollSensitivity())) velocity = {};
    // Needed even at zero velocity, since the updates also pull the content back from past an end
    // and start the snap.
    scheduleScrolling();
}

bool CEFlowLayout::activateItem() {
    // Holds the item through its own callback, which may drop it from the grid.
    const AutoManagedPtr<EngineMenuItem> item = touchedItem;
    const bool activates = item && getActivateTouchedMenuItems() && indexIsLockValid(touchedIndex);
    if (activates) item->activate();
    releaseItem();
    return activates;
}

void CEFlowLayout::reportTap(EngineTouch* touch, EngineEvent* event) {
    const bool activated = activateItem();

    const EngineVec2 correction = getTableOffset();
    if ((correction.x != 0 && isContentsWidthSmall()) || (correction.y != 0 && isContentsHeightSmall())) {
        velocity = {};
        scheduleScrolling();
    }
    if (activated || isPaging() || !delegate) return;

    EngineVec2 fraction;
    // Looked up afresh at the point where the finger lifted, which may be in another cell than the
    // one pressed.
    const EngineVec2 cell = indexInTableSpace(toContentSpace(touch->getLocation()), &fraction);
    const auto row = static_cast<int>(cell.y);
    const auto column = static_cast<int>(cell.x);
    EngineNode* node = getNode(row, column);
    if (node && indexIsLockValid(cell)) delegate->layoutElementTouched(this, row, column, fraction, node, touch, event);
}

void CEFlowLayout::finishTouch(EngineTouch* touch, EngineEvent* event) {
    // A page move that the touch held up goes on, for no other can start while it is pending.
    if (isPagePending()) {
        unscheduleScrolling();
        schedulePaging();
    } else if (settlePending) {
        scheduleScrolling();
    }

    releaseItem();
    // Cleared before the callback, so a delegate that turns touches off there doesn't end the same
    // touch again. The two force flags last until the callback has returned.
    touchActive = false;
    dragging = false;
    if (delegate) delegate->layoutTouchEnded(this, touch, event);
    touchForceEnded = scrollingForceStopped = false;
}
