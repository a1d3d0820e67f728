// Puts a chapter on the stage, copies the stage back into the save, and restarts a chapter whose script has changed.

#include <cmath>
#include <limits>

#include "core/codec/JsonNumberFormat.h"
#include "menus/hud/HudLayer.h"
#include "model/achievements/AchievementController.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/save/SaveGameController.h"
#include "model/save/SaveReason.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Numbers.h"
#include "reading/screen/ConversationMenu.h"
#include "story/characters/Model.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

void markAsBeingRead(int seasonId, int conversationId) {
    GameState& game = *GameState::get();
    if (!game.getSeasonState(seasonId)) {
        game.addSeasonState(seasonId);
        if (SeasonState* begun = game.getSeasonState(seasonId)) {
            game.achievementController->loadAchievementsForSeason(begun);
        }
    }
    game.lastStoryId = seasonId;
    game.lastChapterId = conversationId;
    game.isReading = true;
    game.setIsMainMenuActivated(false);
}

void loadPlaceOf(ConversationState& state) {
    if (state.placeId < 0) {
        const ConversationProfile* profile = state.getProfile();
        state.placeId = profile ? profile->placeId : StoryReadingController::kPlaceWithoutRecord;
        state.placeOccasions.clear();
    }
    GameScene& scene = *GameScene::get();
    if (GameLayer* oldPlace = scene.getCurrentLayer()) oldPlace->setVisible(false);
    scene.loadPlace(state.placeId, state.placeOccasions, true, nullptr);
}

const StoryInstructionProfiles& scriptOf(const ConversationState& state) {
    static const StoryInstructionProfiles kNoScript;
    ConversationProfile* profile = state.getProfile();
    return profile ? profile->getInstructions() : kNoScript;
}

void restoreCamera(GameLayer& layer, const ConversationState& state, StoryEngine& engine) {
    const bool wasZoomed = engine.layerOldScale > 0;
    if (wasZoomed) {
        layer.setBaseScale(layer.getScale());
        engine.layerOldScale = layer.getScale();
        layer.setScale(state.layerScale);
    }
    // The save may come from a screen of another size. One whose scale it kept as this screen's, to the six decimals
    // that it keeps, is this screen's, and the stage comes back exactly where it was.
    const bool hasScale = std::abs(state.layerScale) > std::numeric_limits<float>::epsilon();
    const float scale = layer.getScale();
    const bool isSameScreen = static_cast<float>(parseDouble(formatJsonNumber(scale))) == state.layerScale;
    const float ratio = !hasScale ? 0 : isSameScreen ? 1 : scale / state.layerScale;
    layer.setPosition(
        layer.adjustPositionForLayer({state.layerPostition.x * ratio, state.layerPostition.y}, false, true));
    layer.setPositionBeforeZoom(engine.layerOldPostition);

    if (Model* player = layer.getPlayerModel()) {
        player->setPosition(state.playerPosition);
        player->setVisible(false);
    }
}

ChapterSaveComparison compareSavesOfChapterBefore(const SeasonState& season, int index) {
    return SaveGameController::compareServerTableAndLocalChapterState(season.seasonId,
                                                                      season.getConversationForIndex(index - 1));
}

bool isLocalSaveUsable(ChapterSaveComparison comparison) {
    return comparison == ChapterSaveComparison::Same || comparison == ChapterSaveComparison::LocalNewer;
}

bool isFirstChapter(const SeasonState& season, int conversationId) {
    const SeasonProfile* profile = season.getProfile();
    return profile && !profile->conversations.empty() && profile->conversations.front() == conversationId;
}

}  // namespace

void StoryReadingController::resumeStory(int season, int conversation) {
    stopObservingDownloads();
    active = true;
    seasonId = season;
    markAsBeingRead(season, conversation);

    const AutoManagedPtr<ConversationState> state = openConversation(conversation, true);
    if (!state) return leaveChapter();
    loadPlaceOf(*state);

    StoryEngine* engine = state->getEngine();
    if (!engine) return restartActiveConversation();
    if (!engine->setAndCheckInstructions(scriptOf(*state))) return;

    ConversationMenu* menu = engine->getMenu();
    menu->removeFromParent();
    HudLayer::get()->getStoryNode()->addChild(menu, ConversationMenu::kZOrder);
    menu->setVisible(true);
    resumeStoryEngine(state, engine);
    menu->onStartConversation();

    if (SaveGameController* saves = SaveGameController::get()) saves->save(SaveReason::kResumeStory);
    EngineNotificationCenter::get().postNotification(kNotificationStoryEnter);
    engine->start(getActiveSeasonStateForDebug()->notes);
}

