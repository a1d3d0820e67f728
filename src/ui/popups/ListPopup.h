#pragma once

#include "ui/popups/RisingPopup.h"
#include "ui/scroll/ScrollingScreen.h"

/// A popup with a list, "scrollContent", that scrolls inside "scrollableArea". A tap outside it closes it. GL thread
/// only.
class ListPopup : public ScrollingScreen<RisingPopup> {
public:
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

protected:
    /// Once the list is filled.
    void setupClippingAndScrollableLayer(float contentHeight);
    bool isInsideList(const EngineTouch* touch) { return isTouchWithinNode(touch, layoutNode("scrollableArea")); }
    ScrollableLayer* scrolledList() const override { return scrollLayer; }
    bool startsDragging(const EngineTouch* touch) override { return isInsideList(touch); }
    /// For a tap inside the popup.
    virtual void checkCellTouches(const EngineTouch* touch) = 0;

private:
    ScrollableLayer* scrollLayer = nullptr;
};
