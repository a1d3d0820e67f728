#pragma once

#include <utility>

#include "ui/screen/LuxLayer.h"

class EngineLabel;

/// The heart that fills with a running date's points. While it rises, the screen takes no touches. GL thread only.
class DateMeter : public LuxLayer {
public:
    /// What it sounds as points fill it, and as a heart pops out of it.
    static constexpr const char* kFillSound = "2919_ui_love_meter_fill.m4a";
    static constexpr const char* kPopSound = "2921_ui_love_meter_pop_out.m4a";

    static constexpr int kTag = 330;

    static DateMeter* create(int seasonId) { return createObjectFunction<DateMeter>(seasonId); }
    using LuxLayer::init;
    bool init(int season);
    MenuType getType() const override { return MenuType::DateMeter; }
    void onEnter() override;

    /// The points, and the share of the heart that they fill, from 0 to 1.
    void setPercentage(const std::pair<int, float>& pointsAndFraction, bool animated);

    // For the end of the date

    /// A copy of the counter at the counter's world position, without a parent, to fly off while the counter stays and
    /// counts on. Null if the layout has none.
    EngineLabel* getPointsLabel();
    /// The heart pops to the middle of the screen; gives the seconds until it has settled.
    float runEndDateAnimation();
    void runProgressToZeroAnimation() { setPercentage({0, 0}, true); }

private:
    void createClippingProgress();
    void onDatePointsChanged();
    void animateProgressMove(EngineNode* fill, float targetY, float duration);
    void animateWaves(float speedFactor);
    static void animateWave(EngineNode* strip, float direction, float speed, float width);
    static void followWave(EngineNode* strip, EngineNode* leader, float direction, float width);
    void animateGainPointsLabel(int gain);
    float animateHeartBounce();
    void explodeParticlesOnce(float delay);

    int seasonId = 0;
    int shownPoints = 0;
};
