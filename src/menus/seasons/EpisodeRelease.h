#pragma once

#include <string>

/// What the episode list and the upcoming screen both say about chapters that are announced. GL thread only.

class ConversationProfile;
struct SeasonProfile;

/// The episode's first chapter while that is announced but not released; otherwise null.
const ConversationProfile* getComingSoonData(const SeasonProfile& season, int episodeIndex);

/// `text` with its "[date]" as the applied language writes the day, or the month, of the release.
std::string withReleaseDate(std::string text, const ConversationProfile& announced);

std::string smallCoverOfEpisode(int episodeId);
