#pragma once

#include <bitset>
#include <map>

#include "platform/input/EngineMenuItem.h"
#include "ui/scroll/CEFlowLayoutDelegate.h"
#include "ui/scroll/CEFlowLayoutProperties.h"
#include "ui/scroll/GridAxis.h"
#include "ui/touch/TouchableLayer.h"

/// The scrolling grid: a clipped view, as large as its content size, onto a table whose cells exist only while they
/// are seen. Row 0 is at the top, and a new grid shows its lower left end. docs/scrolling.md has the geometry and the
/// motion. It owns neither its data source nor its delegate. GL thread only.
class CEFlowLayout : public TouchableLayer, public CEFlowLayoutProperties {
public:
    static constexpr int kMaxCount = 10000;
    /// As a (column, row): outside every cell.
    static constexpr EngineVec2 kNoCell{-1, -1};

    static CEFlowLayout* create(EngineSize viewSize, CEFlowLayoutDataSource* source, CEFlowLayoutDelegate* listener);
    CEFlowLayout();
    using TouchableLayer::init;
    virtual bool init(EngineSize viewSize, CEFlowLayoutDataSource* source, CEFlowLayoutDelegate* listener,
                      bool ignored = true);

    void setDataSource(CEFlowLayoutDataSource* source);
    void setDelegate(CEFlowLayoutDelegate* listener) { delegate = listener; }

    // The view

    void setContentSize(const EngineSize& size) override;
    void setAnchorPoint(const EngineVec2& anchor) override;
    /// The view's lower left corner in the grid's own space.
    EngineVec2 getAnchorOffset() const;
    /// What is drawn and what takes touches, in world space.
    EngineRect getViewRect() const;
    /// Where the content's lower left corner lies in the view.
    const EngineVec2& getScrollPosition() const { return contentNode->getPosition(); }
    using TouchableLayer::visit;
    void visit(EngineRenderer& renderer, const EngineTransform& parentWorld) override;

    // Dimensions. A data source's counts and sizes replace those set here.

    void setDimensions(int rowCount, int columnCount);
    void setTotalRows(int count) { setDimensions(count, getTotalColumns()); }
    void setTotalColumns(int count) { setDimensions(getTotalRows(), count); }
    int getTotalRows() const { return rows.count(); }
    int getTotalColumns() const { return columns.count(); }
    void setCellSize(EngineSize size);
    EngineSize geCellSize() const { return cellSize; }
    /// These two keep the total size in step, but do not move the live cells.
    void setColumnWidth(int column, float width) { columns.resize(column, width); }
    void setRowHeight(int row, float height) { rows.resize(row, height); }
    void updateDimensions();

    EngineSize getTotalSize() const { return {columns.length(), rows.length()}; }
    EngineSize getCellSizeForCell(int row, int column) const { return {columns.sizeOf(column), rows.sizeOf(row)}; }
    /// The cell's lower left corner in content space.
    EngineVec2 positionForRowColumn(int row, int column) const;
    bool isContentsWidthSmall() const { return columns.length() < getContentSize().width; }
    bool isContentsHeightSmall() const { return rows.length() < getContentSize().height; }

    // Cells

    /// Null unless the cell is live.
    EngineNode* getNode(int row, int column) const;
    EngineNode* getNodeByTag(int cellTag) const { return contentNode->getChildByTag(cellTag); }
    /// Replaces a live cell by `node`, or for null by a new one from the data source.
    void updateCell(int row, int column, EngineNode* node);
    /// Builds the cells that have come into view, and hides or removes those that have left it.
    void updateContent();
    /// Asks for every cell anew and keeps the place of `side`. The old cells are not cleaned up, so they can be reused.
    void reload(kCEFlowLayoutSide side, bool endTouch);
    /// Like `reload`, but it stops the content and cleans the old cells up.
    void forceUpdateRememberPosition(kCEFlowLayoutSide side);
    void forceUpdate() { forceUpdateRememberPosition(kCEFlowLayoutSideNone); }

