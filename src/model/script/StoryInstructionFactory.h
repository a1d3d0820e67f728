#pragma once

#include "model/script/StoryInstructionProfile.h"

/// Turns an entry of a story script into its profile. GL thread only.
class StoryInstructionFactory {
public:
    StoryInstructionFactory() = delete;

    /// Autoreleased; null when the entry's "type" names no instruction.
    static StoryInstructionProfile* createProfile(const EngineValueMap& map);

    // PENDING(StoryInstruction): createInstruction(engine, profile), declared here and defined in story/
};
