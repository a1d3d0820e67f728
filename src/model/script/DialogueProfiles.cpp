/*
 * Builds the spoken lines, narration, choices and hints from their script maps. Each constructor
 * hands the map to the base and then reads its own fields by key. Lines and choices add their
 * character to requiredItems, and lines and narration pass their voiceover to requireSound, so
 * these needs are known as soon as the instruction is constructed.
 */
#include "model/script/DialogueProfiles.h"

#include "model/data/ValueLists.h"
#include "platform/base/Numbers.h"

namespace {

constexpr float kDefaultAnimationDelayFactor = 0.5F;

// The id is written as text, so "12" gives 12. It starts as kNotMeaningful, because the scanner's
// result is not looked at.
int readMeaningfulChoiceNPC(const EngineValueMap& map) {
    int characterId = StoryInstructionProfileChoice::kNotMeaningful;
    const std::string text = stringForKey(map, "meaningfulChoiceNPC");
    NumberScanner(text).read(characterId);
    return characterId;
}

}  // namespace

// An absent position or enterDuration becomes kUnset, which keeps it apart from a written 0. An
// absent animation delay factor becomes a half.
StoryInstructionProfileDialogueLine::StoryInstructionProfileDialogueLine(const EngineValueMap& map)
    : InstructionProfileOf(map),
      character(intForKey(map, "character")),
      text(stringForKey(map, "text")),
      animation(stringForKey(map, "animation")),
      voiceover(stringForKey(map, "voiceover")),
      animationDelayFactor(floatForKey(map, "animationDelayFactor", kDefaultAnimationDelayFactor)),
      voiceoverDuration(floatForKey(map, "voiceoverDuration")),
      thinking(boolForKey(map, "thinking")),
      position(intForKey(map, "position", kUnset)),
      enterDuration(floatForKey(map, "enterDuration", kUnset)) {
    requiredItems.insert(character);
    requireSound(voiceover);
}

StoryInstructionProfileNarration::StoryInstructionProfileNarration(const EngineValueMap& map)
    : InstructionProfileOf(map),
      text(stringForKey(map, "text")),
      voiceover(stringForKey(map, "voiceover")),
      characterStay(boolForKey(map, "characterStay")),
      voiceoverDuration(floatForKey(map, "voiceoverDuration")) {
    requireSound(voiceover);
}

// textTemplate is copied from the member text, not from the map, so text must stay declared before
// it. The copy keeps the wording as written when text is later replaced by its expanded form.
StoryInstructionProfileChoice::StoryInstructionProfileChoice(const EngineValueMap& map)
    : InstructionProfileOf(map),
      character(intForKey(map, "character")),
      relationshipInterestId(intForKey(map, "relationshipInterestId")),
      text(stringForKey(map, "text")),
      textTemplate(text),
      animation(stringForKey(map, "animation")),
      thinking(boolForKey(map, "thinking")),
      choiceId(stringForKey(map, "choiceId")),
      enterDuration(floatForKey(map, "enterDuration", kUnset)),
      animationDelayFactor(floatForKey(map, "animationDelayFactor", kDefaultAnimationDelayFactor)),
      options(recordsForKey<DialogueOption>(map, "options")),
      meaningfulChoiceNPC(readMeaningfulChoiceNPC(map)) {
    // Only this character is required here; relationshipInterestId and meaningfulChoiceNPC are not
    // added.
    requiredItems.insert(character);
}

// The characters offered are not added to requiredItems.
StoryInstructionProfileChooseNPC::StoryInstructionProfileChooseNPC(const EngineValueMap& map)
    : InstructionProfileOf(map),
      description(stringForKey(map, "description")),
      saveLoveInterest(boolForKey(map, "saveLoveInterest")),
      options(recordsForKey<ChooseNPCOption>(map, "options")) {}

// Without its key, option is 1 and not 0, and the delay is 1 as well.
StoryInstructionProfileShowHintBubble::StoryInstructionProfileShowHintBubble(const EngineValueMap& map)
    : InstructionProfileOf(map),
      text(stringForKey(map, "text")),
      option(intForKey(map, "option", 1)),
      enterDelay(floatForKey(map, "enterDelay", 1)) {}
