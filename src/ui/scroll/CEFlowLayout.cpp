/*
 * Lays out a grid of cells in a clipped, scrolling view. measure turns the data source's counts
 * and sizes, or the set counts and cellSize when there is no source, into a row axis and a column
 * axis; updateContent follows whenever these change. The lookups between points and cells read the
 * same two axes. Rows count from the top while y grows upwards, so the vertical conversions go
 * through the total height.
 */
#include "ui/scroll/CEFlowLayout.h"

#include <algorithm>

#include "platform/render/EngineRenderer.h"

CEFlowLayout* CEFlowLayout::create(EngineSize viewSize, CEFlowLayoutDataSource* source,
                                   CEFlowLayoutDelegate* listener) {
    return createObjectFunction<CEFlowLayout>(viewSize, source, listener);
}

CEFlowLayout::CEFlowLayout() {
    // The base's setter is named, so that followAnchor does not run before init has built the
    // nodes.
    TouchableLayer::setAnchorPoint({});
}

bool CEFlowLayout::init(EngineSize viewSize, CEFlowLayoutDataSource* source, CEFlowLayoutDelegate* listener,
                        bool /*ignored*/) {
    if (!TouchableLayer::init()) return false;

    EngineNode* clipNode = EngineNode::create();
    contentNode = EngineNode::create();
    clipNode->addChild(contentNode);
    addChild(clipNode);

    // The view and page sizes come before the data source, whose setter measures and fills the
    // grid at once.
    TouchableLayer::setContentSize(viewSize);
    setPageSize(viewSize);
    setDataSource(source);
    setDelegate(listener);
    enableSingleTouches();
    return true;
}

void CEFlowLayout::setDataSource(CEFlowLayoutDataSource* source) {
    dataSource = source;
    // A null source is stored, but the cells and axes stay as they were.
    if (!dataSource) return;

    updateDimensions();
    updateContent();
    if (getShouldSnapHorizontally()) snapHorizontallyToColumn(calculateColumnForSnap());
    if (getShouldSnapVertically()) snapVerticallyToRow(calculateRowForSnap());
}

void CEFlowLayout::setContentSize(const EngineSize& size) {
    // Before init has made contentNode, a new size is dropped, not kept for later.
    if (!contentNode) return;
    TouchableLayer::setContentSize(size);
    setPageSize(size);
    updateContent();
}

void CEFlowLayout::setAnchorPoint(const EngineVec2& anchor) {
    TouchableLayer::setAnchorPoint(anchor);
    followAnchor();
}

// A layer is placed by its corner whatever its anchor, so the grid honours its anchor by shifting the view instead.
EngineVec2 CEFlowLayout::getAnchorOffset() const {
    // A zero scale would divide by zero, so it gives no shift. Otherwise the offset is undone by
    // the scale: an anchor at (100, 50) points under scale 2 gives (-50, -25).
    if (getScaleX() == 0 || getScaleY() == 0) return {};
    const EngineVec2 anchor = getAnchorPointInPoints();
    return {-anchor.x / getScaleX(), -anchor.y / getScaleY()};
}

EngineRect CEFlowLayout::getViewRect() const {
    return getNodeToWorldTransform().applyToRect({getAnchorOffset(), getContentSize()});
}

void CEFlowLayout::visit(EngineRenderer& renderer, const EngineTransform& parentWorld) {
    if (!isVisible()) return;

    // The offset depends on the scale too, which may have changed since the anchor was last set.
    // The invisible case returns above, before the push, so that each pushScissor meets its
    // popScissor.
    followAnchor();
    renderer.pushScissor(worldTransformUnder(parentWorld).applyToRect({getAnchorOffset(), getContentSize()}));
    TouchableLayer::visit(renderer, parentWorld);
    renderer.popScissor();
}

void CEFlowLayout::setDimensions(int rowCount, int columnCount) {
    // The counts matter only without a data source; with one, measure replaces them by the
    // source's own.
    measure(std::clamp(rowCount, 0, kMaxCount), std::clamp(columnCount, 0, kMaxCount));
    updateContent();
}

void CEFlowLayout::setCellSize(EngineSize size) {
    cellSize = size;
    updateDimensions();
    updateContent();
}

void CEFlowLayout::updateDimensions() {
    measure(rows.count(), columns.count());
}

void CEFlowLayout::measure(int rowCount, int columnCount) {
    if (dataSource) {
        columnCount = dataSource->getLayoutNumberOfColumns(this);
        rowCount = dataSource->getLayoutNumberOfRows(this);
    }
    // A negative count leaves the old axes in place.
    if (rowCount < 0 || columnCount < 0) return;

    // Measured aside, so that a data source which asks the grid never sees half an axis.
    GridAxis newColumns;
    for (int column = 0; column < columnCount; ++column) {
        newColumns.append(dataSource ? dataSource->getLayoutColumnWidth(this, column) : cellSize.width);
    }
    GridAxis newRows;
    for (int row = 0; row < rowCount; ++row) {
        newRows.append(dataSource ? dataSource->getLayoutRowHeight(this, row) : cellSize.height);
    }
    columns = std::move(newColumns);
    rows = std::move(newRows);
}

EngineVec2 CEFlowLayout::positionForRowColumn(int row, int column) const {
    // Gives the cell's lower left corner. With rows 10, 20 and 30 high, row 0 ends at depth 10 and
    // lies at y 60 - 10 = 50, and row 2 lies at y 0.
    return {columns.startOf(column), rows.length() - rows.endOf(row)};
}

EngineVec2 CEFlowLayout::indexInTableSpace(EngineVec2 point, EngineVec2* fraction) const {
    // An empty grid or a point outside it gives kNoCell, and fraction is then left untouched.
    if (rows.isEmpty() || columns.isEmpty() || !EngineRect({}, getTotalSize()).containsPoint(point)) return kNoCell;

    // With the same rows, y 45 is depth 15, which falls in row 1. The fraction is turned back, so
    // that it grows upwards like y.
    const float depth = rows.length() - point.y;
    const int column = columns.firstReaching(point.x);
    const int row = rows.firstReaching(depth);
    if (fraction) *fraction = {columns.fractionOf(column, point.x), 1 - rows.fractionOf(row, depth)};
    return {static_cast<float>(column), static_cast<float>(row)};
}

// A grid that is scrolling or paging reports kNoCell for any point. node may be null, but cell is
// always written.
void CEFlowLayout::detectNodeAndIndex(EngineVec2 point, EngineNode** node, EngineVec2* cell) const {
    *cell = isScrolling() || isPaging() ? kNoCell : indexInTableSpace(point, nullptr);
    if (node) *node = getNode(static_cast<int>(cell->y), static_cast<int>(cell->x));
}

void CEFlowLayout::setLockEnabledElements(const std::vector<std::pair<int, int>>& elements) {
    clearLockEnabledElements();
    // These pairs put the row first, whereas a cell vector has the column in x and the row in y.
    for (const auto& [row, column] : elements) addLockEnabledElement(row, column);
}

bool CEFlowLayout::indexIsLockValid(EngineVec2 cell) const {
    const int index = indexOf(static_cast<int>(cell.y), static_cast<int>(cell.x));
    // Without the lock every cell passes; with it only the listed ones do, so an empty list lets
    // none through.
    return !getLock() || std::ranges::find(lockEnabledElements, index) != lockEnabledElements.end();
}
