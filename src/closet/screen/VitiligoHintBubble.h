#pragma once

#include "ui/screen/LuxLayer.h"

/// The closet's one-off word on vitiligo. Its text is in its layout, and it takes no touches. GL thread only.
class VitiligoHintBubble : public LuxLayer {
public:
    static VitiligoHintBubble* create() { return createObjectFunction<VitiligoHintBubble>(); }
    using LuxLayer::init;
    bool init() override;

    MenuType getType() const override { return MenuType::VitiligoHintBubble; }
    void onEnter() override;
    float runExitMenuActions() override;
};
