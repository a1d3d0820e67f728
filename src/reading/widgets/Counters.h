#pragma once

/// The two counters that slide in at the reading screen's right edge. They only show what the season holds, and the
/// reading screen makes them anew whenever a chapter is resumed. GL thread only.

#include "ui/screen/LuxLayer.h"

/// What both counters sound as they count.
inline constexpr const char* kCountingSound = "2904_counting_sexban_hud.m4a";

/// The cast's shared pot.
class PrizeMoney : public LuxLayer {
public:
    static constexpr int kTag = 350;

    static PrizeMoney* create(int seasonId, float appearDelay, bool animated) {
        return createObjectFunction<PrizeMoney>(seasonId, appearDelay, animated);
    }
    using LuxLayer::init;
    bool init(int seasonId, float appearDelay, bool animated);
    MenuType getType() const override { return MenuType::PrizeMoney; }

    static float getAppearDuration() { return 1; }
    /// Counts to the new amount, never below 0, and then leaves.
    void animatePrizeUpdate(int oldAmount, int delta);
    void exitMenu(float delay);
    /// It is sliding out, and of no more use.
    bool isLeaving() const { return leaving; }

private:
    void setAppearance(int amount);

    bool leaving = false;
};

/// How long the ban still lasts, in hours and minutes. Only the story takes time off.
class SexBanCounter : public LuxLayer {
public:
    static constexpr int kTag = 345;

    static SexBanCounter* create(int secondsLeft) { return createObjectFunction<SexBanCounter>(secondsLeft); }
    using LuxLayer::init;
    bool init(int seconds);
    MenuType getType() const override { return MenuType::SexBanCounter; }
    float runExitMenuActions() override;

    /// It leaves when the time has run out.
    void reduceCounter(int reduction, bool animated);
    bool hasRunOut() const { return secondsLeft == 0; }
    static std::string getFormatedTime(int seconds);

private:
    void animateCounter(int delta, bool exitAfter);

    int secondsLeft = 0;
};
