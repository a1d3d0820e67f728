/*
 * Finds an episode's first chapter in the season's flat list of conversations and, while it is
 * upcoming, supplies the release date to write into a text.
 */
#include "menus/seasons/EpisodeRelease.h"

#include "core/time/Dates.h"
#include "model/data/GameProfile.h"
#include "model/localization/LocalizationController.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"

const ConversationProfile* getComingSoonData(const SeasonProfile& season, int episodeIndex) {
    // Episodes take equal runs of the list. With 5 chapters each, episode index 2 would start at
    // entry 10; a list of 10 entries or fewer has no such chapter, and the result is null.
    const int firstChapter = episodeIndex * kChaptersPerEpisode;
    if (firstChapter >= std::ssize(season.conversations)) return nullptr;

    const auto* chapter = GameProfile::find<ConversationProfile>(season.conversations[firstChapter]);
    return chapter && chapter->isUpcoming() ? chapter : nullptr;
}

std::string withReleaseDate(std::string text, const ConversationProfile& announced) {
    const LanguageProfile* language = LocalizationController::get()->getLanguageProfile();
    setLocalizedDate(text, announced.upcomingTimestamp, announced.upcomingMonthYearFormat,
                     language ? language->localeIdentifierAndroid : "");
    return text;
}

std::string smallCoverOfEpisode(int episodeId) {
    return std::to_string(episodeId) + "_cover_small.png";
}
