#pragma once

#include "platform/base/Geometry.h"

class CEFlowLayout;
class EngineEvent;
class EngineNode;
class EngineTouch;

/// Up is the top of the content.
enum kCEFlowLayoutSide {
    kCEFlowLayoutSideLeft = 1,
    kCEFlowLayoutSideRight = 2,
    kCEFlowLayoutSideUp = 3,
    kCEFlowLayoutSideDown = 4,
    kCEFlowLayoutSideNone = 5,
};

/// Tells a grid its rows and columns, and makes its cells as they come into view. GL thread only.
class CEFlowLayoutDataSource {
public:
    /// The node's own position is kept as an offset within the cell. After null, the cell is asked for again.
    virtual EngineNode* getLayoutElement(CEFlowLayout*, int /*row*/, int /*column*/) { return nullptr; }
    virtual float getLayoutRowHeight(CEFlowLayout*, int /*row*/) { return 0; }
    virtual float getLayoutColumnWidth(CEFlowLayout*, int /*column*/) { return 0; }
    virtual int getLayoutNumberOfColumns(CEFlowLayout*) { return 0; }
    virtual int getLayoutNumberOfRows(CEFlowLayout*) { return 0; }

protected:
    ~CEFlowLayoutDataSource() = default;
};

/// Hears what happens in a grid. It may reload or remove the grid from any of these calls. GL thread only.
class CEFlowLayoutDelegate {
public:
    /// A tap that activated no menu item. `fraction` is its place in the cell, from the lower left corner.
    virtual void layoutElementTouched(CEFlowLayout*, int /*row*/, int /*column*/, EngineVec2 /*fraction*/,
                                      EngineNode* /*cell*/, EngineTouch*, EngineEvent*) {}
    virtual void layoutScrolledToBoundary(CEFlowLayout*, kCEFlowLayoutSide) {}
    virtual void layoutUnscrolledFromBoundary(CEFlowLayout*, kCEFlowLayoutSide) {}
    /// A cell has left the view and is about to be removed.
    virtual void layoutElementRemoved(CEFlowLayout*, EngineNode* /*cell*/) {}
    /// Outside every cell, row and column are -1 and the cell is null.
    virtual void layoutTouchBegan(CEFlowLayout*, int /*row*/, int /*column*/, EngineNode* /*cell*/) {}
    virtual void layoutTouchMoved(CEFlowLayout*, EngineTouch*, EngineEvent*, EngineNode* /*cell*/) {}
    /// The touch is null when the grid itself ended it.
    virtual void layoutTouchEnded(CEFlowLayout*, EngineTouch*, EngineEvent*) {}
    virtual void layoutMovedWithOffset(CEFlowLayout*, EngineVec2 /*offset*/) {}
    virtual void layoutSnapedToRow(CEFlowLayout*, int /*row*/) {}
    virtual void layoutSnapedToCol(CEFlowLayout*, int /*column*/) {}

protected:
    ~CEFlowLayoutDelegate() = default;
};
