#pragma once

#include "ui/screen/LuxLayer.h"

class SeasonState;

/// A season's photos: first those earned, which open the viewer, then blurred ones still to earn. Closing it marks
/// them all as seen. GL thread only.
class GalleryMenu : public LuxLayer {
public:
    /// Null for a season that is not begun.
    static GalleryMenu* create(int seasonId) { return createObjectFunction<GalleryMenu>(seasonId); }
    using LuxLayer::init;
    bool init(int season);

    MenuType getType() const override { return MenuType::GalleryMenu; }
    void onEnter() override;
    float runExitMenuActions() override;

private:
    void setAppearance(const SeasonState& season);
    LuxLayer* createCell(bool isUnlocked);
    LuxLayer* createUnlockedCell(int photoId, bool isNew);
    LuxLayer* createLockedCell(int photoId);
    void cellClicked(EngineNode* sender);

    int seasonId = 0;
};
