/*
 * Takes a season back to its start or to the start of a later chapter. Both ways fetch a snapshot
 * of the progress and hand it to resetSeasonWithChapterSaveState, which deletes the saves of the
 * undone chapters, overwrites the SeasonProgress part of the season, and then clears what no
 * longer applies. A full restart also forgets the player, the bonus chapters and the collected
 * looks, while a restart from a chapter keeps bonus conversations.
 */
#include "core/events/GameEvents.h"
#include "model/cast/CastState.h"
#include "model/host/ModelAnalytics.h"
#include "model/host/ModelScreens.h"
#include "model/records/SeasonProfile.h"
#include "model/save/ChapterSaveState.h"
#include "model/save/SaveGameController.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

constexpr int kNoTarget = 0;

void addChapterParameters(EngineValueMap& map, const std::string& prefix, const SeasonState& season, int index) {
    const auto [episode, chapter] = getRelativeEpisodeChapterFormat(index);
    const SeasonProfile* profile = season.getProfile();
    map[prefix + "EpisodeNum"] = episode;
    // The episode number counts from 1 and the profile's index from 0, hence the subtraction.
    map[prefix + "EpisodeIdentifier"] = profile ? profile->getEpisodeId(episode - 1) : 0;
    map[prefix + "ChapterNum"] = chapter;
    map[prefix + "ChapterIdentifier"] = season.getConversationForIndex(index);
}

}  // namespace

ChapterSaveState* SeasonState::generateChapterSaveState() const {
    return ChapterSaveState::create(this);
}

void SeasonState::addResetSeasonParametersToMap(EngineValueMap& map, int index, int target) const {
    addChapterParameters(map, "", *this, index);
    // Index 0 can stand for no target because a restart from the first chapter goes through
    // resetSeason, so real targets start at 1.
    if (target > kNoTarget) addChapterParameters(map, "Target", *this, target);
}

void SeasonState::resetSeason() {
    const SeasonProfile* profile = getProfile();
    if (!profile) return;
    EngineValueMap parameters;
    // Collected before the reset, which overwrites conversationIndex; afterwards the chapter that
    // the player left would be lost.
    addResetSeasonParametersToMap(parameters, conversationIndex, kNoTarget);

    resetSeasonWithChapterSaveState(ChapterSaveState::createFullResetState(profile->prizeMoney), chapterIds(), true);
    EngineNotificationCenter::get().postNotification(kNotificationStoryReseted, JsonNumber::create(seasonId));
    ModelAnalytics::get().seasonRestarted(parameters);
}

void SeasonState::resetSeasonFromChapter(int chapterNumber) {
    // The first chapter has no chapter before it, whose save would hold its start: that start is the season's own.
    // (Asking for the save at index -1 would give the first chapter's, which starts the second.)
    if (chapterNumber <= 1) return resetSeason();

    // Chapter numbers count from 1 and indexes from 0. For chapter 4 the target is index 3: the
    // save of the chapter at index 2 is loaded, and the chapters from index 3 on are undone.
    const int target = chapterNumber - 1;
    EngineValueMap parameters;
    addResetSeasonParametersToMap(parameters, conversationIndex, target);

    const int chapterBefore = getConversationForIndex(target - 1);
    resetSeasonWithChapterSaveState(SaveGameController::loadLocalChapterSaveState(seasonId, chapterBefore),
                                    getConversationsFromIndex(target), false);
    ModelAnalytics::get().chapterRestarted(parameters);
}

void SeasonState::resetSeasonWithChapterSaveState(const ChapterSaveState* snapshot, const std::vector<int>& undoneIds,
                                                  bool full) {
    // Without a snapshot nothing is touched, neither the saves nor the progress.
    if (!snapshot) return;
    if (auto* saves = SaveGameController::get()) saves->deleteChapterSaves(seasonId, undoneIds);
    removeChaptersSavedThisSession(undoneIds);

    // The snapshot is const, so the cast is swapped in on a copy. The cast to SeasonProgress below
    // limits the assignment to that base part; members declared in SeasonState itself keep their
    // values until the next step.
    SeasonProgress restored = *snapshot;
    // A replay keeps the members of the cast, and resets each of them.
    if (full) restored.cast = cast;
    static_cast<SeasonProgress&>(*this) = std::move(restored);

    // The order matters on a full restart: forgetPlaythrough takes the player out of the cast
    // first, so cleanUpCast resets only the remaining members.
    full ? forgetPlaythrough() : forgetMainStoryChapters();
    cleanUpCast(full);
}

void SeasonState::forgetPlaythrough() {
    conversations.clear();
    conversationsWithCheckpoint.clear();
    addPrizeMoneyNote();
    if (GameState* game = GameState::get()) game->bonusLooks.clear();
    collectedLooks.clear();
    newItems.clear();
    // Done here because the player is erased next, and cleanUpCast goes through the cast and would
    // no longer reach this picture.
    ModelScreens::get().removeProfilePicture(kPlayerId, seasonId);
    cast.erase(kPlayerId);
}

void SeasonState::forgetMainStoryChapters() {
    // An entry with a null state counts as no bonus and is dropped too.
    const auto isNoBonus = [](const auto& entry) { return !entry.second || !entry.second->isBonus; };
    std::erase_if(conversations, isNoBonus);
    std::erase_if(conversationsWithCheckpoint, isNoBonus);
}

void SeasonState::cleanUpCast(bool resetStates) {
    for (CastState* member : getCastStates()) {
        if (resetStates) member->resetState();
        // Pictures go in both kinds of restart, since the restored progress may bring other looks.
        ModelScreens::get().removeProfilePicture(member->getCharacterId(), seasonId);
    }
}

void SeasonState::removeChaptersSavedThisSession(const std::vector<int>& conversationIds) {
    for (const int id : conversationIds) chaptersSavedThisSession.erase(id);
}
