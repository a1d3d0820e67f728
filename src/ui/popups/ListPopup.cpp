#include "ui/popups/ListPopup.h"

#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"
#include "ui/scroll/ScrolledMenu.h"

void ListPopup::setupClippingAndScrollableLayer(float contentHeight) {
    scrollLayer = createClippedScroller(layoutNode("scrollableArea"), layoutNode("scrollContent"), contentHeight);
    scrollLayer->setTouchEnabled(false);
}

bool ListPopup::onTouchBegan(EngineTouch* touch, EngineEvent* event) {
    if (isInsideList(touch)) scrollLayer->onTouchBegan(touch, event);
    return true;
}

void ListPopup::onTouchMoved(EngineTouch* touch, EngineEvent* event) {
    scrollLayer->onTouchMoved(touch, event);
}

void ListPopup::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    scrollLayer->onTouchEnded(touch, event);
    if (isInputATap(touch, ipadRetinaScaleFactor)) isOutsideBody(touch) ? exitMenu() : checkCellTouches(touch);
}

void ListPopup::onTouchCancelled(EngineTouch* touch, EngineEvent* event) {
    scrollLayer->onTouchCancelled(touch, event);
}
