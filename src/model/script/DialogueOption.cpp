/*
 * Fills answers and character picks from script maps, one field per key; the choice profiles hold
 * lists of both.
 */
#include "model/script/DialogueOption.h"

#include "platform/base/ValueAccessors.h"

namespace {

std::optional<DialogueOption::Personality> readPersonality(const EngineValueMap& map) {
    const int points = intForKey(map, "points");
    // Zero points mean no personality effect, whatever the type says; a negative number is kept
    // and does give one.
    if (points == 0) return std::nullopt;
    return DialogueOption::Personality{static_cast<PersonalityType>(intForKey(map, "type")), points};
}

}  // namespace

// shownText is not read from the script: it stays empty until the choice is shown.
DialogueOption::DialogueOption(const EngineValueMap& map)
    : next(intForKey(map, "next")),
      text(stringForKey(map, "text")),
      fillText(stringForKey(map, "fillText")),
      gainRelationshipPoints(intForKey(map, "gainRelationshipPoints")),
      personality(readPersonality(valueMapForKey(map, "personality"))),
      endScreenText(stringForKey(map, "endScreenText")),
      pickRate(floatForKey(map, "pickRate")),
      isAffectingPrizeMoney(boolForKey(map, "isAffectingPrizeMoney")) {}

ChooseNPCOption::ChooseNPCOption(const EngineValueMap& map)
    : characterId(intForKey(map, "characterId")), next(intForKey(map, "next")) {}
