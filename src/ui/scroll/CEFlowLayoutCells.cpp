/*
 * Keeps the live cells in step with the scroll position, both in `cellMap` and as children of
 * `contentNode`. `updateContent` finds the visible range, asks the data source for the cells
 * missing from it, and then hides, keeps or removes the others by that same range. A rebuild drops
 * the whole map, measures again and runs the same update before it goes back to the kept place.
 */
#include <algorithm>
#include <utility>

#include "ui/scroll/CEFlowLayout.h"

EngineNode* CEFlowLayout::getNode(int row, int column) const {
    // Without this check an outside index would name another cell: with 5 rows, row 5 of column 0
    // gives 5, which is row 0 of column 1.
    if (!rows.contains(row) || !columns.contains(column)) return nullptr;
    const auto live = cellMap.find(indexOf(row, column));
    return live == cellMap.end() ? nullptr : live->second.get();
}

void CEFlowLayout::updateCell(int row, int column, EngineNode* node) {
    const AutoManagedPtr<EngineNode> old = getNode(row, column);
    if (!old) return;
    if (!node && dataSource) node = dataSource->getLayoutElement(this, row, column);
    if (!node || node == old.get()) return;

    old->removeFromParent();
    addCell(indexOf(row, column), node, positionForRowColumn(row, column));
}

void CEFlowLayout::updateContent() {
    if (!contentNode) return;
    if (rows.isEmpty() || columns.isEmpty()) return dropAllCells(true);

    // The anchor comes first, as new cells are placed with the `cellOffset` that it sets.
    followAnchor();
    visibleRange = findVisibleRange();
    updateBoundaryStates();
    for (int row = visibleRange.lastRow; row >= visibleRange.firstRow; --row) {
        for (int column = visibleRange.firstColumn; column <= visibleRange.lastColumn; ++column) {
            if (EngineNode* cell = getNodeInternal(row, column)) cell->setVisible(true);
        }
    }
    retireUnseenCells();
}

CEFlowLayout::CellRange CEFlowLayout::findVisibleRange() const {
    if (getLoadAll() || (getKeepInvisibleNodes() && !getHideInvisibleNodes())) {
        return {.lastRow = rows.count() - 1, .lastColumn = columns.count() - 1};
    }

    const EngineSize view = getContentSize();
    const float left = -getScrollPosition().x;
    // With rows 1000 high in all, a view of 300 and y at -700, `bottom` is 300 and the view spans
    // depths 0 to 300.
    const float bottom = rows.length() + getScrollPosition().y;  // Measured down from the content's top.
    return {.firstRow = rows.firstReaching(bottom - view.height),
            .lastRow = rows.firstReaching(bottom),
            .firstColumn = columns.firstReaching(left),
            .lastColumn = columns.firstPassing(left + view.width)};
}

bool CEFlowLayout::isInVisibleRange(int index) const {
    if (rows.isEmpty()) return false;
    // Undoes `indexOf`: with 5 rows, index 17 is row 2 of column 3.
    const int row = index % rows.count();
    const int column = index / rows.count();
    return row >= visibleRange.firstRow && row <= visibleRange.lastRow && column >= visibleRange.firstColumn &&
           column <= visibleRange.lastColumn;
}

EngineNode* CEFlowLayout::getNodeInternal(int row, int column) {
    if (EngineNode* live = getNode(row, column)) return live;
    if (!dataSource || !rows.contains(row) || !columns.contains(column)) return nullptr;

    EngineNode* node = dataSource->getLayoutElement(this, row, column);
    if (node) addCell(indexOf(row, column), node, positionForRowColumn(row, column));
    return node;
}

void CEFlowLayout::addCell(int index, EngineNode* node, EngineVec2 corner) {
    cellMap[index] = node;
    node->setPosition(node->getPosition() + corner + cellOffset);
    contentNode->addChild(node);
}

void CEFlowLayout::retireUnseenCells() {
    // The delegate may change the map, so each step looks its successor up anew.
    for (auto live = cellMap.begin(); live != cellMap.end();) {
        const int index = live->first;
        if (isInVisibleRange(index)) {
            ++live;
        } else if (getKeepInvisibleNodes()) {
            if (getHideInvisibleNodes()) live->second->setVisible(false);
            ++live;
        } else {
            // Holds the cell while the delegate hears of it, since the map has let go of it by
            // then.
            const AutoManagedPtr<EngineNode> cell = live->second;
            cellMap.erase(live);
            if (delegate && !getLock()) delegate->layoutElementRemoved(this, cell);
            cell->removeFromParent();
            live = cellMap.upper_bound(index);
        }
    }
}

void CEFlowLayout::dropAllCells(bool withCleanup) {
    cellMap.clear();
    contentNode->removeAllChildrenWithCleanup(withCleanup);
}

void CEFlowLayout::followAnchor() {
    const EngineVec2 offset = getAnchorOffset();
    if (offset == cellOffset) return;

    // Moving by the difference keeps each cell's own offset within its place.
    const EngineVec2 shift = offset - std::exchange(cellOffset, offset);
    for (const auto& [index, cell] : cellMap) cell->setPosition(cell->getPosition() + shift);
}

void CEFlowLayout::reload(kCEFlowLayoutSide side, bool endTouch) {
    if (!contentNode) return;
    rebuildCells(side, false);
    if (!endTouch) return;

    forceTouchEnd();
    touchActive = false;
}

void CEFlowLayout::forceUpdateRememberPosition(kCEFlowLayoutSide side) {
    unscheduleScrolling();
    unschedulePaging();
    // Otherwise a later `schedulePaging` would resume the old move.
    pageRemaining = {};
    rebuildCells(side, true);
}

void CEFlowLayout::rebuildCells(kCEFlowLayoutSide keptSide, bool withCleanup) {
    // Read while the old sizes still hold. As a fractional index it outlives them: 2.5 is 250 deep
    // in rows of 100 and 200 deep in rows of 80.
    const float place = sidePosition(keptSide);
    dropAllCells(withCleanup);
    updateDimensions();
    updateContent();
    sideMoveToPosition(keptSide, place);
}
