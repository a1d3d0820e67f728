/*
 * Decides when a player has run out of translated chapters, and offers a way on. The check
 * compares the season's record with the player's saved progress, and the popup leaves the choice
 * to two callbacks.
 */
#include "model/data/GameProfile.h"
#include "model/host/ModelScreens.h"
#include "model/localization/LocalizationController.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "ui/popups/GenericPopup.h"

bool LocalizationController::checkForChapterNotLocalizationPopup(int seasonId) const {
    const auto* season = GameProfile::find<SeasonProfile>(seasonId);
    // An unknown season and a fully translated one both need no popup.
    if (!season || season->allChaptersLocalized) return false;

    const SeasonState* progress = GameState::findSeason(seasonId);
    // A season without saved progress gives false, since there is no conversation index to test.
    return progress && season->isComingSoonChapter(progress->conversationIndex);
}

void LocalizationController::showNotLocalizedChapterPopup(std::function<void()> continueCallback,
                                                          std::function<void()> languageCallback) {
    GenericPopup* popup = GenericPopup::create(
        "Coming Soon",
        "These chapters are not yet available in this language! Continue the story in English or read other stories "
        "available in your selected language!",
        "Continue", std::move(continueCallback), "Language", std::move(languageCallback),
        MenuDisplayMode::WithHeaderAndFooter, GenericPopupTapOutsideAction::Close);
    // Without a popup nothing is shown, and neither callback runs from here.
    if (popup) ModelScreens::get().showUrgentMenu(popup);
}
