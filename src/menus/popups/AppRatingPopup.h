#pragma once

#include "ui/screen/LuxLayer.h"

class AppRater;

/// Invites the player to rate the game in the store. Any way out but its main button leaves the question open.
/// GL thread only.
class AppRatingPopup : public LuxLayer {
public:
    /// The texts are translation keys; an empty one gives way to the default.
    static AppRatingPopup* create(AppRater* rater, const std::string& title, const std::string& text,
                                  MenuDisplayMode mode);
    using LuxLayer::init;
    bool init(AppRater* askingRater, const std::string& title, const std::string& text, MenuDisplayMode mode);

    MenuType getType() const override { return MenuType::AppRatingPopup; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    float runExitMenuActions() override;

private:
    void setAppearance(const std::string& title, const std::string& text);
    void rateNowClicked();
    void rateLaterClicked();

    AutoManagedPtr<AppRater> rater;
};
