/*
 * Collects the ids of the items that the game needs on the device, from the design data and, where
 * there is one, the player's state. Helpers for seasons, achievement rewards, closet basics and
 * collected looks add to one shared set, so an id reached by several paths counts once. Looks are
 * unfolded into their single items on the way. The result depends on what is loaded at the time of
 * the call: without a game state the collections are left out, and without an applied localization
 * the language is too.
 */
#include "app/loading/RequiredItems.h"

#include "model/achievements/AchievementProfile.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/data/ValueLists.h"
#include "model/localization/LocalizationController.h"
#include "model/looks/DefaultLooks.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "ui/sound/SoundManager.h"

namespace {

using Items = std::set<int>;
using namespace ProfileKind;

constexpr std::array kWatchItemIds{28996, 28997, 28998, 28999};
constexpr std::array kGenders{CharacterGender::Male, CharacterGender::Female};
constexpr std::array kWearableKinds{kOutfits, kBodies, kHairstyles, kAccessories};
/// The closet offers every record of these.
constexpr std::array kBasicKinds{kSkinColors, kHairColors, kEyeColors,    kLipColors, kEyeshadowColors, kEyebrowColors,
                                 kFaces,      kBodies,     kSkinFeatures, kTattoos,   kFacials};

// A missing look adds nothing, so callers may pass on what they found without checking it.
void insertAsWorn(Items& items, const PlayerLook* look) {
    if (look) look->insertAllItems(items, false, kOwnBodyType);
}

void fillCharacterLookItems(Items& items, const CharacterLookProfile& profile) {
    profile.look->insertAllItems(items, true, kOwnBodyType);
    // The record's own id is needed as well as the items of its look.
    items.insert(profile.profileId);
}

// Resolves an id whose kind is unknown. It is tried as a character first, then as a wearable of
// each kind in the order of the array, and the first match decides. An id that matches none is
// taken as a plain item.
void updateListWithLook(int id, Items& items) {
    if (const auto* character = GameProfile::find<CharacterProfile>(id))
        return insertAsWorn(items, character->getLook());

    for (const char* kind : kWearableKinds) {
        if (const auto* worn = GameProfile::find<CharacterLookProfile>(id, kind)) {
            return fillCharacterLookItems(items, *worn);
        }
    }
    items.insert(id);
}

void insertSeasons(Items& items) {
    for (const SeasonProfile* season : GameProfile::all<SeasonProfile>()) {
        season->insertItemsToDownload(items);
        const SeasonState* state = GameState::findSeason(season->profileId);
        // A season the player has no state for brings its general downloads, but neither episode
        // covers nor the looks of its endings.
        if (!state) continue;

        for (const int episodeId : season->episodes) items.insert(largeCoverIdOfEpisode(episodeId));
        for (const SeasonEndData& ending : state->allSeasonEndData) insertAsWorn(items, ending.look);
    }
}

void insertRewardClothes(Items& items) {
    for (const AchievementProfile* achievement : GameProfile::all<AchievementProfile>()) {
        // The loop ends at the first null level, so levels have to be numbered from 0 without
        // gaps.
        for (int index = 0; const AchievementLevel* level = achievement->getLevel(index); ++index) {
            for (const CharacterGender gender : kGenders) {
                // An id of 0 means that this level has no clothes for the gender.
                if (const int id = level->getClothesRewardProfileId(gender)) updateListWithLook(id, items);
            }
        }
    }
}

void insertCollection(Items& items, const SeasonState& season) {
    for (const auto& [gender, categories] : season.collectedLooks) {
        for (const auto& [category, ids] : categories) {
            // A collected id may name a character, a wearable or a bare item, so it goes through
            // the full lookup.
            for (const int id : ids) updateListWithLook(id, items);
        }
    }
    season.insertCollectedAndCastItems(items);
}

/// An accessory that is a record brings its items; any other id is an item of its own.
void insertAdditionalRequiredAccessories(const char* key, const EngineValueMap& options, Items& items) {
    // The list under the key may mix both sorts: an id found among the accessories adds its look's
    // items and itself, another just itself.
    for (const int id : intsForKey(options, key)) {
        if (const auto* accessory = GameProfile::find<CharacterLookProfile>(id, kAccessories)) {
            fillCharacterLookItems(items, *accessory);
        } else {
            items.insert(id);
        }
    }
}

void insertAdditionalRequiredStartingLooks(const EngineValueMap& options, Items& items) {
    for (const char* key : {"opticalGlasses", "eyePatches", "hearingAids"})
        insertAdditionalRequiredAccessories(key, options, items);
}

void insertItemsFromProfilesVector(Items& items, const std::vector<Profile*>& profiles) {
    for (const Profile* profile : profiles) {
        items.insert(profile->profileId);
        // Records without a look, which fail this cast, contribute their id alone. For the others
        // the id is inserted a second time, which the set ignores.
        if (const auto* worn = dynamic_cast<const CharacterLookProfile*>(profile)) fillCharacterLookItems(items, *worn);
    }
}

void insertClosetBasics(Items& items) {
    const EngineValueMap& looks = valueMapForKey(Parameters::getSection("avatarOptions"), "looks");
    // The options are kept per gender under "f" and "m", and both are read, whichever gender the
    // player has.
    for (const char* gender : {"f", "m"}) insertAdditionalRequiredStartingLooks(valueMapForKey(looks, gender), items);
    for (const CharacterGender gender : kGenders) insertAsWorn(items, getDefaultPlayerLook(gender));
    for (const char* kind : kBasicKinds) insertItemsFromProfilesVector(items, GameProfile::all<Profile>(kind));
}

}  // namespace

std::set<int> getAllRequiredItems() {
    Items items(kSkeletonItemIds.begin(), kSkeletonItemIds.end());
    items.insert(kWatchItemIds.begin(), kWatchItemIds.end());
    insertSeasons(items);
    insertRewardClothes(items);
    insertClosetBasics(items);
    if (const GameState* state = GameState::get()) {
        // Goes by the seasons in the player's state, whereas insertSeasons goes by the season
        // records.
        for (const SeasonState* season : state->getSeasonStates()) insertCollection(items, *season);
    }

    // Zero or a negative id stands for no music and must not get into the set.
    if (const int music = SoundManager::getMainMenuMusicId(); music > 0) items.insert(music);
    const LocalizationController* localization = LocalizationController::get();
    // The language profile is asked for only after a localization has been applied.
    if (localization && localization->isLocalizationApplied()) {
        items.insert(localization->getLanguageProfile()->profileId);
    }
    return items;
}
