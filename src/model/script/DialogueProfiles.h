#pragma once

#include <string>
#include <vector>

#include "model/script/DialogueOption.h"
#include "model/script/StoryInstructionProfile.h"

/// The instructions that speak to the player or ask them something. GL thread only.

struct StoryInstructionProfileDialogueLine : InstructionProfileOf<StoryInstructionType::DialogueLine> {
    explicit StoryInstructionProfileDialogueLine(const EngineValueMap& map);

    int character;
    std::string text;
    std::string animation;
    std::string voiceover;
    float animationDelayFactor;
    float voiceoverDuration;
    bool thinking;
    int position;
    float enterDuration;
};

struct StoryInstructionProfileNarration : InstructionProfileOf<StoryInstructionType::Narration> {
    explicit StoryInstructionProfileNarration(const EngineValueMap& map);

    std::string text;
    std::string voiceover;
    bool characterStay;
    float voiceoverDuration;
};

struct StoryInstructionProfileChoice : InstructionProfileOf<StoryInstructionType::Choice> {
    static constexpr int kNotMeaningful = -1;

    explicit StoryInstructionProfileChoice(const EngineValueMap& map);

    int character;
    /// Whose points the options change.
    int relationshipInterestId;
    /// The question as last shown, with its notes expanded.
    std::string text;
    /// The question as written.
    std::string textTemplate;
    std::string animation;
    bool thinking;
    std::string choiceId;
    float enterDuration;
    float animationDelayFactor;
    std::vector<DialogueOption> options;
    /// The character beside whom the recap shows this choice.
    int meaningfulChoiceNPC;
};

struct StoryInstructionProfileChooseNPC : InstructionProfileOf<StoryInstructionType::ChooseNPC> {
    explicit StoryInstructionProfileChooseNPC(const EngineValueMap& map);

    std::string description;
    bool saveLoveInterest;
    std::vector<ChooseNPCOption> options;
};

struct StoryInstructionProfileShowHintBubble : InstructionProfileOf<StoryInstructionType::ShowHintBubble> {
    explicit StoryInstructionProfileShowHintBubble(const EngineValueMap& map);

    std::string text;
    int option;
    float enterDelay;
};

using StoryInstructionProfileHideHintBubble = InstructionProfileOf<StoryInstructionType::HideHintBubble>;
