/*
 * Reads the instructions for introductions, overlays, prize money, sounds and videos. Most fields
 * come straight from the script map; the durations of a sound can also come from the
 * "defaultMusicValues" section of the parameters. That section is consulted during construction,
 * so the parameters must be there before a script with sounds is read.
 */
#include "model/script/PresentationProfiles.h"

#include "model/data/Parameters.h"

namespace {

/// The script's duration; where it gives none, or a negative one, that of the parameters.
float readDuration(const EngineValueMap& map, std::string_view key, std::string_view parameterKey) {
    // kUnset has to be negative for the test below to notice a missing key. A written 0 is kept
    // and means no duration, while a written -2 is replaced like a missing one.
    const float seconds = floatForKey(map, key, StoryInstructionProfile::kUnset);
    return seconds >= 0 ? seconds : floatForKey(Parameters::getSection("defaultMusicValues"), parameterKey);
}

}  // namespace

StoryInstructionProfileIntroduceCharacter::StoryInstructionProfileIntroduceCharacter(const EngineValueMap& map)
    : InstructionProfileOf(map),
      characterId(intForKey(map, "characterId")),
      rightDirection(boolForKey(map, "rightDirection")),
      wholeCastIntroduced(boolForKey(map, "wholeCastIntroduced")),
      color(intForKey(map, "color")) {}

StoryInstructionProfileShowCharacterInfo::StoryInstructionProfileShowCharacterInfo(const EngineValueMap& map)
    : InstructionProfileOf(map), characterId(intForKey(map, "characterId")) {}

// The character is only stored here; it is not added to requiredItems.
StoryInstructionProfileShowOverlay::StoryInstructionProfileShowOverlay(const EngineValueMap& map)
    : InstructionProfileOf(map),
      text(stringForKey(map, "text")),
      character(intForKey(map, "character")),
      showBg(boolForKey(map, "showBg")),
      overlayType(intForKey(map, "overlayType")),
      universalColorCombo(intForKey(map, "universalColorCombo")) {}

StoryInstructionProfileShowPrizeMoney::StoryInstructionProfileShowPrizeMoney(const EngineValueMap& map)
    : InstructionProfileOf(map), delay(floatForKey(map, "delay")) {}

StoryInstructionProfileHidePrizeMoney::StoryInstructionProfileHidePrizeMoney(const EngineValueMap& map)
    : InstructionProfileOf(map), delay(floatForKey(map, "delay")) {}

// Both fades look up the same key in the parameters as in the script, but "enterDelay" falls back
// to "delayDuration". A sound counts as an effect unless the script says otherwise, so music has
// to set "isEffect" to false.
StoryInstructionProfilePlaySound::StoryInstructionProfilePlaySound(const EngineValueMap& map)
    : InstructionProfileOf(map),
      sound(stringForKey(map, "sound")),
      fadeInDuration(readDuration(map, "fadeInDuration", "fadeInDuration")),
      fadeOutDuration(readDuration(map, "fadeOutDuration", "fadeOutDuration")),
      enterDelay(readDuration(map, "enterDelay", "delayDuration")),
      isEffect(boolForKey(map, "isEffect", true)) {
    requireSound(sound);
}

StoryInstructionProfileStartVideo::StoryInstructionProfileStartVideo(const EngineValueMap& map)
    : InstructionProfileOf(map), videoName(stringForKey(map, "videoName")) {}
