#pragma once

#include "platform/input/EngineMenuItem.h"
#include "platform/scene/EngineLayer.h"

/// Posted with the item, by menus that have been asked to.
inline constexpr char kNotificationMenuItemSelected[] = "MenuItemSelected";
inline constexpr char kNotificationMenuItemUnselected[] = "MenuItemUnselected";

/// A layer that follows one finger over its items: it selects the item under it, and activates that item when the
/// finger lifts. Other children are decoration. Its colour and opacity cascade. GL thread only.
class EngineMenu : public EngineLayer {
public:
    static EngineMenu* create(const std::vector<EngineMenuItem*>& items = {});
    bool init() override;

    /// A disabled menu takes no new touch.
    bool isEnabled() const { return enabled; }
    virtual void setEnabled(bool enable) { enabled = enable; }
    void enableNotifySelectionState() { notifiesSelection = true; }

    EngineMenuItem* getTrackedItem() const { return trackedItem; }
    /// The first child that is a visible, enabled item with the touch inside its rectangle.
    EngineMenuItem* getItemForTouch(const EngineTouch* touch);

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

    void setTouchEnabled(bool listen) override;
    void removeChild(EngineNode* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;

protected:
    // The steps of `onTouchBegan`, for menus with a hit test of their own.

    bool canTakeTouch() const { return !tracking && enabled && isVisibleInTree(); }
    /// Returns whether there is an item, and so a touch to claim.
    bool beginTracking(EngineMenuItem* item);

private:
    void track(EngineMenuItem* item);
    void endTracking();
    void notify(const char* name, EngineMenuItem* item) const;

    AutoManagedPtr<EngineMenuItem> trackedItem;
    bool itemWasSelected = false;  ///< Before the finger came to it; such an item stays selected.
    bool tracking = false;
    bool enabled = true;
    bool notifiesSelection = false;
};
