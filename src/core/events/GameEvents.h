#pragma once

#include <string_view>
#include <utility>

class EngineDictionary;

/// What every game event carries in its dictionary, as decimal texts.
inline constexpr const char* eventSeasonIdKey = "eventSeasonId";
inline constexpr const char* eventAmountKey = "eventAmount";

inline constexpr int chaptersPerEpisode = 3;

/// Tells the achievements and objectives that something happened: adds the season and the amount to `details` (to a
/// new dictionary if null) and posts it under `name`. GL thread only; observers have run when it returns.
void sendEventNotification(std::string_view name, int seasonId, EngineDictionary* details, int amount);

/// The episode and the chapter within it, both from 1, of a chapter counted from 0 through its season.
constexpr std::pair<int, int> getRelativeEpisodeChapterFormat(int chapterIndex) {
    return {chapterIndex / chaptersPerEpisode + 1, chapterIndex % chaptersPerEpisode + 1};
}
