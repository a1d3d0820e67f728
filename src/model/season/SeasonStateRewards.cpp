/*
 * Keeps the season's achievements and the looks the player has collected, and lists the items that
 * the season needs. Achievement queries go through getAchievements, which leaves out those without
 * an objective profile. For the item list, collected looks are resolved to records by category and
 * expanded into their parts, then the looks of the cast are added; ids without a record are
 * gathered apart and reported at the end.
 */
#include <algorithm>

#include "core/publisher/PalvexController.h"
#include "model/achievements/Achievement.h"
#include "model/cast/CastState.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/host/ModelServer.h"
#include "model/records/AppearanceProfiles.h"
#include "model/season/SeasonState.h"
#include "model/state/SavedMaps.h"

namespace {

/// The kind of record of a category whose collected items must be downloaded; null for the other categories.
const char* downloadedKindOf(ChangeLookType type) {
    using enum ChangeLookType;
    // The accessory categories share one kind of record. A category that falls to the default is
    // skipped by insertCollection, so its items are neither listed nor reported missing.
    switch (type) {
        case Earrings:
        case Sunglasses:
        case Necklace:
        case Bracelet:
        case Piercing:
        case OpticalGlasses:
        case EyePatches:
        case HearingAids: return ProfileKind::kAccessories;
        case Hairstyle: return ProfileKind::kHairstyles;
        case Outfit: return ProfileKind::kOutfits;
        default: return nullptr;
    }
}

void insertCollection(const LookOptions& collection, BodyType body, std::set<int>& itemIds, std::set<int>& missingIds) {
    for (const auto& [type, collectedIds] : collection) {
        const char* kind = downloadedKindOf(type);
        if (!kind) continue;
        for (const int id : collectedIds) {
            const auto* item = GameProfile::find<CharacterLookProfile>(id, kind);
            // A found item contributes the parts of its look for the player's body type as well as
            // its own id; an id without a record goes only into the missing set.
            if (item) item->look->insertAllItems(itemIds, false, body);
            (item ? itemIds : missingIds).insert(id);
        }
    }
}

void reportMissingItems(const std::set<int>& missingIds) {
    // Reported only when the downloadPlistVerification parameter is on.
    if (missingIds.empty() || !boolForKey(Parameters::getParameters(), "downloadPlistVerification")) return;

    std::string breadcrumb = "Download verification required errors, Ids: ";
    for (const int id : missingIds) breadcrumb += std::to_string(id) + ',';
    PalvexController::leaveBreadcrumb(breadcrumb);
    ModelServer::get().downloadVerificationRequiredErrors(missingIds);
}

}  // namespace

Achievement* SeasonState::getAchievement(int id) const {
    return findIn(achievements, id);
}

std::vector<Achievement*> SeasonState::getAchievements() const {
    std::vector<Achievement*> known = presentIn(achievements);
    // These stay in the map, and getAchievement still finds them by id; they are only left out of
    // the list.
    std::erase_if(known, [](const Achievement* achievement) { return !achievement->getObjectiveProfile(); });
    return known;
}

void SeasonState::addAchievement(int id, Achievement* achievement) {
    // An achievement already stored under the id is kept.
    addIfAbsent(achievements, id, achievement);
}

bool SeasonState::hasAnyAchievementLeveledUp() const {
    return std::ranges::any_of(getAchievements(),
                               [](const Achievement* achievement) { return achievement->levelNum > 0; });
}

bool SeasonState::hasUncollectedAchievement() const {
    return std::ranges::any_of(getAchievements(), &Achievement::canCollectReward);
}

// Collects the reward values of one type from the last levels, for either the finished or the
// unfinished achievements. The player's gender is passed along because the reward is looked up by
// it.
std::vector<int> SeasonState::lastLevelRewards(RewardType type, bool finished) const {
    const CharacterGender gender = getGenderForCast(kPlayerId);
    std::vector<int> ids;
    for (const Achievement* achievement : getAchievements()) {
        const RewardData reward = achievement->getRewardDataForLastLevel(gender);
        if (reward.type == type && achievement->isFinished() == finished) ids.push_back(reward.value);
    }
    return ids;
}

// Keeps the latest item in front and each item once. With 7, 3, 9 collected, adding 9 gives 9, 7,
// 3 and marks nothing as new; adding 4 gives 4, 7, 3, 9 and puts 4 in newItems.
void SeasonState::updateCollectedLook(int itemId, CharacterGender gender, ChangeLookType lookType) {
    std::vector<int>& collected = collectedLooks[gender][lookType];
    const bool isNew = std::erase(collected, itemId) == 0;
    if (isNew) newItems.insert(itemId);
    collected.insert(collected.begin(), itemId);
}

void SeasonState::removeCollectedLook(int itemId, ChangeLookType lookType) {
    for (auto& [gender, collection] : collectedLooks) {
        // Uses find, since the index operator would add an empty list for a category that has
        // none.
        if (const auto found = collection.find(lookType); found != collection.end()) std::erase(found->second, itemId);
    }
}

void SeasonState::insertCollectedAndCastItems(std::set<int>& itemIds) const {
    if (!getPlayerCastState()) return;

    // One body type, the player's, is used for the collected looks of both the player's own and
    // other genders.
    const BodyType body = getCurrentPlayerLook()->bodyType;
    // Shared by all the collections, so an id missing from several is reported once.
    std::set<int> missingIds;
    for (const auto& [gender, collection] : collectedLooks) insertCollection(collection, body, itemIds, missingIds);
    for (const CastState* member : getCastStates()) member->insertAllLookItems(itemIds);
    reportMissingItems(missingIds);
}
