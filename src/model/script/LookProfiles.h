#pragma once

#include <map>
#include <unordered_map>

#include "model/looks/LookTypes.h"
#include "model/script/StoryInstructionProfile.h"

/// The instructions that dress the player and the cast. GL thread only.

struct StoryInstructionProfileChangeLook : InstructionProfileOf<StoryInstructionType::ChangeLook> {
    explicit StoryInstructionProfileChangeLook(const EngineValueMap& map);

    int character;
    CharacterDataDomain characterLookDomain;
    /// The item to put on in each category.
    std::unordered_map<CharacterGender, std::map<ChangeLookType, int>> looks;
};

struct StoryInstructionProfileCloset : InstructionProfileOf<StoryInstructionType::Closet> {
    explicit StoryInstructionProfileCloset(const EngineValueMap& map);

    int character;
    CharacterDataDomain characterLookDomain;
    /// The closet in which the player is first made.
    bool chooseAvatar;
    LookOptionsByGender looks;
};

struct StoryInstructionProfileResetCastSeasonLook : InstructionProfileOf<StoryInstructionType::ResetCastSeasonLook> {
    explicit StoryInstructionProfileResetCastSeasonLook(const EngineValueMap& map);

    int characterId;
};

struct StoryInstructionProfileSaveOutfitForBonus : InstructionProfileOf<StoryInstructionType::SaveOutfitForBonus> {
    explicit StoryInstructionProfileSaveOutfitForBonus(const EngineValueMap& map);

    int bonusSceneId;
};
