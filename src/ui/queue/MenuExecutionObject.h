#pragma once

#include "platform/base/AutoManagedPtr.h"
#include "ui/queue/ExecutionObject.h"
#include "ui/screen/MenuType.h"

/// The menu queue's entry for one screen. It puts the screen into the HUD's menu holder, and hides the bars that its
/// display mode leaves no room for until it is finished. GL thread only.
class MenuExecutionObject : public ExecutionObject {
public:
    /// Null for a null screen.
    static MenuExecutionObject* create(LuxLayer* screen);
    virtual bool init(LuxLayer* screen);

    LuxLayer* getLuxMenu() const { return menu; }

    int getSlot() const override { return slot; }
    bool isEqual(const ExecutionObject& other) const override;
    void onStart() override;
    /// Any layer of the screen's type and slot will do.
    bool shouldFinish(const LuxLayer& exitingLayer) const override;
    void onFinish() override { showBarsWithoutRoom(true); }

    static bool isHeaderVisibleForDisplayMode(MenuDisplayMode mode);
    static bool isFooterVisibleForDisplayMode(MenuDisplayMode mode);

private:
    void showBarsWithoutRoom(bool visible) const;

    AutoManagedPtr<LuxLayer> menu;
    int slot = 0;
};
