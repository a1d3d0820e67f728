/*
 * Gives each season an achievement for every design record, starts their counting and pays out the
 * levels the player collects. Loading goes through the seasons of the game state and then
 * refreshes both badges. Collecting puts the reward's id into the season's new images or new
 * items, and the badges are worked out from those sets afresh, so no badge state is kept here.
 */
#include "model/achievements/AchievementController.h"

#include <algorithm>

#include "model/achievements/Achievement.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelAnalytics.h"
#include "model/host/ModelScreens.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"

namespace {

std::vector<SeasonState*> allSeasons() {
    return GameState::get() ? GameState::get()->getSeasonStates() : std::vector<SeasonState*>();
}

// Tells records that were not read from a list that is really empty. Without this, unread records
// would look like deleted ones, and loading would erase the saved achievements.
bool wereRecordsRead() {
    return GameProfile::get() && GameProfile::get()->wasKindRead(AchievementProfile::kKind);
}

void startCounting(SeasonState& season, int achievementId) {
    // An achievement that came from the save is kept with its count; only a missing one is
    // created.
    if (!season.getAchievement(achievementId)) season.addAchievement(achievementId, Achievement::create(achievementId));
    Achievement* achievement = season.getAchievement(achievementId);
    achievement->seasonId = season.seasonId;
    if (!achievement->isFinished()) achievement->addObserver();
}

bool hasNewImages(const SeasonState* season) {
    return !season->newImages.empty();
}

// A new item counts only if it is also among the unlocked achievement clothes. With 12 and 40 new
// and 40 and 41 unlocked, 40 is enough; with only 12 new, it takes a new image.
bool hasNewRewards(const SeasonState* season) {
    const auto isNew = [season](int itemId) { return season->newItems.contains(itemId); };
    return hasNewImages(season) || std::ranges::any_of(season->getUnlockedAchievementClothes(), isNew);
}

}  // namespace

AchievementController* AchievementController::get() {
    return GameState::get() ? GameState::get()->achievementController.get() : nullptr;
}

void AchievementController::loadAchievements() {
    for (SeasonState* season : allSeasons()) loadAchievementsForSeason(season);
    refreshNotificators();
}

void AchievementController::loadAchievementsForSeason(SeasonState* season) {
    if (!season || !wereRecordsRead()) return;

    std::set<int> recordIds;
    for (const AchievementProfile* record : GameProfile::all<AchievementProfile>()) {
        startCounting(*season, record->profileId);
        recordIds.insert(record->profileId);
    }
    // With records 1 and 2 and a season holding 1, 2 and 7, achievement 7 goes.
    std::erase_if(season->achievements, [&](const auto& entry) { return !recordIds.contains(entry.first); });
}

Achievement* AchievementController::getAchievement(int seasonId, int achievementId) const {
    const SeasonState* season = GameState::findSeason(seasonId);
    return season ? season->getAchievement(achievementId) : nullptr;
}

void AchievementController::collectRewardAndLevelUp(int seasonId, Achievement* achievement) {
    SeasonState* season = GameState::findSeason(seasonId);
    if (!season || !achievement || !achievement->canCollectReward()) return;

    const RewardData reward = achievement->getRewardData(season->getGenderForCast(kPlayerId));
    if (reward.type == RewardType::Image) {
        season->newImages.insert(reward.value);
        refreshGalleryNotificatorStatus();
    } else if (reward.type == RewardType::Cloth) {
        season->newItems.insert(reward.value);
    }
    // Reported before levelUp, while levelNum is still the index of the level being collected:
    // index 0 is sent as level 1.
    ModelAnalytics::get().achievementMade(achievement->getObjectiveProfile()->title, achievement->achievementId,
                                          achievement->levelNum + 1, reward);
    achievement->levelUp();
    refreshAchievementRewardsNotificatorStatus();
}

void AchievementController::refreshNotificators() {
    refreshGalleryNotificatorStatus();
    refreshAchievementRewardsNotificatorStatus();
}

void AchievementController::refreshGalleryNotificatorStatus() {
    ModelScreens::get().setGalleryNotificatorVisibility(std::ranges::any_of(allSeasons(), hasNewImages));
}

void AchievementController::refreshAchievementRewardsNotificatorStatus() {
    ModelScreens::get().setRewardsNotificatorVisibility(std::ranges::any_of(allSeasons(), hasNewRewards));
}
