/*
 * Takes the launched game into the background and back, ends it and reloads it. On the way out
 * exitGame saves first and then stops the loading, the jobs and orbManager; on the way back
 * resumeForeground posts kNotificationGameResumed, from which the loading begins again. reloadGame
 * takes the game scene down before loading, while softReloadGame leaves it up and marks that with
 * isReloadingBehindScene. As long as that mark stands, keepPlayDuringReload can save what has been
 * played meanwhile, so it has to run before setGameStarted clears the mark.
 */
#include "app/GameApplication.h"
#include "app/LifecycleNotifications.h"
#include "app/loading/LoadingScene.h"
#include "app/loading/LoadingState.h"
#include "app/notifications/NotificationHandler.h"
#include "backend/client/OrbManager.h"
#include "backend/downloads/DownloaderController.h"
#include "core/alerts/Native.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/app/AppNotifications.h"
#include "core/app/BackgroundTaskController.h"
#include "core/device/UserLocale.h"
#include "core/threads/ThreadController.h"
#include "menus/hud/ChapterInView.h"
#include "menus/popups/NotificationController.h"
#include "model/save/SaveGameController.h"
#include "model/state/GameState.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/scene/EngineDirector.h"
#include "story/scene/GameScene.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr const char* kPreviousLanguageKey = "previousLanguageSetInGame";

void post(const char* name, EngineRef* object = nullptr) {
    EngineNotificationCenter::get().postNotification(name, object);
}

}  // namespace

void GameApplication::applicationDidEnterBackground() {
    if (!isLaunched()) return EngineDirector::get().stopAnimation();

    // While blockGLResume is set, the loading and the jobs are left alone and inBackground stays
    // false; just the sound and the animation stop. applicationWillEnterForeground clears the
    // block, so it holds for one trip to the background.
    if (!blockGLResume) {
        inBackground = true;
        exitGame();
    }
    soundManager->pauseAllSounds();
    // Stopped and never paused: while the director is paused, every file reads as empty.
    EngineDirector::get().stopAnimation();
    // The system may end a process in the background at once, also when a dialog kept the game from leaving.
    saveGameController->finishWriting();
}

void GameApplication::exitGame() {
    // The event and the save read the game state, which a save being loaded would change under them. The loaded
    // save's report is dropped with the other jobs below, and the loading begins again on the return.
    if (LoadingState* loading = loadingScene->getCurrentState()) loading->waitForGameState();
    sendAnalyticsGameEndedEvent();
    // Goes out before the save, so that what an observer changes in the game state in answer is
    // still written.
    post(kNotificationGameExit);
    if (gameScene) {
        if (ChapterInView::isOpen()) NotificationHandler::scheduleAllNotifications();
        saveGameController->save(SaveReason::kExitGame, false, true);
        keepPlayDuringReload();
    }
    stopLoading();
    orbManager->stop();
    setGameStarted(false);
    EngineTextureCache::get().removeUnusedTextures();
    EngineSettingsStore::get().setBoolForKey(GameScene::kResumeReadingKey, true);
}

// Clears the reload mark whichever value is given. Code that still needs the provisional save
// calls keepPlayDuringReload first, as exitGame and changeLanguageAndReloadGame do.
void GameApplication::setGameStarted(bool started) {
    gameStarted = started;
    isReloadingBehindScene = false;
}

void GameApplication::keepPlayDuringReload() {
    // Play that goes on after softReloadGame has saved is not in that save, and the state it lives
    // in is about to be replaced by the reload.
    if (gameScene && isReloadingBehindScene) saveGameController->saveProvisionally();
}

void GameApplication::stopLoading() {
    loadingScene->interruptOnExit();
    downloaderController->interruptOnExitGame();
    // Jobs that have not begun are dropped first, so the wait is only for work already running.
    // onLeaveGame comes last, when no worker is using the loading any more.
    threadController->clear();
    threadController->wait();
    nativeAlertHandler->cancelActiveAlert();
    loadingScene->onLeaveGame();
}

