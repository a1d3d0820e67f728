#include <algorithm>

#include "core/events/GameEvents.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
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

}  // namespace

const std::vector<int>& SeasonState::chapterIds() const {
    static const std::vector<int> kNone;
    const SeasonProfile* profile = getProfile();
    return profile ? profile->conversations : kNone;
}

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
    return {ids.begin() + std::clamp(index, 0, static_cast<int>(ids.size())), ids.end()};
}

int SeasonState::conversationsRead() const {
    if (!getProfile()) return numberOfConversationsRead;
    return std::min(numberOfConversationsRead, static_cast<int>(chapterIds().size()));
}

float SeasonState::getPercentageRead() const {
    const SeasonProfile* profile = getProfile();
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

void SeasonState::setSeasonToConversationIndex(int index) {
    if (index < 0 || index >= std::ssize(chapterIds())) return;
    episodeIndex = index / kChaptersPerEpisode;
    conversationIndex = numberOfConversationsRead = index;
}

void SeasonState::advanceToNext(int /*conversationId*/) {
    ++conversationIndex;
    ++numberOfConversationsRead;
    if (numberOfConversationsRead / kChaptersPerEpisode > episodeIndex) ++episodeIndex;
    resetCharactersChapterLook();
}

void SeasonState::addConversationState(ConversationState* state) {
    if (state) conversations[state->conversationId] = state;
}

void SeasonState::switchConversationState(const ConversationState* old, ConversationState* replacement) {
    if (old && replacement) conversations[old->conversationId] = replacement;
}

ConversationState* SeasonState::getConversationState(int conversationId) const {
    return findIn(conversations, conversationId);
}

void SeasonState::addConversationCheckpoint(int conversationId) {
    if (getConversationFromCheckpoint(conversationId)) return;
    addIfAbsent(conversationsWithCheckpoint, conversationId,
                ConversationState::copyConversation(getConversationState(conversationId)));
}

ConversationState* SeasonState::getConversationFromCheckpoint(int conversationId) const {
    return findIn(conversationsWithCheckpoint, conversationId);
}
