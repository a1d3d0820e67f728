#pragma once

#include "ui/popups/RisingPopup.h"

class ScrollableLayer;

/// A popup with a list, "scrollContent", that scrolls inside "scrollableArea". A tap outside it closes it. GL thread
/// only.
class ListPopup : public RisingPopup {
public:
    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

protected:
    /// Once the list is filled.
    void setupClippingAndScrollableLayer(float contentHeight);
    bool isInsideList(const EngineTouch* touch) { return isTouchWithinNode(touch, layoutNode("scrollableArea")); }
    /// For a tap inside the popup.
    virtual void checkCellTouches(const EngineTouch* touch) = 0;

private:
    ScrollableLayer* scrollLayer = nullptr;
};