void GameApplication::applicationWillEnterForeground() {
    // Takes the flag, so one reported resume leads to one return. The first resume of a process
    // leaves it false and ends here; after a trip to the background it is true once, and a second
    // call without a new resume does nothing. Before the launch the flag is not touched, because
    // isLaunched is tested first.
    if (!isLaunched() || !onResumeCalled.exchange(false)) return;

    blockGLResume = false;
    resumeForeground();
}

void GameApplication::resumeForeground() {
    // Must be false before the notification below: a reloadGame that still finds it true returns
    // without loading.
    inBackground = false;
    backgroundTaskController->endAllTasks();
    EngineDirector::get().startAnimation();
    soundManager->resumeAllSounds();
    post(kNotificationGameResumed);
}

void GameApplication::applicationDidBecomeActive() {
    if (!isLaunched()) return;

    inBackground = false;
    soundManager->resumeAllSounds();
    post(kNotificationBecameActive);
}

void GameApplication::applicationWillResignActive() {
    if (!isLaunched()) return;

    soundManager->pauseAllSounds();
    post(kNotificationFocusLost);
}

void GameApplication::applicationWillTerminate() {
    if (!isLaunched()) return;

    inBackground = true;
    // Needs both the scene and the game state, which are given up further down.
    pauseOpenStory();
    stopLoading();
    soundManager->endAudioEngine();
    popGameScene();
    EngineDirector::get().end();
    // Gives the director one more turn by hand, so that it can act on end before the game state
    // goes.
    EngineDirector::get().mainLoop();
    gameState.reset();
    post(kNotificationTerminating);
}

void GameApplication::pauseOpenStory() {
    if (gameScene && gameState && gameState->isReading) gameScene->pauseStory(true);
}

void GameApplication::applicationDidRegisterForRemoteNotificationsWithDeviceToken(const char* token) {
    // A null or empty token leaves the earlier one in force and tells nobody.
    if (!token || *token == '\0') return;

    NotificationController::setToken(token);
    post(kNotificationPushTokenReceived, EngineString::create(token));
}

void GameApplication::backgroundUpdate(float dt) {
    // Ticks come every hundredth of a second by their own reckoning, so none is queued while no
    // background task would use it.
    if (!isLaunched() || backgroundTaskController->getNumOfBgTasks() == 0) return;

    runOnGLThread([dt] { post(kNotificationBackgroundTick, EngineFloat::create(dt)); });
}

void GameApplication::reloadGame() {
    post(kNotificationGameReload);
    setGameStarted(false);
    orbManager->stop();
    // Unless the handler forgets its alert as well, every later one waits behind it unseen.
    nativeAlertHandler->cancelActiveAlert();
    Native::cancelAlert();
    EngineTextureCache::get().removeAllTextures();
    soundManager->stopBackgroundMusic();
    AtlasCache::clearCache();
    popGameScene();
    // In the background the game is only taken down. The loading starts on the return, through
    // kNotificationGameResumed.
    if (inBackground) return;

    // Drops what the old run has queued before the new loading adds jobs of its own.
    threadController->clear();
    loadingScene->runWithState(LoadingScene::State::InitialConfiguration);
}

void GameApplication::softReloadGame() {
    // A worker may still be decoding a save into the state.
    threadController->wait();
    saveGameController->save(SaveReason::kSoftReloadGame, false, true);
    // Set only if there is a scene to play on in. gameStarted is left as it is, and startGame
    // later finds the scene and keeps it.
    isReloadingBehindScene = hasGameScene();
    orbManager->stop();
    loadingScene->runWithState(LoadingScene::State::InitialConfiguration);
}

void GameApplication::changeLanguageAndReloadGame(const std::string& languageCode) {
    const std::string previous = getUserLanguageCode();
    if (languageCode.empty() || languageCode == previous) return;

    // Written into the state before the save, so that the save already carries the new language.
    if (gameState) gameState->languageCode = languageCode;
    saveGameController->save(SaveReason::kChangeLanguage);
    // Has to come before reloadGame, whose setGameStarted clears the mark this depends on; the
    // call inside popGameScene would then save nothing.
    keepPlayDuringReload();
    EngineSettingsStore::get().setStringForKey(kPreviousLanguageKey, previous);
    setUserLanguageCode(languageCode);
    reloadGame();
}
