#pragma once

#include "story/instructions/StoryInstruction.h"

/// The fifty instructions come in five families, each private to its source file. These make the instruction for a
/// profile of their own family, and give null for any other.

std::unique_ptr<StoryInstruction> createDialogueInstruction(StoryEngine& engine, StoryInstructionProfile& profile);
std::unique_ptr<StoryInstruction> createFlowInstruction(StoryEngine& engine, StoryInstructionProfile& profile);
std::unique_ptr<StoryInstruction> createStateInstruction(StoryEngine& engine, StoryInstructionProfile& profile);
std::unique_ptr<StoryInstruction> createStageInstruction(StoryEngine& engine, StoryInstructionProfile& profile);
std::unique_ptr<StoryInstruction> createPresentationInstruction(StoryEngine& engine, StoryInstructionProfile& profile);

/// Makes the one among the listed instructions that runs this type of profile.
template <class First, class... Others>
std::unique_ptr<StoryInstruction> createOneOf(StoryEngine& engine, StoryInstructionProfile& profile) {
    if (auto* typed = profile.as<typename First::Profile>()) return std::make_unique<First>(engine, *typed);
    if constexpr (sizeof...(Others) > 0) {
        return createOneOf<Others...>(engine, profile);
    } else {
        return nullptr;
    }
}
