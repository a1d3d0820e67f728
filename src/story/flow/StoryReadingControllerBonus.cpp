// Bonus conversations: extra scenes that belong to one character, and unlock as chapters are passed.

#include <algorithm>
#include <span>

#include "backend/analytics/AnalyticsController.h"
#include "backend/downloads/DownloadChapterController.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "story/flow/StoryReadingController.h"

namespace {

std::span<const int> chaptersThatUnlock(int conversationId, const CharacterProfile* character) {
    if (!character) return {};
    const auto found = character->bonusRequirements.find(conversationId);
    if (found == character->bonusRequirements.end()) return {};
    return found->second;
}

std::vector<int> newBonusConversationsOf(int characterId) {
    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    if (!character) return {};

    std::vector<int> conversations = character->getAllBonusConversations();
    std::erase_if(conversations, [character](int id) {
        return std::ranges::count(GameState::get()->bonusConversationsSeen, id) > 0 ||
               !StoryReadingController::isBonusConversationUnlocked(id, character);
    });
    return conversations;
}

}  // namespace

CharacterProfile* StoryReadingController::getCharacterForBonusConversation(int conversation) {
    for (CharacterProfile* character : GameProfile::all<CharacterProfile>()) {
        if (character->bonusRequirements.contains(conversation)) return character;
    }
    return nullptr;
}

bool StoryReadingController::isBonusConversation(int conversation) const {
    return getCharacterForBonusConversation(conversation == kNone ? conversationId : conversation) != nullptr;
}

std::optional<int> StoryReadingController::getActiveBonusConversationId() {
    return active && isBonusConversation() ? std::optional(conversationId) : std::nullopt;
}

bool StoryReadingController::isBonusConversationUnlocked(int conversation, const CharacterProfile* character) {
    if (!character) character = getCharacterForBonusConversation(conversation);
    return std::ranges::any_of(chaptersThatUnlock(conversation, character),
                               [](int chapter) { return GameState::get()->isConversationPassed(chapter); });
}

int StoryReadingController::getBlockingConversationId(int conversation, int characterId) {
    const auto chapters = chaptersThatUnlock(conversation, GameProfile::find<CharacterProfile>(characterId));
    return chapters.empty() ? 0 : chapters.front();
}

bool StoryReadingController::isNewBonusConversationAvailable(int characterId) {
    return !newBonusConversationsOf(characterId).empty();
}

void StoryReadingController::markAvailableBonusConversationsAsSeen(int characterId) {
    for (const int id : newBonusConversationsOf(characterId)) GameState::get()->bonusConversationsSeen.push_back(id);
}

void StoryReadingController::setupBonusReading(int season, int conversation) {
    interruptOpenChapter();
    seasonId = season;
    conversationId = conversation;
    if (!checkChapterExists()) return;

    EngineNotificationCenter::get().addObserver(this, &StoryReadingController::setupBonusReadingOnInstructionReady,
                                                kNotificationNewInstructionDownloaded);
    startReading(season, conversation, chapterIndex);
}

void StoryReadingController::setupBonusReadingOnInstructionReady() {
    if (!getActiveConversationState() && GameState::get()->isConversationPassed(conversationId)) {
        AnalyticsController::bonusSceneRestarted();
    } else {
        AnalyticsController::bonusSceneStarted();
    }
}
