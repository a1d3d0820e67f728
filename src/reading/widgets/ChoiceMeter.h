#pragma once

#include "ui/screen/LuxLayer.h"

/// A meter that is up beside a choice. It stands where the headshots do, so they wait until it leaves. GL thread only.
class ChoiceMeter : public LuxLayer {
public:
    /// Keeps it out of sight, whatever `animateEnter` is asked, until `shown` is set again.
    void holdBack();
    /// Also lets the headshots come back.
    void exitMenu();
    /// It has shown its pick, or is leaving, and serves no other choice.
    bool isSpent() const { return spent || isExiting; }

    bool shown = true;

protected:
    /// As wide as the window, up to `widest` points, and as high.
    bool initMeter(const std::string& layoutFile, float widest);
    /// Grows a bar, with a highlight that sweeps along it from `shineFrom`.
    static void growBar(EngineNode* bar, float width, float seconds, float shineFrom, float shineSeconds);
    /// From the pick on.
    void spend() { spent = true; }

    /// How much longer the highlight takes than the bar.
    static constexpr float kShineLagSeconds = 0.3f;
    /// How far the highlight lies ahead of the bar's end, in points.
    static constexpr float kShineLead = 10;
    static constexpr float kFull = 100;

private:
    bool spent = false;
};
