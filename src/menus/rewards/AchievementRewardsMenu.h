#pragma once

#include "ui/screen/LuxLayer.h"

class SeasonState;

/// The popup behind the header's rewards button: the photos and clothes that a season's finished achievements have
/// given. It only shows them, and leaves the "new" marks to the gallery and the closet. GL thread only.
class AchievementRewardsMenu : public LuxLayer {
public:
    /// Null for a season that is not begun.
    static AchievementRewardsMenu* create(int seasonId);
    using LuxLayer::init;
    bool init(int seasonId);

    MenuType getType() const override { return MenuType::AchievementRewardsMenu; }
    void onEnter() override;
    float runExitMenuActions() override;

private:
    static LuxLayer* createCell(const std::string& picture, bool isNew);
    static LuxLayer* createImageCell(int photoId, bool isNew);
    static LuxLayer* createClothesCell(int clothesId, bool isNew);

    void setAppearance(const SeasonState& season);
};
