/*
 * Narrows the start of a touch to items with a visible pixel under it; the menu's own state is
 * checked first, so a menu that cannot take touches reads no pixels.
 */
#include "ui/widgets/MenuWithTransparentItems.h"

EngineMenuItem* MenuWithTransparentItems::itemForTouch(const EngineTouch* touch) {
    const EngineVec2 location = touch->getLocation();
    // Sorted first, because the earliest match wins.
    sortAllChildren();
    for (EngineNode* child : getChildren()) {
        auto* item = dynamic_cast<EngineMenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The rectangle first: reading a pixel draws the item.
        if (item->isPointInRect(location) && item->isPointNonTransparent(location)) return item;
    }
    return nullptr;
}

bool MenuWithTransparentItems::onTouchBegan(EngineTouch* touch, EngineEvent* /*event*/) {
    return canTakeTouch() && beginTracking(itemForTouch(touch));
}
