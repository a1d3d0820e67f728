/*
 * Follows one touch across the items of a menu. A touch that begins on an item sets `tracking`,
 * moves pass the item under the finger to `track`, and the end activates the item reached last.
 * `track` keeps the selection in step with `trackedItem`, and the ways out of a touch go through
 * `endTracking`.
 */
#include "platform/input/EngineMenu.h"

#include "platform/base/EngineNotificationCenter.h"

EngineMenu* EngineMenu::create(const std::vector<EngineMenuItem*>& items) {
    auto* menu = createObjectFunction<EngineMenu>();
    for (EngineMenuItem* item : items) menu->addChild(item);
    return menu;
}

bool EngineMenu::init() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchMode(EngineTouchMode::OneByOne);
    setTouchEnabled(true);
    return EngineLayer::init();
}

EngineMenuItem* EngineMenu::getItemForTouch(const EngineTouch* touch) {
    if (!touch) return nullptr;

    sortAllChildren();
    for (EngineNode* child : getChildren()) {
        auto* item = dynamic_cast<EngineMenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->isPointInRect(touch->getLocation())) return item;
    }
    return nullptr;
}

// The hit test runs only if no touch is being followed, so a second finger cannot take over.
bool EngineMenu::onTouchBegan(EngineTouch* touch, EngineEvent* /*event*/) {
    return canTakeTouch() && beginTracking(getItemForTouch(touch));
}

void EngineMenu::onTouchMoved(EngineTouch* touch, EngineEvent* /*event*/) {
    // Off the items this passes null, which deselects but goes on tracking, so the finger may come
    // back.
    if (tracking) track(getItemForTouch(touch));
}

void EngineMenu::onTouchEnded(EngineTouch* /*touch*/, EngineEvent* /*event*/) {
    const AutoManagedPtr<EngineMenu> keepAlive(this);
    const AutoManagedPtr<EngineMenuItem> item = trackedItem;
    // Comes before the activation, whose callback may remove this menu or start something new; it
    // then finds the touch finished. It also clears `trackedItem`, hence the copy.
    endTracking();
    if (item) item->activate();
}

void EngineMenu::onTouchCancelled(EngineTouch* /*touch*/, EngineEvent* /*event*/) {
    const AutoManagedPtr<EngineMenu> keepAlive(this);
    endTracking();
}

// A menu that stops listening, or leaves the scene, never hears how its touch ends.

void EngineMenu::setTouchEnabled(bool listen) {
    if (!listen && isTouchEnabled()) endTracking();
    EngineLayer::setTouchEnabled(listen);
}

void EngineMenu::onExit() {
    endTracking();
    EngineLayer::onExit();
}

void EngineMenu::removeChild(EngineNode* child, bool cleanup) {
    // Only the item is let go; the finger is still followed and may reach another one.
    if (child == trackedItem.get()) track(nullptr);
    EngineLayer::removeChild(child, cleanup);
}

void EngineMenu::removeAllChildrenWithCleanup(bool cleanup) {
    // Lets go without `unselected` or a notification.
    trackedItem.reset();
    EngineLayer::removeAllChildrenWithCleanup(cleanup);
}

bool EngineMenu::beginTracking(EngineMenuItem* item) {
    if (!item) return false;
    tracking = true;
    track(item);
    return true;
}

void EngineMenu::endTracking() {
    tracking = false;
    track(nullptr);
}

void EngineMenu::track(EngineMenuItem* item) {
    if (item == trackedItem.get()) return;

    const AutoManagedPtr<EngineMenuItem> left = std::exchange(trackedItem, item);
    // Must read the state before `selected` below changes it. An item already selected when the
    // finger came stays so when it leaves, and no unselected notification is posted.
    const bool leftStaysSelected = std::exchange(itemWasSelected, item && item->isSelected());
    if (left && !leftStaysSelected) {
        left->unselected();
        notify(kNotificationMenuItemUnselected, left);
    }
    // Reads the member again instead of `item`, since the callbacks above may have changed what is
    // tracked.
    if (const AutoManagedPtr<EngineMenuItem> reached = trackedItem) {
        reached->selected();
        notify(kNotificationMenuItemSelected, reached);
    }
}

void EngineMenu::notify(const char* name, EngineMenuItem* item) const {
    if (notifiesSelection) EngineNotificationCenter::get().postNotification(name, item);
}
