#pragma once

#include <memory>

#include "model/script/StoryInstructionProfile.h"

class StoryEngine;
class StoryInstruction;

/// Turns an entry of a story script into its profile, and a profile into the instruction that runs it. GL thread only.
class StoryInstructionFactory {
public:
    StoryInstructionFactory() = delete;

    /// Autoreleased; null when the entry's "type" names no instruction.
    static StoryInstructionProfile* createProfile(const EngineValueMap& map);
    /// Null for a type without a runtime class. Defined beside those classes, in story/instructions.
    static std::unique_ptr<StoryInstruction> createInstruction(StoryEngine& engine, StoryInstructionProfile& profile);
};
