/*
 * Builds a fixed list of screens in one go and hands them back held by managed pointers, having
 * first chosen a season id for those that need one. Nothing is added to a scene here, so the
 * screens live as long as the caller keeps the vector or something else holds them.
 */
#include "menus/debug/IncludeAllMenus.h"

#include "menus/achievements/AchievementsMenu.h"
#include "menus/debug/DebugMenu.h"
#include "menus/gallery/GalleryMenu.h"
#include "menus/restart/NewGamePopup.h"
#include "menus/restart/ResetSeasonMenu.h"
#include "menus/rewards/AchievementRewardsMenu.h"
#include "menus/seasons/EpisodesListMenu.h"
#include "menus/seasons/SeasonPreviewMenu.h"
#include "menus/seasons/UpcomingMenu.h"
#include "menus/settings/ChangeLanguageMenu.h"
#include "menus/settings/SettingsMenu.h"
#include "menus/tutorials/TutorialsListMenu.h"
#include "model/data/GameProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "ui/popups/GenericPopup.h"

namespace {

// Prefers the last season in the game state, then the first season in the profiles, and gives 0
// when there is neither.
int placeholderSeasonId() {
    if (const GameState* state = GameState::get()) {
        if (const SeasonState* last = state->getLastSeasonState()) return last->seasonId;
    }
    const std::vector<SeasonProfile*> seasons = GameProfile::all<SeasonProfile>();
    return seasons.empty() ? 0 : seasons.front()->profileId;
}

}  // namespace

std::vector<AutoManagedPtr<LuxLayer>> IncludeAllMenus::instanceAllMenus() {
    const int seasonId = placeholderSeasonId();
    // The screens are built in the order of the list, and one that fails keeps its place, so
    // positions in the result do not shift.
    return {
        DebugHudButton::create(),
        DebugMenu::create(),
        DebugNotePopup::create(),
        GenericPopup::create("Title", "Text", "Ok", {}, "Cancel", {}, MenuDisplayMode::FullScreen,
                             GenericPopupTapOutsideAction::Close),
        NewGamePopup::create(),
        SettingsMenu::create(),
        ChangeLanguageMenu::create(),
        TutorialsListMenu::create(),
        SeasonPreviewMenu::create(),
        EpisodesListMenu::create(),
        UpcomingMenu::create(seasonId),
        AchievementsMenu::create(seasonId),
        AchievementRewardsMenu::create(seasonId),
        GalleryMenu::create(seasonId),
        ResetSeasonMenu::create(seasonId),
    };
}
