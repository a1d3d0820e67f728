/*
 * Tracks how far the player is in a season's list of chapters, and keeps the state of each chapter
 * along with its checkpoint. The progress queries compare conversationIndex and
 * numberOfConversationsRead with the season's profile, and give zero or false where they need a
 * profile and there is none. A checkpoint is a copy of a chapter's state that carries a snapshot
 * of the season. Going back to it first undoes what the chapter has scored since, then puts a
 * fresh copy in the chapter's place.
 */
#include <algorithm>

#include "core/events/GameEvents.h"
#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/relationships/DateState.h"
#include "model/save/ChapterSaveState.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/SavedMaps.h"

namespace {

constexpr float kWholeSeasonPercent = 100;

bool hasRecord(int conversationId) {
    return GameProfile::find<ConversationProfile>(conversationId) != nullptr;
}

bool isUpcoming(int conversationId) {
    const auto* conversation = GameProfile::find<ConversationProfile>(conversationId);
    return conversation && conversation->isUpcoming();
}

bool hasUpcomingBonusConversation(int characterId) {
    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    return character && std::ranges::any_of(character->getAllBonusConversations(), isUpcoming);
}

template <class Key>
int scoredIn(const std::map<Key, int>& scores, const Key& key) {
    const auto found = scores.find(key);
    return found != scores.end() ? found->second : 0;
}

}  // namespace

const std::vector<int>& SeasonState::chapterIds() const {
    // The empty list is static because the method returns a reference, which must stay valid after
    // the call.
    static const std::vector<int> kNone;
    const SeasonProfile* profile = getProfile();
    return profile ? profile->conversations : kNone;
}

// Falls back to the first chapter when the index is out of range, or when a chapter on the way
// there has no record. With ids 11, 12, 13, 14 and index 2, the records of 12 and 13 are looked
// up; if either is missing the result is 11, not 13. The first chapter's own record is not
// checked.
int SeasonState::getConversationForIndex(int index) const {
    const std::vector<int>& ids = chapterIds();
    if (ids.empty()) return kNoConversation;
    if (index <= 0 || index >= std::ssize(ids)) return ids.front();
    return std::all_of(ids.begin() + 1, ids.begin() + index + 1, hasRecord) ? ids[index] : ids.front();
}

ConversationProfile* SeasonState::getConversationProfileAtIndex(int index) const {
    return GameProfile::find<ConversationProfile>(getConversationForIndex(index));
}

std::vector<int> SeasonState::getConversationsFromIndex(int index) const {
    const std::vector<int>& ids = chapterIds();
    // Clamping keeps the range valid: a negative index gives the whole list, and one at or past
    // the end gives an empty list.
    return {ids.begin() + std::clamp(index, 0, static_cast<int>(ids.size())), ids.end()};
}

// The counter can exceed the number of chapters in the profile, so it is capped here; without a
// profile it is given as it stands.
int SeasonState::conversationsRead() const {
    if (!getProfile()) return numberOfConversationsRead;
    return std::min(numberOfConversationsRead, static_cast<int>(chapterIds().size()));
}

float SeasonState::getPercentageRead() const {
    const SeasonProfile* profile = getProfile();
    // A chapter count of zero would divide by zero below. Otherwise 5 chapters read out of 20 give
    // 25, and the cap on the count keeps the result from passing 100.
    if (!profile || profile->chapterNumber <= 0) return 0;
    const auto read = static_cast<float>(std::min(numberOfConversationsRead, profile->chapterNumber));
    return read / static_cast<float>(profile->chapterNumber) * kWholeSeasonPercent;
}

bool SeasonState::isFinished() const {
    const SeasonProfile* profile = getProfile();
    return profile && numberOfConversationsRead >= profile->chapterNumber;
}

bool SeasonState::anyConversationsLeft() const {
    const SeasonProfile* profile = getProfile();
    return profile && numberOfConversationsRead >= 0 && numberOfConversationsRead < profile->chapterNumber;
}

bool SeasonState::isLastChapter() const {
    // std::ssize is signed, so an empty list compares with -1 instead of a huge unsigned number.
    return conversationIndex == std::ssize(chapterIds()) - 1;
}

bool SeasonState::isNextConversationAvailable() const {
    const SeasonProfile* profile = getProfile();
    return numberOfConversationsRead < (profile ? profile->releasedChapterCount : 0);
}

bool SeasonState::hasStoryComingSoonConversations() const {
    const SeasonProfile* profile = getProfile();
    return profile && profile->releasedChapterCount < profile->chapterNumber;
}

bool SeasonState::hasCharacterComingSoonConversations() const {
    const SeasonProfile* profile = getProfile();
    return profile && std::ranges::any_of(profile->cast, hasUpcomingBonusConversation);
}

bool SeasonState::isShowRecapEndChapterCondtionMet() const {
    const SeasonProfile* profile = getProfile();
    // Holds only while the count equals the epilogue's chapter number; reading one more chapter
    // ends it.
    return profile && numberOfConversationsRead == profile->epilogueAfterChapterNumber;
}

bool SeasonState::didFinishMainStoryOnCurrentPlaythrough() const {
    const SeasonProfile* profile = getProfile();
    return profile && conversationIndex >= profile->epilogueAfterChapterNumber;
}

