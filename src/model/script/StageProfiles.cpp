/*
 * Reads the instructions that set a scene, bring characters on and off, move the camera and
 * animate props. Times that may be left out become kUnset, so that the code that runs them can
 * tell a missing time from a written 0. Constructors that name a character add it to
 * requiredItems; the prop animation passes its sound to requireSound instead.
 */
#include "model/script/StageProfiles.h"

#include "model/data/ValueLists.h"

namespace {

/// What a scene's "useOverlay" stands for.
constexpr int kStandardOverlay = 1;

}  // namespace

// A true "useOverlay" wins over "overlay": with "overlay" 3 and "useOverlay" true the result is 1,
// and with "useOverlay" false it is 3. The tint time, fade-out time and fade delay can be kUnset,
// but nextInstructionDelay is read without that marker.
StoryInstructionProfileScene::StoryInstructionProfileScene(const EngineValueMap& map)
    : InstructionProfileOf(map),
      location(intForKey(map, "location")),
      option(intForKey(map, "option")),
      character(intForKey(map, "character")),
      convId(intForKey(map, "convId")),
      tintToBlackTime(doubleForKey(map, "tintToBlackTime", kUnset)),
      fadeOutTime(doubleForKey(map, "fadeOutTime", kUnset)),
      fadeDelay(doubleForKey(map, "fadeDelay", kUnset)),
      nextInstructionDelay(doubleForKey(map, "nextInstructionDelay")),
      parallelFade(boolForKey(map, "parallelFade")),
      occasions(stringsForKey(map, "occasions")),
      overlay(boolForKey(map, "useOverlay") ? kStandardOverlay : intForKey(map, "overlay")) {
    // Ids of characters and places go into the same set, so nothing in it tells which kind an id
    // is.
    requiredItems.insert({character, location});
}

// The marker applies to the time and the bubble position only; "to" is read without it, so a
// missing one cannot be told from the reader's own default.
StoryInstructionProfileEnter::StoryInstructionProfileEnter(const EngineValueMap& map)
    : InstructionProfileOf(map),
      character(intForKey(map, "character")),
      to(intForKey(map, "to")),
      enterTime(doubleForKey(map, "enterTime", kUnset)),
      speechBubblePosition(intForKey(map, "speechBubblePosition", kUnset)) {
    requiredItems.insert(character);
}

StoryInstructionProfileExit::StoryInstructionProfileExit(const EngineValueMap& map)
    : InstructionProfileOf(map),
      character(intForKey(map, "character")),
      exitTime(doubleForKey(map, "exitTime", kUnset)) {
    requiredItems.insert(character);
}

StoryInstructionProfileAnimation::StoryInstructionProfileAnimation(const EngineValueMap& map)
    : InstructionProfileOf(map),
      character(intForKey(map, "character")),
      name(stringForKey(map, "name")),
      instantNextInstruction(boolForKey(map, "instantNextInstruction")) {
    requiredItems.insert(character);
}

// The camera move names no character, so it adds nothing to requiredItems.
StoryInstructionProfileMoveCamera::StoryInstructionProfileMoveCamera(const EngineValueMap& map)
    : InstructionProfileOf(map), side(intForKey(map, "side")), convId(intForKey(map, "convId")) {}

// The position is put together from two separate keys, "posX" and "posY".
StoryInstructionProfileZoomIn::StoryInstructionProfileZoomIn(const EngineValueMap& map)
    : InstructionProfileOf(map),
      character(intForKey(map, "character")),
      duration(floatForKey(map, "duration")),
      scale(floatForKey(map, "scale")),
      position(floatForKey(map, "posX"), floatForKey(map, "posY")) {
    requiredItems.insert(character);
}

StoryInstructionProfileZoomOut::StoryInstructionProfileZoomOut(const EngineValueMap& map)
    : InstructionProfileOf(map), character(intForKey(map, "character")), duration(floatForKey(map, "duration")) {
    requiredItems.insert(character);
}

StoryInstructionProfileStartEffect::StoryInstructionProfileStartEffect(const EngineValueMap& map)
    : InstructionProfileOf(map), effectName(stringForKey(map, "effectName")) {}

StoryInstructionProfileEndEffect::StoryInstructionProfileEndEffect(const EngineValueMap& map)
    : InstructionProfileOf(map), effectName(stringForKey(map, "effectName")) {}

StoryInstructionProfileStartSpineAnimation::StoryInstructionProfileStartSpineAnimation(const EngineValueMap& map)
    : InstructionProfileOf(map),
      animationName(stringForKey(map, "animationName")),
      objectName(stringForKey(map, "objectName")),
      instantNextInstruction(boolForKey(map, "instantNextInstruction")),
      returnToDefault(boolForKey(map, "returnToDefault")),
      soundName(stringForKey(map, "soundName")),
      loop(boolForKey(map, "loop")) {
    for (const EngineValue& entry : valueVectorForKey(map, "slots")) {
        const EngineValueMap& slot = entry.asValueMap();
        // The braces fill the description by position, so the order of name, attachment and image
        // must match the order of its members. The slots stay in the order of the script.
        slots.push_back(
            {stringForKey(slot, "slotName"), stringForKey(slot, "attachmentName"), stringForKey(slot, "slotImage")});
    }
    // Called even if the script names no sound, as soundName is not tested first.
    requireSound(soundName);
}
