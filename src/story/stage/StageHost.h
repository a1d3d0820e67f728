#pragma once

#include <optional>

#include "model/host/Pluggable.h"

class PlayerLook;
class SeasonState;
struct CharacterProfile;

/// What the stage asks about the chapter that plays on it. By default none does: nothing is skipped, and nothing
/// covers the headshots. GL thread only.
class StageHost : public Pluggable<StageHost> {
public:
    /// The state of the season that is being read; null when it has none.
    static SeasonState* findActiveSeason();
    /// What a character wears on the stage: their look in the active season, or else their design data's. Null for
    /// none.
    static PlayerLook* findLookOf(const CharacterProfile& profile);

    /// Whether the player is skipping, so that the camera jumps.
    virtual bool shouldSkipExecute() { return false; }
    /// The conversation that is being read, if it is a bonus conversation.
    virtual std::optional<int> getActiveBonusConversationId() { return std::nullopt; }
    /// Whether the reading screen leaves room for the row of headshots.
    virtual bool canHeadshotsBeVisible() { return true; }
};
