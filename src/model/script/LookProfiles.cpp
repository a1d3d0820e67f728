/*
 * Reads the instructions that change outfits, and gathers in requiredItems the items they name.
 * The change of look holds one item for each category and the closet a choice of several; both
 * also require their character when the id is above the player's.
 */
#include "model/script/LookProfiles.h"

#include "model/looks/ChangeLookHelper.h"
#include "model/records/CharacterProfile.h"
#include "platform/base/ValueAccessors.h"

namespace {

// A script that names no domain gets Date.
CharacterDataDomain readDomain(const EngineValueMap& map) {
    return static_cast<CharacterDataDomain>(
        intForKey(map, "characterLookDomain", static_cast<int>(CharacterDataDomain::Date)));
}

}  // namespace

StoryInstructionProfileChangeLook::StoryInstructionProfileChangeLook(const EngineValueMap& map)
    : InstructionProfileOf(map), character(intForKey(map, "character")), characterLookDomain(readDomain(map)) {
    for (const auto& [genderText, items] : valueMapForKey(map, "looks")) {
        auto& look = looks[CharacterProfile::getCharacterGenderFromText(genderText)];
        for (const auto& [key, item] : items.asValueMap()) {
            // emplace keeps the first item if two keys stand for the same category, but the next
            // line still requires both.
            look.emplace(ChangeLookHelper::stringToChangeLookType(key), item.asInt());
            requiredItems.insert(item.asInt());
        }
    }
    // The player's own id, and ids below it, are not added as something to fetch.
    if (character > kPlayerId) requiredItems.insert(character);
}

StoryInstructionProfileCloset::StoryInstructionProfileCloset(const EngineValueMap& map)
    : InstructionProfileOf(map),
      character(intForKey(map, "character")),
      characterLookDomain(readDomain(map)),
      chooseAvatar(boolForKey(map, "chooseAvatar")) {
    ChangeLookHelper::fillLooksMap(looks, valueMapForKey(map, "looks"));
    // The items are gathered from the filled map, so this has to come after fillLooksMap.
    for (const auto& [gender, options] : looks) {
        for (const auto& [category, items] : options) requiredItems.insert(items.begin(), items.end());
    }
    if (character > kPlayerId) requiredItems.insert(character);
}

// Without a characterId the field is kUnset, which differs from a written 0.
StoryInstructionProfileResetCastSeasonLook::StoryInstructionProfileResetCastSeasonLook(const EngineValueMap& map)
    : InstructionProfileOf(map), characterId(intForKey(map, "characterId", kUnset)) {}

StoryInstructionProfileSaveOutfitForBonus::StoryInstructionProfileSaveOutfitForBonus(const EngineValueMap& map)
    : InstructionProfileOf(map), bonusSceneId(intForKey(map, "bonusSceneId")) {}
