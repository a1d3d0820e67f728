#pragma once

#include <array>
#include <vector>

#include "ui/screen/LuxLayer.h"

/// Shows one earned photo large, with its neighbours waiting on either side; three holders take turns at that. A
/// swipe over half the window moves on by one, and a tap beside the photo closes it. GL thread only.
class OpenPhotoMenu : public LuxLayer {
public:
    /// Null for a season that is not begun.
    static OpenPhotoMenu* create(int seasonId, int photoId);
    using LuxLayer::init;
    bool init(int seasonId, int photoId);

    MenuType getType() const override { return MenuType::OpenPhotoMenu; }
    void onEnter() override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

private:
    /// A place beside the centre, and the direction towards it.
    enum Side { Left = -1, Centre = 0, Right = 1 };
    static constexpr std::array kSides{Left, Centre, Right};

    struct Slot {
        EngineVec2 position;
        float scale = 1;
    };

    int nodeAt(Side side) const;
    EngineNode* holderAt(Side side);

    void setAppearance();
    void setAppearanceForNode(Side side);
    void setNodeValues();
    void swipe(Side direction);
    void glideToSlots();

    /// The centre photo's position in the list; the list's length for a photo that is not in it.
    int index = 0;
    std::vector<int> photos;
    int centreNode = 1;
    /// The resting places, from left to right.
    std::array<Slot, kSides.size()> slots;
    bool moved = false;
};