    /// The visible range. Right and up are crossed: they give a row and a column.
    int getCellIndexLeft() const { return visibleRange.firstColumn; }
    int getCellIndexRight() const { return visibleRange.lastRow; }
    int getCellIndexUp() const { return visibleRange.lastColumn; }
    int getCellIndexDown() const { return visibleRange.firstRow; }

    /// The (column, row) at a point of content space, and optionally the point's place in that cell.
    EngineVec2 indexInTableSpace(EngineVec2 point, EngineVec2* fraction) const;
    /// The same with the live node, which is optional; it finds nothing while the content glides or pages.
    void detectNodeAndIndex(EngineVec2 point, EngineNode** node, EngineVec2* cell) const;

    // The cells that stay usable while the grid is locked, as (row, column)

    void setLockEnabledElements(const std::vector<std::pair<int, int>>& elements);
    void addLockEnabledElement(int row, int column) { lockEnabledElements.push_back(indexOf(row, column)); }
    void clearLockEnabledElements() { lockEnabledElements.clear(); }
    /// Takes a (column, row).
    bool indexIsLockValid(EngineVec2 cell) const;

    // Touches

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    /// The current touch no longer drags, highlights or taps.
    void forceTouchEnd();
    /// Stops a glide and voids the current touch, or the next one when no finger is down.
    void forceUnscheduleScrolling();

    // Scrolling

    /// Moves the content as far as its ends and their borders allow.
    void moveTableWithOffset(EngineVec2 offset);
    void moveWithImpulse(EngineVec2 impulse);
    /// The move that would bring the content back between its ends.
    EngineVec2 getTableOffset() const;
    void scheduleScrolling();
    void unscheduleScrolling();
    bool isScrolling() const { return isScheduled(&CEFlowLayout::updateForScrolling); }

    bool getBoundTouchedUp() const { return reachedSides[kCEFlowLayoutSideUp]; }
    bool getBoundTouchedDown() const { return reachedSides[kCEFlowLayoutSideDown]; }
    bool getBoundTouchedLeft() const { return reachedSides[kCEFlowLayoutSideLeft]; }
    bool getBoundTouchedRight() const { return reachedSides[kCEFlowLayoutSideRight]; }

    // Paging. The view moves by the offset, so the content moves against it; a pending move is added to.

    void page(float dx, float dy);
    void page(kCEFlowLayoutSide side);
    void pageForContentSize(int pagesX, int pagesY);
    void schedulePaging();
    void unschedulePaging();
    bool isPaging() const { return isScheduled(&CEFlowLayout::updateForPaging); }

    // Snapping: of a row to the view's bottom, of a column to its left. The first cell's size stands for all.

    int calculateRowForSnap() const;
    int calculateColumnForSnap() const;
    void snapVerticallyToRow(int row);
    void snapHorizontallyToColumn(int column);
    /// These two move only the axes whose snapping is on.
    void animateSnapVerticallyToRow(int row);
    void animateSnapHorizontallyToColumn(int column);

    // Places, as fractional indices: 2.5 is halfway through row or column 2.

    float topRowPosition() const;
    float leftColumnPosition() const;
    /// 0 for any side but left and up.
    float sidePosition(kCEFlowLayoutSide side) const;
    void moveTopRowTo(float row);
    void moveBottomRowTo(float row);
    void moveLeftColumnTo(float column);
    void moveRightColumnTo(float column);
    void sideMoveToPosition(kCEFlowLayoutSide side, float place);

private:
    struct CellRange {
        int firstRow = 0;
        int lastRow = 0;
        int firstColumn = 0;
        int lastColumn = 0;
    };

