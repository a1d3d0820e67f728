/*
 * Looks up the active season by the id that the screens give, and picks a character's look from
 * it.
 */
#include "story/stage/StageHost.h"

#include "model/host/ModelScreens.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"

SeasonState* StageHost::findActiveSeason() {
    return GameState::findSeason(ModelScreens::get().getActiveSeasonId());
}

// The player's own look is not a cast member's.
PlayerLook* StageHost::findLookOf(const CharacterProfile& profile) {
    // The player, or a missing season, leaves this null, and the look then comes from the profile.
    const SeasonState* season = profile.profileId == kPlayerId ? nullptr : findActiveSeason();
    PlayerLook* seasonLook = season ? season->getLookForCast(profile.profileId) : nullptr;
    return seasonLook ? seasonLook : profile.getLook();
}
