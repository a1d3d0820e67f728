/*
 * Holds what the script says about introductions, overlays, prize money, sounds and videos, ready
 * for the code that runs them. Constructing a profile shows and plays nothing. The numbers and
 * flags have no initialisers, so a new field must also be set in its constructor, or its value is
 * indeterminate.
 */
#pragma once

#include <string>

#include "model/script/StoryInstructionProfile.h"

/// The instructions that show or play something over the story. GL thread only.

struct StoryInstructionProfileIntroduceCharacter : InstructionProfileOf<StoryInstructionType::IntroduceCharacter> {
    explicit StoryInstructionProfileIntroduceCharacter(const EngineValueMap& map);

    int characterId;
    bool rightDirection;
    bool wholeCastIntroduced;
    int color;
};

struct StoryInstructionProfileShowCharacterInfo : InstructionProfileOf<StoryInstructionType::ShowCharacterInfo> {
    explicit StoryInstructionProfileShowCharacterInfo(const EngineValueMap& map);

    int characterId;
};

struct StoryInstructionProfileShowOverlay : InstructionProfileOf<StoryInstructionType::ShowOverlay> {
    explicit StoryInstructionProfileShowOverlay(const EngineValueMap& map);

    std::string text;
    int character;
    bool showBg;
    // Stored as the script's plain number, with no check of its range.
    int overlayType;
    int universalColorCombo;
};

struct StoryInstructionProfileShowPrizeMoney : InstructionProfileOf<StoryInstructionType::ShowPrizeMoney> {
    explicit StoryInstructionProfileShowPrizeMoney(const EngineValueMap& map);

    float delay;
};

struct StoryInstructionProfileHidePrizeMoney : InstructionProfileOf<StoryInstructionType::HidePrizeMoney> {
    explicit StoryInstructionProfileHidePrizeMoney(const EngineValueMap& map);

    float delay;
};

// Its three times are settled during construction, from the script or the parameters, so a reader
// need not test them for kUnset.
struct StoryInstructionProfilePlaySound : InstructionProfileOf<StoryInstructionType::PlaySound> {
    explicit StoryInstructionProfilePlaySound(const EngineValueMap& map);

    // Passed to requireSound during construction; changing it afterwards does not register the new
    // sound.
    std::string sound;
    float fadeInDuration;
    float fadeOutDuration;
    float enterDelay;
    /// False for music.
    bool isEffect;
};

struct StoryInstructionProfileStartVideo : InstructionProfileOf<StoryInstructionType::StartVideo> {
    explicit StoryInstructionProfileStartVideo(const EngineValueMap& map);

    std::string videoName;
};

using StoryInstructionProfileHideCharacterInfo = InstructionProfileOf<StoryInstructionType::HideCharacterInfo>;
