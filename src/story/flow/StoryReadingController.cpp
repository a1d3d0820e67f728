/*
 * Chooses the chapter to read, opens its loading screen and answers lookups about the chapter that
 * is open. The setup methods first interrupt what is open, then store the season, conversation and
 * index, and startReading puts the loading screen into the HUD. While that screen downloads, the
 * notification about new instructions creates the chapter's saved state; the screen itself later
 * asks this controller to resume the story. The active flag decides whether the normal lookups
 * answer, while those ending in ForDebug use the stored ids regardless.
 */
#include "story/flow/StoryReadingController.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/AppsFlyerController.h"
#include "backend/downloads/DownloadChapterController.h"
#include "core/alerts/Native.h"
#include "core/alerts/NativeAlert.h"
#include "core/events/GameEvents.h"
#include "menus/hud/HudLayer.h"
#include "model/data/GameProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "model/state/StateNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryLoadingMenu.h"
#include "story/scene/GameScene.h"
#include "ui/sound/SoundNotifications.h"

StoryReadingController* StoryReadingController::get() {
    // Without a game scene there is no controller, so callers have to expect null.
    const GameScene* scene = GameScene::get();
    return scene ? scene->getReadingController() : nullptr;
}

bool StoryReadingController::init() {
    if (!EngineNode::init()) return false;

    StageHost::install(this);
    AnalyticsHost::install(this);
    EngineNotificationCenter::get().addObserver(this, &StoryReadingController::onReturnFromChapter,
                                                kNotificationShowMainMenu);
    return true;
}

void StoryReadingController::cleanup() {
    // The stored ids stay, but with the flag off the normal lookups give null from here on.
    active = false;
    EngineNotificationCenter::get().removeAllObservers(this);
    EngineNode::cleanup();
}

// Lookups

SeasonState* StoryReadingController::getActiveSeasonState() const {
    return active ? getActiveSeasonStateForDebug() : nullptr;
}

SeasonProfile* StoryReadingController::getActiveSeasonProfile() const {
    return active ? GameProfile::find<SeasonProfile>(seasonId) : nullptr;
}

ConversationState* StoryReadingController::getActiveConversationState() const {
    return active ? getActiveConversationStateForDebug() : nullptr;
}

ConversationProfile* StoryReadingController::getActiveConversationProfile() const {
    return active ? GameProfile::find<ConversationProfile>(conversationId) : nullptr;
}

StoryEngine* StoryReadingController::getEngine() const {
    return active ? getEngineForDebug() : nullptr;
}

SeasonState* StoryReadingController::getActiveSeasonStateForDebug() const {
    return GameState::findSeason(seasonId);
}

ConversationState* StoryReadingController::getActiveConversationStateForDebug() const {
    const SeasonState* season = GameState::findSeason(seasonId);
    return season ? season->getConversationState(conversationId) : nullptr;
}

StoryEngine* StoryReadingController::getEngineForDebug() const {
    const ConversationState* state = getActiveConversationStateForDebug();
    return state ? state->getEngine() : nullptr;
}

CharacterGender StoryReadingController::getActiveStoryPlayerGender() const {
    const SeasonState* season = GameState::findSeason(seasonId);
    // Does not depend on the active flag. Female is the answer when the season has no state.
    return season ? season->getGenderForCast(kPlayerId) : CharacterGender::Female;
}

int StoryReadingController::firstUnreadChapterIndex() const {
    const auto* profile = GameProfile::find<SeasonProfile>(seasonId);
    const SeasonState* season = GameState::findSeason(seasonId);
    // With a chapterNumber of 10 and 3 conversations read this gives index 3, the fourth chapter.
    // With all 10 read it stays at 9, so the index does not run past the last chapter.
    return profile && season ? std::min(profile->chapterNumber - 1, season->conversationsRead()) : 0;
}

bool StoryReadingController::canHeadshotsBeVisible() {
    const StoryEngine* engine = getEngine();
    // Only a conversation menu that exists can hide them; without an engine or a menu the answer
    // is yes.
    return !engine || !engine->getMenu() || engine->getMenu()->canHeadshotsBeVisible();
}

std::optional<AnalyticsHost::Chapter> StoryReadingController::getChapterBeingRead() {
    return active ? std::optional(Chapter{seasonId, conversationId}) : std::nullopt;
}

ConversationState* StoryReadingController::getConversationState(const ConversationProfile* profile,
                                                                bool fromCheckpoint) {
    return profile ? openConversation(profile->profileId, fromCheckpoint) : nullptr;
}

// Makes the conversation the current one and returns its state, creating one only if the season
// has none, so a second call keeps the saved progress. It gives null and changes nothing while no
// chapter is active or the season has no state.
ConversationState* StoryReadingController::openConversation(int conversation, bool fromCheckpoint) {
    SeasonState* season = getActiveSeasonState();
    if (!season) return nullptr;

    // Set before isBonusConversation() below, which is not told which chapter is meant.
    conversationId = conversation;
    if (fromCheckpoint) season->returnToCheckpoint(conversation);
    if (!season->getConversationState(conversation)) {
        ConversationState* fresh = ConversationState::create(conversation);
        fresh->isBonus = isBonusConversation();
        season->addConversationState(fresh);
    }
    return season->getConversationState(conversation);
}

// Opening a chapter

