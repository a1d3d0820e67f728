/*
 * Holds the script's wishes for changes to notes, dates, money, achievements, watches and the ban.
 * Constructing a profile changes no state, so scripts can be read ahead of time; the change comes
 * when other code acts on the fields. Instructions that need no values of their own, such as the
 * end of a date, are aliases of the base template and have no constructor here.
 */
#pragma once

#include <string>
#include <vector>

#include "model/script/StoryInstructionProfile.h"

/// The instructions that change the season's state: notes, dates, money, watches and the ban. GL thread only.

struct StoryInstructionProfileNote : InstructionProfileOf<StoryInstructionType::Note> {
    explicit StoryInstructionProfileNote(const EngineValueMap& map);

    /// Whether the season keeps the note after the chapter.
    bool save;
    // True if the script leaves it out.
    bool addNumbers;
    std::string key;
    std::string text;
};

struct StoryInstructionProfileLoveInterestStageToNotes
    : InstructionProfileOf<StoryInstructionType::LoveInterestStageToNotes> {
    explicit StoryInstructionProfileLoveInterestStageToNotes(const EngineValueMap& map);

    std::string inputToken;
};

struct StoryInstructionProfileStartDate : InstructionProfileOf<StoryInstructionType::StartDate> {
    explicit StoryInstructionProfileStartDate(const EngineValueMap& map);

    int characterId;
    // Taken from the script as it is, with no lower or upper limit applied here.
    int maxPoints;
};

struct StoryInstructionProfileUpdatePrizeMoney : InstructionProfileOf<StoryInstructionType::UpdatePrizeMoney> {
    explicit StoryInstructionProfileUpdatePrizeMoney(const EngineValueMap& map);

    // Stored with its sign, and not limited here.
    int amount;
    bool useOverlay;
};

struct StoryInstructionProfileUpdateAchievement : InstructionProfileOf<StoryInstructionType::UpdateAchievement> {
    explicit StoryInstructionProfileUpdateAchievement(const EngineValueMap& map);

    std::string trackingEvent;
    std::string uniqueKey;
    // In the order of the script; empty if it gives none.
    std::vector<std::string> parameters;
};

struct StoryInstructionProfileReduceSexBanCounter : InstructionProfileOf<StoryInstructionType::ReduceSexBanCounter> {
    explicit StoryInstructionProfileReduceSexBanCounter(const EngineValueMap& map);

    // Stored as written: a reader that needs a positive number has to check it.
    int reduction;
};

// The stop instruction for this event has no fields, so it cannot name which of these characters
// it is meant for.
struct StoryInstructionProfileStartGreenWatchEvent : InstructionProfileOf<StoryInstructionType::StartGreenWatchEvent> {
    explicit StoryInstructionProfileStartGreenWatchEvent(const EngineValueMap& map);

    std::vector<int> characters;
};

// Like the green event, it is stopped by an instruction without fields, which therefore does not
// repeat the character.
struct StoryInstructionProfileStartRedWatchEvent : InstructionProfileOf<StoryInstructionType::StartRedWatchEvent> {
    explicit StoryInstructionProfileStartRedWatchEvent(const EngineValueMap& map);

    int character;
};

struct StoryInstructionProfileToggleWatchesAvailability
    : InstructionProfileOf<StoryInstructionType::ToggleWatchesAvailability> {
    explicit StoryInstructionProfileToggleWatchesAvailability(const EngineValueMap& map);

    bool isEnabled;
    bool excludePlayer;
};

using StoryInstructionProfileEndDate = InstructionProfileOf<StoryInstructionType::EndDate>;
using StoryInstructionProfilePrizeMoneyToNotes = InstructionProfileOf<StoryInstructionType::PrizeMoneyToNotes>;
using StoryInstructionProfileStartSexBanCounter = InstructionProfileOf<StoryInstructionType::StartSexBanCounter>;
using StoryInstructionProfileStopGreenWatchEvent = InstructionProfileOf<StoryInstructionType::StopGreenWatchEvent>;
using StoryInstructionProfileStopRedWatchEvent = InstructionProfileOf<StoryInstructionType::StopRedWatchEvent>;
