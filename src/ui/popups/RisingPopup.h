#pragma once

#include "ui/screen/LuxLayer.h"

/// A popup whose "rootNode" rises from below the screen, and implodes when it leaves. GL thread only.
class RisingPopup : public LuxLayer {
public:
    void onEnter() override;
    float runExitMenuActions() override;

protected:
    bool isOutsideBody(const EngineTouch* touch) { return !isTouchWithinNode(touch, layoutNode("rootNode")); }
};
