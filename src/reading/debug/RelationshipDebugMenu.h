#pragma once

#include "ui/popups/RisingPopup.h"

class EngineEditBox;

/// A developer's popup that shows and sets one character's relationship points. GL thread only.
class RelationshipDebugMenu : public RisingPopup {
public:
    /// As the season: the one being read.
    static constexpr int kSeasonBeingRead = 0;

    static RelationshipDebugMenu* create(int characterId, const std::string& pointsText, int seasonId) {
        return createObjectFunction<RelationshipDebugMenu>(characterId, pointsText, seasonId);
    }
    using LuxLayer::init;
    bool init(int characterId, const std::string& pointsText, int season);
    MenuType getType() const override { return MenuType::RelationshipDebugMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void showPointsOfTypedCharacter();
    void confirmButtonClicked();
    int getSeasonId() const;

    int seasonId = kSeasonBeingRead;
    EngineEditBox* idBox = nullptr;
    EngineEditBox* pointsBox = nullptr;
};
