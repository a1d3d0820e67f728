/*
 * Turns scroll positions into fractional indices and back, so that a place can be found again
 * after sizes change. `indexAt` reads an index from a distance, `Place` turns one into a distance
 * again, and the move methods make that a scroll position for `jumpTo`. Distances run down from
 * the top and right from the left edge.
 */
#include <algorithm>

#include "ui/scroll/CEFlowLayout.h"

namespace {

/// A fractional index, kept within an axis that is not empty and split in two.
struct Place {
    Place(const GridAxis& axis, float index) {
        // In 3 rows, 1.25 splits into 1 and 0.25, while 2.5 is cut to 2. An empty axis would cross
        // the bounds of `clamp`, hence the early returns in the move methods.
        const float bounded = std::clamp(index, 0.0f, static_cast<float>(axis.count() - 1));
        whole = static_cast<int>(bounded);
        fraction = bounded - static_cast<float>(whole);
    }

    float distanceOn(const GridAxis& axis) const { return axis.startOf(whole) + fraction * axis.sizeOf(whole); }

    int whole;
    float fraction;
};

float indexAt(const GridAxis& axis, float distance) {
    if (axis.isEmpty() || distance <= 0) return 0;
    if (distance > axis.length()) return static_cast<float>(axis.count() - 1);
    const int whole = axis.firstReaching(distance);
    return static_cast<float>(whole) + axis.fractionOf(whole, distance);
}

}  // namespace

float CEFlowLayout::topRowPosition() const {
    // With 10 rows of 100 in a view of 300, the far end is at -700, so y = -450 lies 250 below the
    // top and gives 2.5.
    return isContentsHeightSmall() ? 0 : indexAt(rows, getScrollPosition().y - farEnds().y);
}

float CEFlowLayout::leftColumnPosition() const {
    return isContentsWidthSmall() ? 0 : indexAt(columns, -getScrollPosition().x);
}

float CEFlowLayout::sidePosition(kCEFlowLayoutSide side) const {
    if (side == kCEFlowLayoutSideLeft) return leftColumnPosition();
    return side == kCEFlowLayoutSideUp ? topRowPosition() : 0;
}

void CEFlowLayout::moveTopRowTo(float row) {
    if (rows.isEmpty()) return;
    const float y = farEnds().y + Place(rows, row).distanceOn(rows);
    jumpTo({getScrollPosition().x, withinEnds({0, y}).y});
}

void CEFlowLayout::moveBottomRowTo(float row) {
    if (rows.isEmpty()) return;
    const Place place(rows, row);
    // The fraction reaches into the next row: 4.5 in rows of 100 is 550 deep.
    const float depth = rows.endOf(place.whole) + place.fraction * rows.sizeOf(place.whole + 1);
    jumpTo({getScrollPosition().x, isContentsHeightSmall() ? farEnds().y : depth - rows.length()});
}

void CEFlowLayout::moveLeftColumnTo(float column) {
    if (columns.isEmpty()) return;
    const float x = -Place(columns, column).distanceOn(columns);
    jumpTo({withinEnds({x, 0}).x, getScrollPosition().y});
}

void CEFlowLayout::moveRightColumnTo(float column) {
    if (columns.isEmpty()) return;
    const Place place(columns, column);
    // Here the fraction is of the column's own width: 2.5 in columns of 100 has its right edge at
    // 350, so x is -50 in a view of 300.
    const float rightEdge = place.distanceOn(columns) + columns.sizeOf(place.whole);
    jumpTo({isContentsWidthSmall() ? 0 : getContentSize().width - rightEdge, getScrollPosition().y});
}

void CEFlowLayout::sideMoveToPosition(kCEFlowLayoutSide side, float place) {
    switch (side) {
        case kCEFlowLayoutSideLeft: return moveLeftColumnTo(place);
        case kCEFlowLayoutSideRight: return moveRightColumnTo(place);
        case kCEFlowLayoutSideUp: return moveTopRowTo(place);
        case kCEFlowLayoutSideDown: return moveBottomRowTo(place);
        default: return;
    }
}
