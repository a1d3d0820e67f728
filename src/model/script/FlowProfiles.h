#pragma once

#include <string>

#include "model/script/StoryInstructionProfile.h"

/// The instructions that decide what runs next, and when. GL thread only.

struct StoryInstructionProfileDelay : InstructionProfileOf<StoryInstructionType::Delay> {
    explicit StoryInstructionProfileDelay(const EngineValueMap& map);

    float timeDelay;
};

struct StoryInstructionProfileIf : InstructionProfileOf<StoryInstructionType::If> {
    explicit StoryInstructionProfileIf(const EngineValueMap& map);

    /// Maps of "lval", "op", "rval" and "next".
    EngineValueVector conditions;
};

struct StoryInstructionProfileIfPlayerHasInterest : InstructionProfileOf<StoryInstructionType::IfPlayerHasInterest> {
    explicit StoryInstructionProfileIfPlayerHasInterest(const EngineValueMap& map);

    int interestProfileId;
    int nextSatisfied;
};

struct StoryInstructionProfileIfCharacterStage : InstructionProfileOf<StoryInstructionType::IfCharacterStage> {
    explicit StoryInstructionProfileIfCharacterStage(const EngineValueMap& map);

    int requiredStage;
    int nextSatisfied;
    /// The script gives the character either by id, or by a text such as the name of a note.
    int characterId = kUnset;
    std::string characterName;
};

/// Runs several instructions at once.
struct StoryInstructionProfileSpawn : InstructionProfileOf<StoryInstructionType::Spawn> {
    explicit StoryInstructionProfileSpawn(const EngineValueMap& map);

    /// None is null: a child of an unknown type is left out.
    StoryInstructionProfiles children;
};

using StoryInstructionProfileAddCheckpoint = InstructionProfileOf<StoryInstructionType::AddCheckpoint>;
using StoryInstructionProfileRemoveCheckpoint = InstructionProfileOf<StoryInstructionType::RemoveCheckpoint>;
using StoryInstructionProfileStopSkipping = InstructionProfileOf<StoryInstructionType::StopSkipping>;
