/*
 * Clips a popup's list to its scroll area and sorts finished touches: the scrolling code sees each
 * one first, then a tap either closes the popup or goes to the cells.
 */
#include "ui/popups/ListPopup.h"

#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"
#include "ui/scroll/ScrolledMenu.h"

void ListPopup::setupClippingAndScrollableLayer(float contentHeight) {
    scrollLayer = createClippedScroller(layoutNode("scrollableArea"), layoutNode("scrollContent"), contentHeight);
    scrollLayer->setTouchEnabled(false);
}

void ListPopup::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    ScrollingScreen::onTouchEnded(touch, event);
    if (isInputATap(touch, ipadRetinaScaleFactor)) isOutsideBody(touch) ? exitMenu() : checkCellTouches(touch);
}
