#pragma once

#include "platform/input/EngineMenu.h"

/// A menu whose items are pressed only where they draw something, for shapes whose rectangles overlap. Once a finger
/// is down, it slides between the items' rectangles as in any menu. GL thread only.
class MenuWithTransparentItems : public EngineMenu {
public:
    static MenuWithTransparentItems* create() { return createObjectFunction<MenuWithTransparentItems>(); }

    /// The first visible, enabled item with a pixel under the touch.
    EngineMenuItem* itemForTouch(const EngineTouch* touch);
    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
};