    int indexOf(int row, int column) const { return row + rows.count() * column; }
    void measure(int rowCount, int columnCount);
    CellRange findVisibleRange() const;
    bool isInVisibleRange(int index) const;
    EngineNode* getNodeInternal(int row, int column);
    void retireUnseenCells();
    void dropAllCells(bool withCleanup);
    void rebuildCells(kCEFlowLayoutSide keptSide, bool withCleanup);
    void followAnchor();
    void addCell(int index, EngineNode* node, EngineVec2 corner);

    EngineVec2 toContentSpace(EngineVec2 worldPoint) const;
    EngineNode* detectNode(const EngineTouch& touch, EngineVec2* cell = nullptr) const;
    void pressItem(EngineMenuItem* item);
    void selectTouchedMenuItem(float dt = 0);
    void releaseItem();
    void drag(EngineVec2 location, EngineVec2 delta);
    void swipePage(EngineVec2 location, EngineVec2 delta);
    void fling();
    bool activateItem();
    void reportTap(EngineTouch* touch, EngineEvent* event);
    void finishTouch(EngineTouch* touch, EngineEvent* event);
    void abandonTouch();
    /// The finger is still down, but its touch no longer drags, highlights or taps.
    bool isTouchVoided() const { return touchForceEnded || scrollingForceStopped; }

    /// The scroll position at the content's top and right ends; the other two ends are at 0.
    EngineVec2 farEnds() const { return (getContentSize() - getTotalSize()).toVec2(); }
    EngineVec2 withinEnds(EngineVec2 scrollPosition) const;
    EngineVec2 withinBorders(EngineVec2 scrollPosition) const;
    void jumpTo(EngineVec2 scrollPosition);
    void updateForScrolling(float dt);
    EngineVec2 takeGlideStep(float dt);
    void springBack(EngineVec2 start, EngineVec2 correction, EngineVec2 step);
    void settle();
    void updateBoundaryStates();
    void setSideReached(kCEFlowLayoutSide side, bool reached);
    void notifyDelegateOfScrollToBoundary(kCEFlowLayoutSide side);
    void notifyDelegateOfUnscrollFromBoundary(kCEFlowLayoutSide side);

    bool isPagePending() const { return pageRemaining != EngineVec2::ZERO; }
    void updateForPaging(float dt);
    EngineVec2 snapPositionOfRow(int row) const;
    EngineVec2 snapPositionOfColumn(int column) const;
    void animateSnapTo(EngineVec2 target);
    void updateForSnap(float dt);

    CEFlowLayoutDataSource* dataSource = nullptr;
    CEFlowLayoutDelegate* delegate = nullptr;
    AutoManagedPtr<EngineNode> contentNode;

    GridAxis rows;
    GridAxis columns;
    EngineSize cellSize;
    std::map<int, AutoManagedPtr<EngineNode>> cellMap;
    CellRange visibleRange;
    EngineVec2 cellOffset;  ///< The anchor offset that the live cells are placed with.
    std::vector<int> lockEnabledElements;

    // The one finger that the grid follows.
    bool touchActive = false;
    bool dragging = false;
    bool touchForceEnded = false;
    bool scrollingForceStopped = false;
    EngineVec2 touchStart = kNoCell;  ///< Where the current drag step began, in world space.
    double lastMoveTime = 0;          ///< Whole seconds of the wall clock.
    EngineVec2 touchedIndex;          ///< As a (column, row).
    AutoManagedPtr<EngineMenuItem> touchedItem;
    bool itemWasSelected = false;

    EngineVec2 velocity;
    bool settlePending = false;  ///< A glide has begun and not come to rest, though a touch may hold it.
    std::bitset<kCEFlowLayoutSideNone> reachedSides;

    EngineVec2 pageRemaining;
    EngineVec2 snapTarget;
    int snapRow = 0;
    int snapColumn = 0;
};

/// The last visible, enabled item under the point among `root` and its visible descendants; children come first.
EngineMenuItem* findTouchedMenuItem(EngineNode* root, EngineVec2 worldPoint);
