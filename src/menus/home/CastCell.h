#pragma once

#include "ui/screen/LuxLayer.h"

class CastState;

/// One thumbnail on the home screen's shelf. For somebody who has no state in the season it stays as it is laid out.
/// GL thread only.
class CastCell : public LuxLayer {
public:
    static CastCell* create(int castId, int seasonId) { return createObjectFunction<CastCell>(castId, seasonId); }
    using LuxLayer::init;
    bool init(int castId, int seasonId);
    MenuType getType() const override { return MenuType::CastCell; }

    void updateNotificatorVisibility(bool visible) { layoutNode("rewardNotificator")->setVisible(visible); }

private:
    void setNameAndColor(const CastState& member);
    void loadProfilePicture(const CastState& member, int seasonId);
};
