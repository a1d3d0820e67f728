/*
 * Holds one conversation's texts, loads its instructions on demand and works out the items it
 * needs. getRequiredItems() starts from the looks of the active season's cast, goes through the
 * ids that the instructions name, and ends with the place, a default body and the skeleton items.
 * An id can stand for a character, a piece of a look or a plain item, so insertItemsOf() looks for
 * a record of each kind in turn. All of them add to one set, so an item needed twice is listed
 * once.
 */
#include "model/records/ConversationProfile.h"

#include "model/cast/CastState.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelScreens.h"
#include "model/looks/DefaultLooks.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/CharacterProfile.h"
#include "model/script/LookProfiles.h"
#include "model/script/StoryInstructionFactory.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/ValueAccessors.h"
#include "platform/files/PropertyList.h"

namespace {

int dressedCharacterOf(const StoryInstructionProfile& instruction) {
    if (const auto* closet = instruction.as<StoryInstructionProfileCloset>()) return closet->character;
    if (const auto* change = instruction.as<StoryInstructionProfileChangeLook>()) return change->character;
    return StoryInstructionProfile::kUnset;
}

const CharacterLookProfile* findBodyHairOrAccessory(int id) {
    for (const char* kind : {ProfileKind::kBodies, ProfileKind::kHairstyles, ProfileKind::kAccessories}) {
        if (const auto* item = GameProfile::find<CharacterLookProfile>(id, kind)) return item;
    }
    return nullptr;
}

/// Adds the download items behind one id that an instruction names.
void insertItemsOf(int id, const StoryInstructionProfile& instruction, std::set<int>& itemIds) {
    // The first record found wins, so the order of these tests decides if ids of two kinds
    // coincide.
    if (const auto* character = GameProfile::find<CharacterProfile>(id)) {
        character->getLook()->insertAllItems(itemIds, false, kOwnBodyType);
    } else if (const auto* outfit = GameProfile::find<CharacterLookProfile>(id, ProfileKind::kOutfits)) {
        // The player can change body at any time; a cast member has only one.
        const auto [isNpc, bodyType] = ConversationProfile::isNpcSingleBodyClothes(instruction);
        // For a body-dependent item stored as 500, dressing the player adds all versions, while a
        // cast member of body type 2 adds just 502.
        ConversationProfile::fillCharacterLookItems(itemIds, *outfit, !isNpc, bodyType);
    } else if (const auto* item = findBodyHairOrAccessory(id)) {
        ConversationProfile::fillCharacterLookItems(itemIds, *item, true, kOwnBodyType);
    } else {
        // No record claims the id, so it is taken as an item in its own right.
        itemIds.insert(id);
    }
}

void insertLooksOfActiveSeason(std::set<int>& itemIds) {
    const SeasonState* season =
        GameState::get() ? GameState::findSeason(ModelScreens::get().getActiveSeasonId()) : nullptr;
    if (!season) return;
    for (const auto& [castId, member] : season->cast) {
        if (member) member->insertAllLookItems(itemIds);
    }
}

}  // namespace

ConversationProfile::ConversationProfile(const EngineValueMap& record)
    : LocalizedProfile(record),
      description(stringForKey(record, "description")),
      shortDescription(stringForKey(record, "shortDescription")),
      title(stringForKey(record, "title")),
      placeId(intForKey(record, "placeId")),
      upcomingMonthYearFormat(boolForKey(record, "upcomingMonthYearFormat")),
      upcomingTimestamp(doubleForKey(record, "upcomingTimestamp")) {}

void ConversationProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextIfItExists(localized, shortDescription, "shortDescription");
    setLocalizedTextIfItExists(localized, description, "description");
    setLocalizedTextIfItExists(localized, title, "title");
}

const StoryInstructionProfiles& ConversationProfile::getInstructions() {
    // An empty list stands for not loaded, so the file is read at the first call and again after
    // clearInstructions().
    if (instructions.empty()) {
        for (const EngineValue& entry : PropertyList::readValueVector(getInstructionsFileName())) {
            instructions.emplace_back(StoryInstructionFactory::createProfile(entry.asValueMap()));
        }
    }
    return instructions;
}

// Empties the very list that getInstructions() returns by reference, so no caller may be walking
// it at that moment.
void ConversationProfile::clearInstructions() {
    while (!instructions.empty()) instructions.pop_back();
}

std::string ConversationProfile::getInstructionsFileName() const {
    // Profile id 42 gives "instructions42.plist".
    return "instructions" + std::to_string(profileId) + ".plist";
}

std::set<int> ConversationProfile::getRequiredItems() {
    std::set<int> itemIds = getInstructionsRequiredItems();
    itemIds.insert({placeId, kDefaultFemaleBodyId});
    itemIds.insert(kSkeletonItemIds.begin(), kSkeletonItemIds.end());
    // Must follow the inserts: placeId is added unchecked, and 0 names no item.
    itemIds.erase(0);
    return itemIds;
}

std::set<int> ConversationProfile::getInstructionsRequiredItems() {
    std::set<int> itemIds;
    insertLooksOfActiveSeason(itemIds);
    for (const auto& instruction : getInstructions()) {
        if (!instruction) continue;
        for (const int id : instruction->requiredItems) {
            // The player has no character record, so id 0 has nothing to look up.
            if (id != kPlayerId) insertItemsOf(id, *instruction, itemIds);
        }
    }
    return itemIds;
}

std::pair<bool, int> ConversationProfile::isNpcSingleBodyClothes(const StoryInstructionProfile& instruction) {
    const int characterId = dressedCharacterOf(instruction);
    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    // A character without a record gives kOwnBodyType, with which insertAllItems() falls back to
    // the body type of the item's own look.
    return {characterId != kPlayerId, character ? character->getLook()->bodyType : kOwnBodyType};
}

void ConversationProfile::fillCharacterLookItems(std::set<int>& itemIds, const CharacterLookProfile& item,
                                                 bool allBodies, int bodyType) {
    // bodyType has no effect when allBodies is true.
    item.look->insertAllItems(itemIds, allBodies, bodyType);
    // The item's own id is needed as well as those in its look's slots.
    itemIds.insert(item.profileId);
}
