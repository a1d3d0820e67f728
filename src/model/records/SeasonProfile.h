#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/events/GameEvents.h"
#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"

/// The design records of a season, its episodes and its endings. GL thread only.

/// The download item that follows an episode's own holds its large cover.
constexpr int largeCoverIdOfEpisode(int episodeId) {
    return static_cast<int>(episodeId + 1LL);
}

struct EpisodeProfile : LocalizedProfile {
    static constexpr const char* kKind = ProfileKind::kEpisodes;

    explicit EpisodeProfile(const EngineValueMap& record);
    void setLocalizedText(const EngineValueMap& localized) override;

    std::string description;
    std::string title;
};

struct SeasonEndingProfile : LocalizedProfile {
    static constexpr const char* kKind = ProfileKind::kSeasonEndings;

    explicit SeasonEndingProfile(const EngineValueMap& record);
    void setLocalizedText(const EngineValueMap& localized) override;

    /// The player leaves without a partner.
    bool single;
    /// The pages of the ending's story.
    std::vector<std::string> description;
};

struct SeasonProfile : LocalizedProfile {
    static constexpr const char* kKind = ProfileKind::kSeasons;

    explicit SeasonProfile(const EngineValueMap& record);

    /// 0 for a conversation that is not in the season.
    int getChapterIndex(int conversationId) const;
    /// True outside the chapter list, which a partly translated language shortens.
    bool isComingSoonChapter(int index) const;
    /// 0 and null outside the list.
    int getEpisodeId(int index) const;
    EpisodeProfile* getEpisodeProfile(int index) const;
    EpisodeProfile* getLastEpisodeProfile() const;
    /// Counted from 1. A conversation that is not in the season counts as the one after its last.
    int getEpisodeNumber(int conversationId) const;
    /// Adds what the season's menus show: the cast's default looks and the episodes' covers.
    void insertItemsToDownload(std::set<int>& itemIds) const;

    void setLocalizedText(const EngineValueMap& localized) override;
    void setLocalizedTips(const EngineValueMap& localized);
    /// Cuts the chapter list down to those that the language has.
    void updateLocalizedChapters(const EngineValueMap& localized);

    int chapterNumber;
    int epilogueAfterChapterNumber;
    bool tipsLocalized = false;
    bool allChaptersLocalized = true;
    int seasonIndex;
    /// What the pot holds at the start.
    int prizeMoney;
    std::string description;
    std::string playerDescription;
    std::vector<int> cast;
    /// The chapters in reading order.
    std::vector<int> conversations;
    std::vector<int> episodes;
    std::vector<std::string> tips;
    /// How many chapters come before the first upcoming one; set by `GameProfile` after loading.
    int releasedChapterCount = -1;
};
