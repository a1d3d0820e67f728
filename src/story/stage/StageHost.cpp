#include "story/stage/StageHost.h"

#include "model/host/ModelScreens.h"
#include "model/state/GameState.h"

SeasonState* StageHost::findActiveSeason() {
    return GameState::findSeason(ModelScreens::get().getActiveSeasonId());
}
