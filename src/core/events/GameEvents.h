#pragma once

#include <string_view>
#include <utility>

class EngineDictionary;

/// What every game event carries in its dictionary, as decimal texts.
inline constexpr const char* kEventSeasonIdKey = "eventSeasonId";
inline constexpr const char* kEventAmountKey = "eventAmount";
/// The season again, in the events of a chapter's start and end.
inline constexpr const char* kEventProfileIdKey = "eventProfileId";

inline constexpr int kChaptersPerEpisode = 3;

/// Tells the achievements and objectives that something happened: adds the season and the amount to `details` (to a
/// new dictionary if null) and posts it under `name`. GL thread only; observers have run when it returns.
void sendEventNotification(std::string_view name, int seasonId, EngineDictionary* details, int amount);

/// The episode and the chapter within it, both from 1, of a chapter counted from 0 through its season.
constexpr std::pair<int, int> getRelativeEpisodeChapterFormat(int chapterIndex) {
    return {chapterIndex / kChaptersPerEpisode + 1, chapterIndex % kChaptersPerEpisode + 1};
}
