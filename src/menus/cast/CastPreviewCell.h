#pragma once

#include <set>
#include <string>

#include "ui/screen/LuxLayer.h"

class CastState;
class CharacterState;
class PlayerCastState;
class SeasonState;
struct CharacterProfile;

/// One page of the cast browser: the card of a character or of the player. It is filled again for each member that it
/// shows, so nothing of one may be left over for the next. GL thread only.
class CastPreviewCell : public LuxLayer {
public:
    static CastPreviewCell* create() { return createObjectFunction<CastPreviewCell>(); }
    using LuxLayer::init;
    bool init() override;

    /// Without a cast state, only the picture is emptied.
    void displayDataForPage(SeasonState* seasonState, CastState* castState);

    bool isTouchInVerticalRange(const EngineTouch* touch);
    bool isTouchInNodeSpace(const EngineTouch* touch);

    void addEditLookBookTarget(EngineRef* target, const MenuHandler& handler);
    void addOpenBonusMenuTarget(EngineRef* target, const MenuHandler& handler);

private:
    void addTargetForButtonName(std::string_view name, EngineRef* target, const MenuHandler& handler);
    void showCharacter(const CharacterState& state, const CharacterProfile& profile);
    void showPlayer(PlayerCastState& player, const SeasonState& season);
    void setDescription(const std::string& text, float y);
    void setPersonalityBars(PlayerCastState& player);
    void setRelationshipNode(const CharacterState& state, const CharacterProfile& profile);
    void setInterests(const std::set<int>& interestIds, const std::string& prefix);
    void centreInterests(const std::string& prefix, float chipsWidth);
    void setAstrologySign(int signId, const std::string& prefix);
    void loadProfilePicture(const CastState* castState, int seasonId);

    /// The widths of the bars when they are empty.
    float relationshipBarMinWidth = 0;
    float statBarMinWidth = 0;
};
