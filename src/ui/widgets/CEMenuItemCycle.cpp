/*
 * Keeps at most one menu item child selected and moves on by searching the children in order from
 * the one after it. `showNextItem` does the switch for activation, for the first item added and
 * for the removal of the shown one.
 */
#include "ui/widgets/CEMenuItemCycle.h"

#include <algorithm>

CEMenuItemCycle* CEMenuItemCycle::create(Callback onActivated) {
    return createObjectFunction<CEMenuItemCycle>(std::move(onActivated));
}

// Wraps around: with three items and the last one shown, the search starts at index 3 % 3 = 0. A
// sole item is its own successor.
EngineMenuItem* CEMenuItemCycle::findNextMenuItem() const {
    const Children& all = getChildren();
    std::size_t first = 0;
    if (selectedItem) {
        const auto shown = std::ranges::find_if(all, [this](const EngineNode* child) { return child == selectedItem; });
        if (shown == all.end()) return nullptr;
        first = static_cast<std::size_t>(shown - all.begin()) + 1;
    }
    for (std::size_t step = 0; step < all.size(); ++step) {
        if (auto* item = dynamic_cast<EngineMenuItem*>(all[(first + step) % all.size()].get())) return item;
    }
    return nullptr;
}

void CEMenuItemCycle::showNextItem() {
    selectedItem = findNextMenuItem();
    if (selectedItem) setContentSize(selectedItem->getContentSize());
    for (EngineNode* child : getChildren()) {
        if (dynamic_cast<EngineMenuItem*>(child)) child->setVisible(child == selectedItem);
    }
}

void CEMenuItemCycle::selectItemWithTag(int itemTag) {
    auto* item = dynamic_cast<EngineMenuItem*>(getChildByTag(itemTag));
    if (!item) return;

    if (selectedItem) selectedItem->setVisible(false);
    selectedItem = item;
    item->setVisible(true);
}

void CEMenuItemCycle::requestContentSize(EngineSize size) {
    if (!selectedItem) setContentSize(size);
}

void CEMenuItemCycle::addChild(EngineNode* child, int zOrder, int childTag) {
    // The child must be attached before `showNextItem` searches for it.
    EngineMenuItem::addChild(child, zOrder, childTag);
    if (!dynamic_cast<EngineMenuItem*>(child)) return;

    if (selectedItem) {
        child->setVisible(false);
    } else {
        showNextItem();
    }
}

void CEMenuItemCycle::removeChild(EngineNode* child, bool cleanup) {
    // Switches before the removal, because the search needs the old item's place among the
    // children. If no other item exists the search returns the same one, and the pointer is
    // cleared below.
    if (child && child == selectedItem) showNextItem();
    EngineMenuItem::removeChild(child, cleanup);
    if (child == selectedItem) selectedItem = nullptr;
}

void CEMenuItemCycle::removeAllChildrenWithCleanup(bool cleanup) {
    selectedItem = nullptr;
    EngineMenuItem::removeAllChildrenWithCleanup(cleanup);
}

void CEMenuItemCycle::activate() {
    if (!isEnabled()) return;
    showNextItem();
    EngineMenuItem::activate();
}

void CEMenuItemCycle::selected() {
    EngineMenuItem::selected();
    if (selectedItem) selectedItem->selected();
}

void CEMenuItemCycle::unselected() {
    EngineMenuItem::unselected();
    if (selectedItem) selectedItem->unselected();
}