void StoryReadingController::resumeStoryEngine(ConversationState* state, StoryEngine* engine) {
    if (!engine->currentlyPlaying.empty()) SoundManager::get()->playBackgroundMusic(engine->currentlyPlaying);
    if (GameLayer* layer = GameScene::get()->getCurrentLayer()) restoreCamera(*layer, *state, *engine);
    if (ConversationMenu* menu = engine->getMenu()) {
        menu->setEngine(engine);
        menu->resumeConversationMenu();
    }
}

void StoryReadingController::refreshState() {
    StoryEngine* engine = getEngine();
    ConversationMenu* menu = engine ? engine->getMenu() : nullptr;
    // While a chapter is still loading, whatever is on the stage belongs to the one before.
    if (!menu || !menu->getParent()) return;
    const GameLayer* layer = GameScene::get()->getCurrentLayer();
    if (!layer) return;

    if (engine->currentlyPlaying.empty()) engine->currentlyPlaying = SoundManager::get()->getCurrentBgMusic();
    ConversationState& state = *getActiveConversationState();
    state.placeId = layer->getPlaceId();
    state.placeOccasions = layer->getOccasions();
    state.layerPostition = layer->getPosition();
    state.layerScale = layer->getScale();
    if (const Model* player = layer->getPlayerModel()) state.playerPosition = player->getPosition();
    menu->saveMenu();
}

void StoryReadingController::restartActiveConversation() {
    stopObservingDownloads();
    GameScene::get()->pauseStory(true);
    SeasonState* season = getActiveSeasonState();
    if (!season) return;

    if (isBonusConversation()) return restart(false);
    if (isFirstChapter(*season, conversationId)) {
        season->resetSeason();
        return restart(false);
    }
    const bool canRewind = canResetSeasonFromChapterAndDownloadCheck(seasonId, season->conversationIndex);
    const bool awaitsServer = EngineNotificationCenter::get().hasObserver(this, kNotificationChapterSaveRefreshUI);
    if (!awaitsServer) restart(canRewind);
}

bool StoryReadingController::canResetSeasonFromChapterAndDownloadCheck(int season, int index) {
    SaveGameController* saves = SaveGameController::get();
    const SeasonState* state = GameState::findSeason(season);
    if (!saves || !state) return false;

    if (compareSavesOfChapterBefore(*state, index) == ChapterSaveComparison::ServerNewer) {
        if (!isDownloadingChapterState()) saves->requestChapterSave(state->getConversationForIndex(index - 1));
        if (isDownloadingChapterState()) {
            EngineNotificationCenter::get().addObserver(this, &StoryReadingController::onChapterSaveAnswered,
                                                        kNotificationChapterSaveRefreshUI);
        }
    }
    return isLocalSaveUsable(compareSavesOfChapterBefore(*state, index));
}

bool StoryReadingController::isDownloadingChapterState() const {
    const SaveGameController* saves = SaveGameController::get();
    return saves && saves->isWaitingForChapterSave();
}

// The server is not asked twice: if its save has not come, only this chapter starts over.
void StoryReadingController::onChapterSaveAnswered() {
    stopObservingDownloads();
    if (const SeasonState* season = getActiveSeasonState()) {
        restart(isLocalSaveUsable(compareSavesOfChapterBefore(*season, season->conversationIndex)));
    }
}

void StoryReadingController::restart(bool rewindSeason) {
    SeasonState& season = *getActiveSeasonState();
    if (rewindSeason) season.resetSeasonFromChapter(season.conversationIndex + 1);
    season.removeConversationStateForId(conversationId);
    season.removeConversationCheckpoint(conversationId);
    resumeStory(seasonId, conversationId);
}
