/*
 * Invites the player to rate the game at listed chapter counts, until a flag in the settings store
 * says that a rating was requested.
 */
#include "model/prompts/AppRater.h"

#include "core/device/IosFunctions.h"
#include "model/data/ValueLists.h"
#include "model/host/ModelScreens.h"
#include "model/state/GameState.h"
#include "platform/files/EngineSettingsStore.h"

AppRater* AppRater::get() {
    return GameState::get() ? GameState::get()->appRater.get() : nullptr;
}

AppRater::AppRater(const EngineValueMap& settings) {
    for (const int count : intsForKey(settings, "chapters")) chapters.insert(count);
}

void AppRater::checkRating(int chapterCount, const EngineValueMap& popupTexts) {
    if (!chapters.contains(chapterCount) || EngineSettingsStore::get().getBoolForKey(kDidRateGameKey)) return;
    // Showing the popup leaves the flag unset: with 3 and 8 listed, a player who ignores it at 3
    // is asked again at 8.
    ModelScreens::get().showRatingPopup(*this, stringForKey(popupTexts, "title"), stringForKey(popupTexts, "text"));
}

void AppRater::requestAppRating() {
    IosFunctions::requestReview();
    EngineSettingsStore::get().setBoolForKey(kDidRateGameKey, true);
}
