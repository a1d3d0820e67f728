/*
 * Moves the content by pages and to snapped rows or columns, at once or a little in each update.
 * Paging counts `pageRemaining` down, while an animated snap measures its way to `snapTarget`
 * afresh each time. Both take their steps from `stepAlong` and move through `moveTableWithOffset`;
 * the snaps without animation set the position directly.
 */
#include <algorithm>
#include <cmath>

#include "ui/scroll/CEFlowLayout.h"

namespace {

/// As much of `way` as `speed` covers in `dt`, on each axis.
EngineVec2 stepAlong(EngineVec2 way, EngineVec2 speed, float dt) {
    // The last step is exactly the rest of the way, so callers test for arrival without a
    // tolerance. At a speed of 300 and a `dt` of 0.1, -100 gives -30 and -10 gives -10.
    const auto limit = [dt](float distance, float pace) {
        return std::copysign(std::min(std::abs(distance), std::abs(pace) * dt), distance);
    };
    return {limit(way.x, speed.x), limit(way.y, speed.y)};
}

/// How many cells of `size` make `distance`, to the nearest.
int nearestCount(float distance, float size) {
    // For a size of 100, 249 gives 2 and 250 gives 3.
    return size > 0 ? static_cast<int>((size / 2 + distance) / size) : 0;
}

}  // namespace

void CEFlowLayout::page(float dx, float dy) {
    const EngineVec2 from = getScrollPosition();
    // Starts from where the pending move would end. From x = -100 with nothing pending, a `dx` of
    // 300 aims at -400; if the far end is at -350, the way is -250.
    const EngineVec2 way = withinEnds(from + pageRemaining - EngineVec2{dx, dy}) - from;
    if (dx != 0) pageRemaining.x = way.x;
    if (dy != 0) pageRemaining.y = way.y;
    schedulePaging();
}

void CEFlowLayout::page(kCEFlowLayoutSide side) {
    const EngineSize view = getContentSize();
    switch (side) {
        case kCEFlowLayoutSideLeft: return page(-view.width, 0);
        case kCEFlowLayoutSideRight: return page(view.width, 0);
        case kCEFlowLayoutSideUp: return page(0, view.height);
        case kCEFlowLayoutSideDown: return page(0, -view.height);
        default: return page(0, 0);
    }
}

void CEFlowLayout::pageForContentSize(int pagesX, int pagesY) {
    page(getPageSize().width * static_cast<float>(pagesX), getPageSize().height * static_cast<float>(pagesY));
}

void CEFlowLayout::schedulePaging() {
    // During a glide the move just waits in `pageRemaining`.
    if (!isScrolling() && !isPaging()) schedule(&CEFlowLayout::updateForPaging);
}

void CEFlowLayout::unschedulePaging() {
    unschedule(&CEFlowLayout::updateForPaging);
}

void CEFlowLayout::updateForPaging(float dt) {
    const EngineVec2 step = stepAlong(pageRemaining, getPageSpeed(), dt);
    // Taken off in full even if the borders cut the move short, so paging still ends there.
    pageRemaining -= step;
    moveTableWithOffset(step);
    if (!isPagePending()) unschedulePaging();
}

int CEFlowLayout::calculateRowForSnap() const {
    // Rows count from the top but snap at the bottom: with 10 rows of 100 and no snap offset, y =
    // -250 rounds to 3 rows up, which is row 6.
    return rows.count() - 1 - nearestCount(std::abs(getScrollPosition().y) + getSnapOffset().y, rows.sizeOf(0));
}

int CEFlowLayout::calculateColumnForSnap() const {
    return nearestCount(std::abs(getScrollPosition().x) + getSnapOffset().x, columns.sizeOf(0));
}

EngineVec2 CEFlowLayout::snapPositionOfRow(int row) const {
    return {getScrollPosition().x, getSnapOffset().y - static_cast<float>(rows.count() - 1 - row) * rows.sizeOf(0)};
}

EngineVec2 CEFlowLayout::snapPositionOfColumn(int column) const {
    return {getSnapOffset().x - static_cast<float>(column) * columns.sizeOf(0), getScrollPosition().y};
}

void CEFlowLayout::snapVerticallyToRow(int row) {
    contentNode->setPosition(snapPositionOfRow(row));
    if (delegate) delegate->layoutSnapedToRow(this, row);
    updateContent();
}

void CEFlowLayout::snapHorizontallyToColumn(int column) {
    contentNode->setPosition(snapPositionOfColumn(column));
    if (delegate) delegate->layoutSnapedToCol(this, column);
    updateContent();
}

void CEFlowLayout::animateSnapVerticallyToRow(int row) {
    snapRow = row;
    animateSnapTo(snapPositionOfRow(row));
}

void CEFlowLayout::animateSnapHorizontallyToColumn(int column) {
    snapColumn = column;
    animateSnapTo(snapPositionOfColumn(column));
}

void CEFlowLayout::animateSnapTo(EngineVec2 target) {
    // A snap past the borders would never arrive, so it stops at the content's end.
    snapTarget = withinBorders(target) == target ? target : withinEnds(target);
    schedule(&CEFlowLayout::updateForSnap);
}

void CEFlowLayout::updateForSnap(float dt) {
    const EngineVec2 distance = snapTarget - getScrollPosition();
    const EngineVec2 way{getShouldSnapHorizontally() ? distance.x : 0, getShouldSnapVertically() ? distance.y : 0};
    const EngineVec2 step = stepAlong(way, getSnapSpeed(), dt);
    moveTableWithOffset(step);
    if (step != way) return;

    // Unscheduled before the delegate is told, so that it can start another snap from the call.
    // With both axes on, only the row is reported.
    unschedule(&CEFlowLayout::updateForSnap);
    if (!delegate) return;
    if (getShouldSnapVertically()) {
        delegate->layoutSnapedToRow(this, snapRow);
    } else if (getShouldSnapHorizontally()) {
        delegate->layoutSnapedToCol(this, snapColumn);
    }
}