int SeasonState::getEpisodesCount() const {
    const SeasonProfile* profile = getProfile();
    return profile ? static_cast<int>(profile->episodes.size()) : 0;
}

// Jumps to a chapter and treats the ones before it as read, so index 3 means that three are read.
// An index outside the list changes nothing. The episode follows by whole division: if an episode
// had 4 chapters, index 7 would lie in episode 1, counted from 0.
void SeasonState::setSeasonToConversationIndex(int index) {
    if (index < 0 || index >= std::ssize(chapterIds())) return;
    episodeIndex = index / kChaptersPerEpisode;
    conversationIndex = numberOfConversationsRead = index;
}

void SeasonState::advanceToNext(int /*conversationId*/) {
    ++conversationIndex;
    ++numberOfConversationsRead;
    // The episode moves on by one at most, and only once the chapters read fill the current one.
    // With 4 chapters to an episode, the count going from 3 to 4 takes episode 0 to 1.
    if (numberOfConversationsRead / kChaptersPerEpisode > episodeIndex) ++episodeIndex;
    resetCharactersChapterLook();
}

void SeasonState::addConversationState(ConversationState* state) {
    if (state) conversations[state->conversationId] = state;
}

void SeasonState::switchConversationState(const ConversationState* old, ConversationState* replacement) {
    // The replacement is stored under the id of the old state, not under its own.
    if (old && replacement) conversations[old->conversationId] = replacement;
}

ConversationState* SeasonState::getConversationState(int conversationId) const {
    return findIn(conversations, conversationId);
}

void SeasonState::addConversationCheckpoint(int conversationId) {
    ConversationState* chapter = getConversationState(conversationId);
    // The first checkpoint of a chapter stays; later calls do not overwrite it.
    if (!chapter || getConversationFromCheckpoint(conversationId)) return;
    // Copied along with the chapter, so that the checkpoint shares no cast object with the season.
    chapter->seasonAtCheckpoint = ChapterSaveState::create(this);
    addIfAbsent(conversationsWithCheckpoint, conversationId, ConversationState::copyConversation(chapter));
    // The snapshot was attached only to be copied. The live chapter lets go of it here, while the
    // checkpoint keeps its own.
    chapter->seasonAtCheckpoint.reset();
}

ConversationState* SeasonState::getConversationFromCheckpoint(int conversationId) const {
    return findIn(conversationsWithCheckpoint, conversationId);
}

// Works on a new copy, so the stored checkpoint stays unchanged and can be returned to again. The
// scores must be taken back before addConversationState replaces the chapter being left, since
// they are worked out from its totals.
void SeasonState::returnToCheckpoint(int conversationId) {
    ConversationState* copy = ConversationState::copyConversation(getConversationFromCheckpoint(conversationId));
    if (!copy) return;
    if (const ConversationState* left = getConversationState(conversationId)) takeBackScoresSince(*copy, *left);
    if (const ChapterSaveState* then = copy->seasonAtCheckpoint.get()) putBackRunningEvents(*then);
    copy->seasonAtCheckpoint.reset();
    addConversationState(copy);
}

// Undoes only what was scored after the checkpoint, so points from elsewhere survive. If the
// chapter had given a character 3 points at the checkpoint and 8 now, 5 are taken off: a total of
// 12 becomes 7. An entry that the checkpoint lacks counts as 0 there.
void SeasonState::takeBackScoresSince(const ConversationState& checkpoint, const ConversationState& left) {
    for (const auto& [characterId, points] : left.scoredRelationshipPoints) {
        CharacterState* character = getCharacterState(characterId);
        const int since = points - scoredIn(checkpoint.scoredRelationshipPoints, characterId);
        if (character && since != 0) character->setRelationshipPoints(character->relationshipPoints - since);
    }
    if (PlayerCastState* player = getPlayerCastState()) {
        for (const auto& [type, points] : left.scoredPersonalityPoints) {
            int& total = player->personalityPoints[type];
            // Personality totals stop at zero: taking back 6 from a total of 4 gives 0.
            total = std::max(0, total - (points - scoredIn(checkpoint.scoredPersonalityPoints, type)));
        }
    }
    prizeMoney = std::max(0, prizeMoney - (left.scoredPrizeMoney - checkpoint.scoredPrizeMoney));
}

// Restores just the ban timer and the player's date state from the snapshot; the rest of the
// season is left alone.
void SeasonState::putBackRunningEvents(const ChapterSaveState& then) {
    timeUntilSexBan = then.timeUntilSexBan;
    PlayerCastState* player = getPlayerCastState();
    const auto* playerThen = dynamic_cast<const PlayerCastState*>(findIn(then.cast, kPlayerId));
    if (player && playerThen) player->dateState = playerThen->dateState;
}

ConversationState* SeasonState::getConversationBeingRead() const {
    const GameState* game = GameState::get();
    // The game remembers one last chapter for all seasons, so it counts only during reading and
    // when it belongs to this season.
    if (!game || !game->isReading || game->lastStoryId != seasonId) return nullptr;
    return getConversationState(game->lastChapterId);
}
