/*
 * Holds the player's progress and answers questions about it for the current game. The constructor
 * takes the server's test assignment, stamps the install and makes the controllers; a save may
 * then be decoded over that. Lookups of seasons, casts and characters go through `getSeasonState`,
 * so what has no state gives null and not a new entry. Played days and hours use the server's
 * clock, while login runs use the local one and the timestamp of the last counted day.
 */
#include "model/state/GameState.h"

#include <algorithm>

#include "core/device/IosFunctions.h"
#include "core/time/Dates.h"
#include "core/time/OrbTime.h"
#include "core/time/TimeUnits.h"
#include "model/achievements/AchievementController.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/host/ModelAnalytics.h"
#include "model/host/ModelScreens.h"
#include "model/host/ModelServer.h"
#include "model/looks/PlayerLook.h"
#include "model/prompts/AppRater.h"
#include "model/prompts/TutorialController.h"
#include "model/records/SeasonProfile.h"
#include "model/relationships/RelationshipController.h"
#include "model/rewards/PendingRewardController.h"
#include "model/season/SeasonState.h"
#include "model/season/SeasonStatsController.h"
#include "model/state/GameSettingsState.h"
#include "model/state/SavedMaps.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Numbers.h"

namespace {

/// Runs of login days within these bounds are reported for attribution.
constexpr int kShortestReportedRun = 3;
constexpr int kLongestReportedRun = 7;

// The pointer to member picks the part to copy. The answer is written into the field, so later
// calls return it without asking the server; if the answer is empty too, the next call asks again.
const std::string& filledFromServer(std::string& field, std::string ABTestAssignment::*part) {
    if (field.empty()) field = ModelServer::get().getABTest().*part;
    return field;
}

}  // namespace

GameState::GameState() : gameSettingsState(makeManaged<GameSettingsState>()) {
    const ABTestAssignment test = ModelServer::get().getABTest();
    abTestName = test.name;
    abTestGroup = test.group;
    abTestId = test.id;
    stampFirstInstall();
    addControllers();
}

// The controllers' own destructors must not find a half-destroyed state.
GameState::~GameState() {
    resignCurrent();
}

void GameState::stampFirstInstall() {
    firstInstallVersion = IosFunctions::getBundleVersion();
    firstInstallTime = OrbTime::currentTimeServer();
}

// Of these, a decoded save brings back only `pendingRewardController` and `tutorialController`;
// the others stay as made here.
void GameState::addControllers() {
    achievementController = makeManaged<AchievementController>();
    contentController = ModelScreens::get().createContentController();
    inGameNotificationController = ModelScreens::get().createInGameNotificationController();
    pendingRewardController = makeManaged<PendingRewardController>();
    relationshipController = makeManaged<RelationshipController>();
    seasonStatsController = makeManaged<SeasonStatsController>();
    tutorialController = makeManaged<TutorialController>();
    appRater = makeManaged<AppRater>(Parameters::getSection(AppRater::kSettingsKey));
}

SeasonState* GameState::findSeason(int seasonId) {
    return get() ? get()->getSeasonState(seasonId) : nullptr;
}

void GameState::addSeasonState(int seasonId) {
    const auto* profile = GameProfile::find<SeasonProfile>(seasonId);
    // `getSeasonState` also gives null for an entry whose season was lost from the save, so such a
    // season is begun again here.
    if (profile && !getSeasonState(seasonId)) seasons[seasonId] = SeasonState::create(profile);
}

SeasonState* GameState::getSeasonState(int seasonId) const {
    return findIn(seasons, seasonId);
}

std::vector<SeasonState*> GameState::getSeasonStates() const {
    return presentIn(seasons);
}

SeasonState* GameState::getLastSeasonState() const {
    const std::vector<SeasonState*> states = getSeasonStates();
    // The highest id, not the season last played: with 1, 2 and a null 5 this is 2.
    return states.empty() ? nullptr : states.back();
}

CastState* GameState::getCastStateForSeason(int seasonId, int castId) const {
    const SeasonState* season = getSeasonState(seasonId);
    return season ? season->getCastState(castId) : nullptr;
}

CharacterState* GameState::getCharacterStateForSeason(int seasonId, int characterId) const {
    const SeasonState* season = getSeasonState(seasonId);
    return season ? season->getCharacterState(characterId) : nullptr;
}

PlayerLook* GameState::getBonusLookForCast(int conversationId, int castId) {
    return bonusLooks[conversationId][castId];
}

void GameState::setBonusLookForCast(int conversationId, int castId, const PlayerLook* look) {
    bonusLooks[conversationId][castId] = look ? look->copy() : nullptr;
}

int GameState::getDaysPlayed() const {
    // Only full days count: 36 hours after the install give 1.
    return truncateToInt((OrbTime::currentTimeServer() - firstInstallTime) / kSecondsPerDay);
}

int GameState::getHoursPlayed() const {
    return truncateToInt((OrbTime::currentTimeServer() - firstInstallTime) / kSecondsPerHour);
}

void GameState::checkConsecutiveLoginDays() {
    const double now = OrbTime::currentTimeLocal();
    // A second start on the same day changes neither the count nor the timestamp.
    if (!checkIfDifferentDay(consecutiveLoginTimestamp, now)) return;

    // This must read the old timestamp before the next line replaces it. With a count of 2, a
    // start on the following day gives 3, and one after a missed day gives 1.
    consecutiveLoginDays = checkIfNextDay(consecutiveLoginTimestamp, now) ? consecutiveLoginDays + 1 : 1;
    consecutiveLoginTimestamp = now;
    // Both bounds are included, so a run of 7 is reported and one of 8 is not.
    if (consecutiveLoginDays >= kShortestReportedRun && consecutiveLoginDays <= kLongestReportedRun) {
        ModelAnalytics::get().logRegular(consecutiveLoginDays);
    }
}

const std::string& GameState::getABTestName() {
    return filledFromServer(abTestName, &ABTestAssignment::name);
}
const std::string& GameState::getABTestGroup() {
    return filledFromServer(abTestGroup, &ABTestAssignment::group);
}
const std::string& GameState::getABTestId() {
    return filledFromServer(abTestId, &ABTestAssignment::id);
}

// Unlike the getters, this also replaces a field that is already filled.
void GameState::checkABTestParameter(std::string& field, ABTestParameter which) {
    const ABTestAssignment test = ModelServer::get().getABTest();
    if (!test.isActive) {
        field.clear();
    } else if (which == ABTestParameter::Id) {
        field = test.id;
    } else {
        field = which == ABTestParameter::Name ? test.name : test.group;
    }
}

void GameState::setIsMainMenuActivated(bool activated) {
    isMainMenuActivated = activated;
    // The flag is set first, so that an observer which reads it finds it already true.
    if (activated) EngineNotificationCenter::get().postNotification(kNotificationMainMenuActivated);
}

void GameState::addChaptersToNotifyUser(int seasonId, int chapterIndex) {
    // `try_emplace` inserts only when the season has no entry, and gives the entry in both cases.
    // With 4 stored, chapter 2 leaves 4 and chapter 6 makes it 6.
    int& stored = notificationStoryChapterIndexes.try_emplace(seasonId, chapterIndex).first->second;
    stored = std::max(stored, chapterIndex);
}

int GameState::getCurrentChapterToNotify(int seasonId) const {
    const auto found = notificationStoryChapterIndexes.find(seasonId);
    return found == notificationStoryChapterIndexes.end() ? kNoChapterToNotify : found->second;
}
