#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/AutoManagedPtr.h"

class CastState;

/// Who wears the watches. The numbers are saved.
enum class WatchesEnabledState { Off = 0, AllButPlayer = 1, All = 2 };

/// The part of a season that a restart puts back: what a `SeasonState` and a `ChapterSaveState` have in common.
/// A plain record, whose defaults describe the start of a season. A copy shares the cast's objects.
struct SeasonProgress {
    static constexpr int kNoEnding = -1;
    static constexpr int kNoLoveInterest = 0;

    /// Both count from 0. The chapter is the one to read now.
    int episodeIndex = 0;
    int conversationIndex = 0;
    int numberOfConversationsRead = 0;
    /// The story's variables.
    std::map<std::string, std::string> notes;
    /// By cast id, the player's among them. A member who could not be rebuilt from the save is null.
    std::map<int, AutoManagedPtr<CastState>> cast;
    int prizeMoney = 0;
    int loveInterestId = kNoLoveInterest;
    /// Present only while the countdown runs.
    std::optional<int> timeUntilSexBan;
    WatchesEnabledState watchesEnabledState = WatchesEnabledState::Off;
    /// Which of the season's recorded endings this playthrough reached.
    int currentSeasonEndIndex = kNoEnding;
};
