#pragma once

#include "platform/input/EngineMenuItem.h"

/// A menu item that shows one of the menu items among its children, and the next one with each activation: a toggle.
/// It takes the shown item's size, and leaves other children alone. GL thread only.
class CEMenuItemCycle : public EngineMenuItem {
public:
    static CEMenuItemCycle* create(Callback onActivated = {});

    EngineMenuItem* getSelectedItem() const { return selectedItem; }
    /// The item that the next activation will show.
    EngineMenuItem* findNextMenuItem() const;
    /// Shows that child, without taking its size.
    void selectItemWithTag(int itemTag);
    /// Has no effect.
    void selectItemAtIndex(int /*index*/) {}
    /// Unlike `setContentSize`, applies only while no item is shown.
    void requestContentSize(EngineSize size);

    using EngineMenuItem::addChild;
    void addChild(EngineNode* child, int zOrder, int childTag) override;
    void removeChild(EngineNode* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    /// Switches first, so the callback sees the new item.
    void activate() override;
    void selected() override;
    void unselected() override;

private:
    void showNextItem();

    EngineMenuItem* selectedItem = nullptr;  ///< A child.
};
