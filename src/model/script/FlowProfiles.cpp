/*
 * Reads the instructions that wait, branch or start others. Conditions stay raw script values,
 * while a spawn builds its children through the factory, so spawns can be nested.
 */
#include "model/script/FlowProfiles.h"

#include "core/text/StringUtils.h"
#include "model/script/StoryInstructionFactory.h"
#include "platform/base/Numbers.h"
#include "platform/base/ValueAccessors.h"

StoryInstructionProfileDelay::StoryInstructionProfileDelay(const EngineValueMap& map)
    : InstructionProfileOf(map), timeDelay(floatForKey(map, "timeDelay")) {}

StoryInstructionProfileIf::StoryInstructionProfileIf(const EngineValueMap& map)
    : InstructionProfileOf(map), conditions(valueVectorForKey(map, "conditions")) {}

StoryInstructionProfileIfPlayerHasInterest::StoryInstructionProfileIfPlayerHasInterest(const EngineValueMap& map)
    : InstructionProfileOf(map),
      interestProfileId(intForKey(map, "interestProfileId")),
      nextSatisfied(intForKey(map, "nextSatisfied")) {}

// The input "12" sets characterId to 12 and leaves the name empty. Any text that is not a number,
// the empty one included, goes to characterName, and characterId stays kUnset.
StoryInstructionProfileIfCharacterStage::StoryInstructionProfileIfCharacterStage(const EngineValueMap& map)
    : InstructionProfileOf(map),
      requiredStage(intForKey(map, "requiredStage")),
      nextSatisfied(intForKey(map, "nextSatisfied")) {
    std::string input = stringForKey(map, "input");
    if (!input.empty() && stringIsNumber(input)) {
        characterId = parseInt(input);
    } else {
        characterName = std::move(input);
    }
}

StoryInstructionProfileSpawn::StoryInstructionProfileSpawn(const EngineValueMap& map) : InstructionProfileOf(map) {
    for (const EngineValue& entry : valueVectorForKey(map, "instructions")) {
        StoryInstructionProfile* child = StoryInstructionFactory::createProfile(entry.asValueMap());
        // The factory returns null for an unknown type; skipping it here spares the readers of
        // children a null check.
        if (!child) continue;
        children.emplace_back(child);
        // The child is complete by now, so its set already includes that of its own children.
        requiredItems.insert(child->requiredItems.begin(), child->requiredItems.end());
    }
}
