/*
 * Works out which ending the current playthrough has reached and keeps a record of each distinct
 * one. The ending's type comes from the text of a story note, and together with the love interest
 * it selects an ending profile. updateSeasonEndData turns that profile and the player's present
 * state into an entry in allSeasonEndData, and remembers the entry's position as the current
 * ending.
 */
#include <algorithm>

#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelScreens.h"
#include "model/localization/Translate.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"

namespace {

constexpr std::pair<const char*, SeasonEndingType> kEndingTexts[] = {
    {"win", SeasonEndingType::Win},
    {"lose", SeasonEndingType::Lose},
    {"single", SeasonEndingType::Single},
};

/// Characters whom saves of earlier versions still list in the cast.
constexpr int kRetiredCharacterIds[] = {5210, 5211, 5213};

SeasonEndData describeEnding(const SeasonState& season, const PlayerCastState& player,
                             const SeasonEndingProfile& ending) {
    SeasonEndData data;
    data.playerName = player.playerName;
    data.gender = player.getGender();
    data.pronounGender = player.pronounGender;
    // The record gets its own copy of the look, so that it does not share the player's look
    // object.
    if (const PlayerLook* look = player.getLook()) data.look = look->copy();
    // The money counts as a reward only for a win; any other ending records 0.
    data.moneyReward = season.getCurrentEndingType() == SeasonEndingType::Win ? season.prizeMoney : 0;
    data.loveInterestId = ending.single ? SeasonState::kNoLoveInterest : season.loveInterestId;
    data.endingProfileId = ending.profileId;
    return data;
}

/// An ending that was reached before is replaced. Gives its position.
int storeEnding(std::vector<SeasonEndData>& endings, SeasonEndData data) {
    // Love interest and ending profile together identify an ending, so the same profile reached
    // with two partners takes two entries.
    auto place = std::ranges::find_if(endings, [&](const SeasonEndData& other) {
        return other.loveInterestId == data.loveInterestId && other.endingProfileId == data.endingProfileId;
    });
    // Growing the vector can move its elements, so the iterator must be taken anew from emplace.
    if (place == endings.end()) place = endings.emplace(place);
    *place = std::move(data);
    return static_cast<int>(place - endings.begin());
}

}  // namespace

const SeasonEndData* SeasonState::getSeasonEnding(int index) const {
    return index >= 0 && index < std::ssize(allSeasonEndData) ? &allSeasonEndData[index] : nullptr;
}

int SeasonState::getMaxSeasonEndingsCount() const {
    const SeasonProfile* profile = getProfile();
    if (!profile) return 0;

    // Love interests can share endings, and a set counts each once: lists 1, 2 and 2, 3 give three
    // endings.
    std::set<int> endingIds;
    for (const int id : profile->cast) {
        const auto* character = GameProfile::find<CharacterProfile>(id);
        if (character && character->relationshipType == RelationshipType::LoveInterest) {
            endingIds.insert(character->seasonEndings.begin(), character->seasonEndings.end());
        }
    }
    return static_cast<int>(endingIds.size());
}

// Asks the story engine first, then the season's own notes. If neither knows the note, the
// placeholder itself comes back, brackets included, and getCurrentEndingType finds no match for
// it.
std::string SeasonState::currentEndingText() const {
    const std::string placeholder = std::string("[") + kSeasonEndingNote + ']';
    if (auto expanded = ModelScreens::get().expandNotes(placeholder)) return *expanded;
    const auto note = notes.find(kSeasonEndingNote);
    return note == notes.end() ? placeholder : note->second;
}

SeasonEndingType SeasonState::getCurrentEndingType() const {
    // The story engine gives a note translated, and the season's own notes give it as written.
    const std::string text = currentEndingText();
    for (const auto& [word, type] : kEndingTexts) {
        if (text == word || text == translate(word)) return type;
    }
    return SeasonEndingType::Unknown;
}

int SeasonState::getCurrentSeasonEndingId() const {
    const auto* partner = GameProfile::find<CharacterProfile>(loveInterestId);
    // The number behind the ending type serves as the index into the partner's endings, so
    // reordering SeasonEndingType would select other profiles.
    return partner ? partner->getSeasonEndingProfileIdForIndex(static_cast<int>(getCurrentEndingType())) : 0;
}

// Needs both a player and a love interest who is in the cast; otherwise nothing changes, not even
// showRecap. When both are there but no ending profile is found, the recap is still turned on and
// the current index stays as it was.
void SeasonState::updateSeasonEndData() {
    const PlayerCastState* player = getPlayerCastState();
    if (!player || !getCharacterState(loveInterestId)) return;

    if (const auto* ending = GameProfile::find<SeasonEndingProfile>(getCurrentSeasonEndingId())) {
        currentSeasonEndIndex = storeEnding(allSeasonEndData, describeEnding(*this, *player, *ending));
    }
    showRecap = true;
}

void SeasonState::versionMigrationFixes() {
    // Erased before the ending is filled in, so that no ending is recorded with one of these
    // characters as the partner: updateSeasonEndData looks the partner up in the cast.
    for (const int id : kRetiredCharacterIds) cast.erase(id);
    if (didFinishMainStoryOnCurrentPlaythrough() && currentSeasonEndIndex == kNoEnding) updateSeasonEndData();
}