void StoryReadingController::setupStoryReading(int season) {
    // Must run before the ids change, because it finds the engine to stop through the old season
    // and conversation.
    interruptOpenChapter();
    seasonId = season;

    int index = 0;
    if (const SeasonState* state = GameState::findSeason(season)) {
        // A season with no current chapter opens at its first unread one. A season without any
        // state opens at index 0, with the first conversation of its profile.
        index = state->conversationIndex != kNone ? state->conversationIndex : firstUnreadChapterIndex();
        conversationId = state->getConversationForIndex(index);
    } else {
        const auto* profile = GameProfile::find<SeasonProfile>(season);
        conversationId = profile && !profile->conversations.empty() ? profile->conversations.front() : kNone;
    }
    // On failure the alert is already on its way, and neither the observer nor a loading screen is
    // set up.
    if (!checkChapterExists()) return;

    chapterIndex = index;
    // Added before startReading, since the loading screen may finish its whole work inside that
    // call and the notification would be missed. The interruption above removed any earlier
    // registration, so it is not there twice.
    EngineNotificationCenter::get().addObserver(this, &StoryReadingController::setupStoryReadingOnInstructionReady,
                                                kNotificationNewInstructionDownloaded);
    startReading(season, conversationId, index);
}

void StoryReadingController::setupStoryReadingFrameDelayed(int season) {
    // The setup runs when the action is stepped, not inside the caller.
    runAction(CallLambda::create([this, season] { setupStoryReading(season); }));
}

void StoryReadingController::continueReadingLastReadSeason() {
    const GameState& game = *GameState::get();
    if (!game.getSeasonState(game.lastStoryId)) return;

    // A bonus scene has to be opened by its own id, because setupStoryReading picks the chapter
    // from the season's index and would ignore lastChapterId.
    if (isBonusConversation(game.lastChapterId)) {
        setupBonusReading(game.lastStoryId, game.lastChapterId);
    } else {
        setupStoryReading(game.lastStoryId);
    }
}

bool StoryReadingController::setSeasonToConversationIndexAndRead(int season, int index) {
    const auto* profile = GameProfile::find<SeasonProfile>(season);
    SeasonState* state = GameState::findSeason(season);
    // The index must lie within the profile's conversations; otherwise nothing is changed and the
    // caller gets false.
    if (!profile || !state || index < 0 || index >= std::ssize(profile->conversations)) return false;

    // Chapters that are jumped over count as read. Going from index 2 to 5 marks 2, 3 and 4 and
    // adds three to the count; going back, or to the same index, marks none. A negative current
    // index is taken as 0.
    for (int skipped = std::max(state->conversationIndex, 0); skipped < index; ++skipped) {
        GameState::get()->setConversationPassed(profile->conversations[skipped]);
        GameState::get()->addChaptersRead(1);
    }
    state->setSeasonToConversationIndex(index);
    setupStoryReading(season);
    return true;
}

// After a return from the background, and from the debug menu, a chapter is opened while one is still on the stage.
void StoryReadingController::interruptOpenChapter() {
    stopObservingDownloads();
    refreshState();
    if (StoryEngine* engine = getEngine()) engine->stop();
}

bool StoryReadingController::checkChapterExists() {
    // Checks the stored conversationId, so that has to be set first.
    if (GameProfile::find<ConversationProfile>(conversationId)) return true;
    showAlertWhenScreenFree(*this, *this, chapterUnavailableAlert());
    return false;
}

void StoryReadingController::alertViewClickedButtonAtIndex(int) {
    // The button of the unavailable alert ends the same way as a return to the main menu.
    onReturnFromChapter();
}

void StoryReadingController::startReading(int season, int conversation, int index) {
    skipping = false;
    StoryLoadingMenu* loadingScreen = StoryLoadingMenu::create(season, conversation, index);
    // Set before the screen starts, because openConversation needs it when the instructions
    // arrive. If no screen could be made, the controller is inactive and stops listening for
    // downloads.
    active = loadingScreen != nullptr;
    if (!loadingScreen) return stopObservingDownloads();

    GameState& game = *GameState::get();
    // The notified chapter counts from 1 and the index from 0, so index 4 matches chapter 5.
    // Opening it makes its notification needless.
    if (game.getCurrentChapterToNotify(season) == index + 1) game.removeChapterFromNotificationList(season);

    HudLayer& hud = *HudLayer::get();
    // Takes out a loading screen that is still there, so that two do not lie in the node together.
    hud.getStoryNode()->removeAllChildren();
    EngineDictionary* details = EngineDictionary::create();
    details->setObject(season, kEventProfileIdKey);
    sendEventNotification(kNotificationStartReading, season, details, 1);

    hud.getStoryNode()->addChild(loadingScreen);
    hud.setupForReadingDisplay();
    // Stays last: with nothing to download, the chapter may begin and the screen close inside this
    // call.
    loadingScreen->start();
}

void StoryReadingController::setupStoryReadingOnInstructionReady() {
    // Opened without going back to a checkpoint, so an existing state is left as it is. The state
    // is made before the chapter's start is reported to analytics.
    openConversation(conversationId, false);
    AnalyticsController::chapterStarted();
    AppsFlyerController::logChapterStart(chapterIndex);
}

void StoryReadingController::removeOnInstructionReadyObservers() {
    EngineNotificationCenter::get().removeObserver(this, kNotificationNewInstructionDownloaded);
}

void StoryReadingController::stopObservingDownloads() {
    removeOnInstructionReadyObservers();
    EngineNotificationCenter::get().removeObserver(this, kNotificationChapterSaveRefreshUI);
}
