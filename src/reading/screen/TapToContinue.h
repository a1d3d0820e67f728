#pragma once

#include <array>

#include "ui/screen/LuxLayer.h"

/// The prompt that reminds a player who has not tapped for a while. GL thread only.
class TapToContinue : public LuxLayer {
public:
    /// Off while a notification's banner is up.
    static inline bool shouldShowHand = true;

    static TapToContinue* create() { return createObjectFunction<TapToContinue>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::TapToContinue; }

    void showTapToContinue(bool showLabel);
    void hideTapToContinue();

private:
    /// A node that the prompt animates, and how it rests.
    struct Piece {
        const char* name;
        float scale = 1;
        EngineVec2 position = {};
    };

    void resetNode(const Piece& piece);

    std::array<Piece, 3> pieces{{{"tapLabel"}, {"tapHand"}, {"tapCircle"}}};
};
