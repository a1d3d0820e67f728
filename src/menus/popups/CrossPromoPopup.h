#pragma once

#include <string>

#include "ui/screen/LuxLayer.h"

class EngineVideoPlayer;

/// Promotes another season with a looping video and a button that opens its link. The season that it is shown for
/// remembers that. GL thread only.
class CrossPromoPopup : public LuxLayer {
public:
    static CrossPromoPopup* create(int seasonId) { return createObjectFunction<CrossPromoPopup>(seasonId); }
    using LuxLayer::init;
    bool init(int shownSeasonId);

    void onExit() override;
    MenuType getType() const override { return MenuType::CrossPromoPopup; }
    MenuHandler getHandleForSelector(std::string_view name) override;

    void onEnterBackground();
    void removeVideo();

private:
    void updateScaleIfTouchingHud();
    void setVideoAppearance();
    void onEnterForeground();
    void resumeVideo();
    void playNow();

    int seasonId = 0;
    std::string deepLink;
    /// Null until the popup has been on the screen for a moment.
    EngineVideoPlayer* video = nullptr;
};
