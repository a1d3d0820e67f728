/*
 * Reads the instructions that change notes, dates, prize money, achievements, watches and the ban.
 * The constructors only copy values out of the map: the state itself is not touched here, and no
 * character or sound is added to the requirements by this code.
 */
#include "model/script/StateProfiles.h"

#include "model/data/ValueLists.h"

// addNumbers is on unless the script turns it off, so a note that must not add has to say so with
// "addNumbers" false.
StoryInstructionProfileNote::StoryInstructionProfileNote(const EngineValueMap& map)
    : InstructionProfileOf(map),
      save(boolForKey(map, "save")),
      addNumbers(boolForKey(map, "addNumbers", true)),
      key(stringForKey(map, "key")),
      text(stringForKey(map, "text")) {}

StoryInstructionProfileLoveInterestStageToNotes::StoryInstructionProfileLoveInterestStageToNotes(
    const EngineValueMap& map)
    : InstructionProfileOf(map), inputToken(stringForKey(map, "inputToken")) {}

// The character of the date is stored but not added to requiredItems.
StoryInstructionProfileStartDate::StoryInstructionProfileStartDate(const EngineValueMap& map)
    : InstructionProfileOf(map), characterId(intForKey(map, "characterId")), maxPoints(intForKey(map, "maxPoints")) {}

StoryInstructionProfileUpdatePrizeMoney::StoryInstructionProfileUpdatePrizeMoney(const EngineValueMap& map)
    : InstructionProfileOf(map), amount(intForKey(map, "amount")), useOverlay(boolForKey(map, "useOverlay")) {}

StoryInstructionProfileUpdateAchievement::StoryInstructionProfileUpdateAchievement(const EngineValueMap& map)
    : InstructionProfileOf(map),
      trackingEvent(stringForKey(map, "trackingEvent")),
      uniqueKey(stringForKey(map, "uniqueKey")),
      parameters(stringsForKey(map, "parameters")) {}

StoryInstructionProfileReduceSexBanCounter::StoryInstructionProfileReduceSexBanCounter(const EngineValueMap& map)
    : InstructionProfileOf(map), reduction(intForKey(map, "reduction")) {}

// This event takes a list of characters, while the red one below takes a single id under the key
// "character".
StoryInstructionProfileStartGreenWatchEvent::StoryInstructionProfileStartGreenWatchEvent(const EngineValueMap& map)
    : InstructionProfileOf(map), characters(intsForKey(map, "characters")) {}

StoryInstructionProfileStartRedWatchEvent::StoryInstructionProfileStartRedWatchEvent(const EngineValueMap& map)
    : InstructionProfileOf(map), character(intForKey(map, "character")) {}

// Both flags are read on their own; neither changes how the other is read.
StoryInstructionProfileToggleWatchesAvailability::StoryInstructionProfileToggleWatchesAvailability(
    const EngineValueMap& map)
    : InstructionProfileOf(map),
      isEnabled(boolForKey(map, "isEnabled")),
      excludePlayer(boolForKey(map, "excludePlayer")) {}
