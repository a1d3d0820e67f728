/*
 * Lets a menu and the scroller around it react to the same finger. The menu stops listening
 * itself; a relay added as its child passes touches on without swallowing them and cancels the
 * press once the finger moves too far. Also builds a scroller that is clipped to a viewport.
 */
#include "ui/scroll/ScrolledMenu.h"

#include "platform/input/EngineMenu.h"
#include "platform/render/EngineClippingNode.h"
#include "ui/layout/LuxDeviceInfo.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/touch/TouchableLayer.h"

namespace {

constexpr float kDragThreshold = 24;

/// A child of the menu that listens in its place.
class TapRelay : public TouchableLayer {
public:
    using TouchableLayer::init;
    bool init(const EngineNode* visibleArea) {
        if (!TouchableLayer::init()) return false;
        viewport = visibleArea;
        enableSingleTouches();
        setSwallowsTouches(false);
        return true;
    }

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override {
        // Refuses touches outside the viewport, so items that are scrolled out of sight can't be
        // pressed.
        return isTouchWithinNode(touch, viewport) && menu().onTouchBegan(touch, event);
    }
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override {
        const int threshold = static_cast<int>(kDragThreshold * LuxDeviceInfo::getDeviceScale());
        if (calculateIfTouchMoved(touch, threshold)) menu().onTouchCancelled(touch, event);
    }
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override { menu().onTouchEnded(touch, event); }
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override { menu().onTouchCancelled(touch, event); }

private:
    // Relies on the relay being a direct child of an EngineMenu, as shareTouchesWithScroller adds
    // it.
    EngineMenu& menu() const { return *static_cast<EngineMenu*>(getParent()); }

    // Not owned, so the viewport has to outlive the relay.
    const EngineNode* viewport = nullptr;
};

}  // namespace

void shareTouchesWithScroller(EngineMenu* menu, const EngineNode* viewport) {
    // Otherwise the menu would handle each touch twice. Call this once per menu, since every call
    // adds another relay.
    menu->setTouchEnabled(false);
    menu->addChild(createObjectFunction<TapRelay>(viewport));
}

void shareTouchesWithScroller(EngineMenuItem* item, const EngineNode* viewport) {
    // Does nothing for an item whose parent isn't an EngineMenu.
    if (auto* menu = dynamic_cast<EngineMenu*>(item->getParent())) shareTouchesWithScroller(menu, viewport);
}

ScrollableLayer* createClippedScroller(EngineNode* viewport, EngineNode* content, float contentHeight) {
    const EngineSize size = viewport->getContentSize();
    EngineClippingNode* clip = EngineClippingNode::createWithRect({{}, size});
    clip->setContentSize(size);
    clip->setCascadeOpacityEnabled(true);
    viewport->addChild(clip);

    // Puts the content's origin at the viewport's top edge before the scroller is built from it.
    content->setPositionY(size.height);
    return createScrollableLayer(clip, content, contentHeight);
}
