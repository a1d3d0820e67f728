/*
 * Builds seasons, episodes and endings from their records and answers questions about the order of
 * chapters. A season holds only ids: positions come from searching `conversations`, and episode
 * records are looked up through `GameProfile` at each call. Localization can shorten the chapter
 * list, so the answers about chapters depend on whether it has been applied.
 */
#include "model/records/SeasonProfile.h"

#include <algorithm>

#include "model/data/GameProfile.h"
#include "model/data/ValueLists.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"

namespace {

/// The list's length when the id is not in it.
int positionOf(int id, const std::vector<int>& ids) {
    // For ids {7, 8, 9}, 8 gives 1 and an unknown id gives 3, one past the last valid index.
    return static_cast<int>(std::ranges::find(ids, id) - ids.begin());
}

void setLocalizedTextsIfTheyExist(const EngineValueMap& localized, std::vector<std::string>& field,
                                  std::string_view key) {
    // A translated list replaces the whole field, even when it has fewer entries; nothing is
    // merged entry by entry.
    if (auto texts = stringsForKey(localized, key); !texts.empty()) field = std::move(texts);
}

}  // namespace

EpisodeProfile::EpisodeProfile(const EngineValueMap& record)
    : LocalizedProfile(record),
      description(stringForKey(record, "description")),
      title(stringForKey(record, "title")) {}

void EpisodeProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextIfItExists(localized, description, "description");
    setLocalizedTextIfItExists(localized, title, "title");
}

SeasonEndingProfile::SeasonEndingProfile(const EngineValueMap& record)
    : LocalizedProfile(record),
      single(boolForKey(record, "single")),
      description(stringsForKey(record, "description")) {}

void SeasonEndingProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextsIfTheyExist(localized, description, "description");
}

SeasonProfile::SeasonProfile(const EngineValueMap& record)
    : LocalizedProfile(record),
      chapterNumber(intForKey(record, "chapterNumber")),
      epilogueAfterChapterNumber(intForKey(record, "epilogueAfterChapterNumber")),
      seasonIndex(intForKey(record, "seasonIndex")),
      prizeMoney(intForKey(record, "prizeMoney")),
      description(stringForKey(record, "description")),
      playerDescription(stringForKey(record, "playerDescription")),
      cast(intsForKey(record, "cast")),
      conversations(intsForKey(record, "conversations")),
      episodes(intsForKey(record, "episodes")),
      tips(stringsForKey(record, "tips")) {}

int SeasonProfile::getChapterIndex(int conversationId) const {
    // A missing id yields the list's length, which `isComingSoonChapter` recognises as outside.
    // The result 0 therefore also stands for the first chapter.
    const int index = positionOf(conversationId, conversations);
    return isComingSoonChapter(index) ? 0 : index;
}

bool SeasonProfile::isComingSoonChapter(int index) const {
    return index < 0 || index >= std::ssize(conversations);
}

int SeasonProfile::getEpisodeId(int index) const {
    return index >= 0 && index < std::ssize(episodes) ? episodes[index] : 0;
}

// Outside the list this looks up id 0, so the null result relies on no episode having that id.
EpisodeProfile* SeasonProfile::getEpisodeProfile(int index) const {
    return GameProfile::find<EpisodeProfile>(getEpisodeId(index));
}

EpisodeProfile* SeasonProfile::getLastEpisodeProfile() const {
    return episodes.empty() ? nullptr : GameProfile::find<EpisodeProfile>(episodes.back());
}

int SeasonProfile::getEpisodeNumber(int conversationId) const {
    // Integer division groups the positions: the first `kChaptersPerEpisode` chapters give 1, the
    // next group 2.
    return positionOf(conversationId, conversations) / kChaptersPerEpisode + 1;
}

void SeasonProfile::insertItemsToDownload(std::set<int>& itemIds) const {
    for (const int characterId : cast) {
        if (const auto* character = GameProfile::find<CharacterProfile>(characterId)) {
            // Asks for the looks in the cast's own body type only. A cast id without a record is
            // skipped.
            character->getLook()->insertAllItems(itemIds, false, kOwnBodyType);
        }
    }
    // An episode's id doubles as the download item of its cover.
    itemIds.insert(episodes.begin(), episodes.end());
    // Only the first episode's large cover is added; `front` needs the check for an empty list.
    if (!episodes.empty()) itemIds.insert(largeCoverIdOfEpisode(episodes.front()));
}

void SeasonProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTips(localized);
    setLocalizedIntIfItExists(localized, chapterNumber, "chapterNumber");
    setLocalizedTextIfItExists(localized, description, "description");
    setLocalizedTextIfItExists(localized, playerDescription, "playerDescription");
    updateLocalizedChapters(localized);
}

void SeasonProfile::setLocalizedTips(const EngineValueMap& localized) {
    setLocalizedTextsIfTheyExist(localized, tips, "tips");
    tipsLocalized = true;
}

void SeasonProfile::updateLocalizedChapters(const EngineValueMap& localized) {
    // With 12 chapters, a count of 5 keeps the first 5; `isComingSoonChapter(5)` is then true. The
    // dropped ids are gone from this record, so a longer list needs the record to be built again.
    const int count = intForKey(localized, "numberOfLocalizedChapters");
    if (count < 0) conversations.clear();
    // Zero leaves the list and the flag untouched, while a negative count has already emptied the
    // list.
    if (count <= 0) return;

    // The check keeps `resize` from growing the list, which would fill it with chapters of id 0.
    if (count < std::ssize(conversations)) conversations.resize(count);
    allChaptersLocalized = false;
}
