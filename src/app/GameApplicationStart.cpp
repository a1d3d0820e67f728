/*
 * Leads from the end of loading into play, and takes the game scene down again. startGame needs
 * the game state that createGameState makes: it applies the texts, shows the scene, hands out what
 * is pending, counts the session and then reports the start. popGameScene undoes the scene's part
 * and is shared by the reload, the termination and the destructor. The sound manager and the save
 * controller outlive the scene, so they are detached from it there.
 */
#include <cstdint>

#include "app/GameApplication.h"
#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/AppsFlyerController.h"
#include "backend/analytics/DeltaDNAController.h"
#include "backend/requests/OrbSocial.h"
#include "core/app/AppNotifications.h"
#include "core/device/IosFunctions.h"
#include "core/publisher/PalvexController.h"
#include "core/time/OrbTime.h"
#include "menus/intro/FTUEController.h"
#include "menus/popups/NotificationController.h"
#include "model/achievements/AchievementController.h"
#include "model/data/Parameters.h"
#include "model/data/ValueLists.h"
#include "model/host/ModelScreens.h"
#include "model/localization/LocalizationController.h"
#include "model/relationships/RelationshipController.h"
#include "model/rewards/PendingRewardController.h"
#include "model/save/SaveGameController.h"
#include "model/state/GameSettingsState.h"
#include "model/state/GameState.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Numbers.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/scene/EngineDirector.h"
#include "story/scene/GameScene.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kCrossFadeSeconds = 0.3f;

// Cuts off the fraction and does not round: 1.2345 seconds become 1234.
std::int64_t toMilliseconds(double seconds) {
    constexpr double kMillisecondsPerSecond = 1000;
    return static_cast<std::int64_t>(seconds * kMillisecondsPerSecond);
}

void startAttributionWhereWanted() {
    const EngineValueMap& settings = Parameters::getSection("appsFlyer");
    // The country has to match an entry exactly. An empty list counts 0 and so starts nothing,
    // whatever the enabled switch says.
    const bool isListed =
        std::ranges::count(stringsForKey(settings, "countries"), PalvexController::userCountryCode) > 0;
    if (isListed && boolForKey(settings, "enabled")) IosFunctions::startAppsFlyer();
}

// Reads a setting once: the value is emptied in the store, so the next start does not act on it
// again. An empty value is returned without a write.
std::string takeSetting(const char* key) {
    EngineSettingsStore& settings = EngineSettingsStore::get();
    std::string value = settings.getStringForKey(key);
    if (!value.empty()) settings.setStringForKey(key, "");
    return value;
}

}  // namespace

void GameApplication::startGame() {
    PalvexController::setupPushToken(NotificationController::getToken());
    localizationController->applyProfilesLocalization();
    localizationController->applyDownloadableUILocalization();

    // After a soft reload the scene is still there and is used again; it is made anew only after
    // popGameScene or at the first start.
    if (!gameScene) gameScene = GameScene::create();
    // If no scene can be made, the start ends before the session is counted or reported.
    if (!gameScene) return;
    gameScene->makeCurrent();

    soundManager->resumeAllSounds();
    deltaDNAController->restartDeltaDNA();
    // Looks at the count before it is raised: at 0 this is the first session and the count becomes
    // 1, so the next start passes false.
    refreshControllers(gameState->sessionNumAll < 1);
    ++gameState->sessionNumAll;
    EngineNotificationCenter::get().postNotification(kNotificationGameStarted);

    startAttributionWhereWanted();
    sendAnalyticsGameStartedEvent();
    checkOpenFromNotification();
    ftueController->checkFTUECompletion();
    if (areNotificationsEnabled()) {
        OrbSocial::get()->sendPushNotificationToken(
            EngineString::create(PalvexController::accessToken),
            EngineString::create(localizationController->getAppliedLanguageCode()));
    }
}

void GameApplication::refreshControllers(bool firstSession) {
    // Comes before the rewards and the achievements, so that these already run with the game scene
    // handed to the director.
    EngineDirector::get().pushScene(gameScene, kCrossFadeSeconds);
    if (firstSession) AnalyticsController::firstServerConection();
    gameState->pendingRewardController->rewardAllPendingRewards();
    gameState->relationshipController->onGameStarted();
    gameState->achievementController->loadAchievements();
}

void GameApplication::popGameScene() {
    if (!gameScene) return;

    // Without a scene, the loading goes on from the local save.
    keepPlayDuringReload();
    // gameScene is null from here on, so hasGameScene already says no to code called by the steps
    // below. The local reference keeps the scene alive until the method returns.
    // keepPlayDuringReload tests gameScene, so it cannot be moved below this line.
    const AutoManagedPtr<GameScene> leaving = std::exchange(gameScene, nullptr);
    leaving->resignCurrent();
    // Saving on a schedule belongs to play in the scene and must not go on without it.
    saveGameController->unscheduleSaving();
    EngineDirector::get().popToRootScene();
    EngineDirector::get().setNextScene();
    // The next game scene takes the sound over, even while something still holds this one.
    soundManager->removeFromParent();
    PalvexController::hideMenu();
}

void GameApplication::sendAnalyticsGameStartedEvent() {
    // Both times are cut to whole milliseconds before they are subtracted: a first connection at
    // 100.5 and a present time of 103.75 give 103750 - 100500 = 3250.
    const std::int64_t elapsed =
        toMilliseconds(OrbTime::currentTimeServer()) - toMilliseconds(firstConnectionTimestamp);
    const int loadingTime = truncateToInt(static_cast<double>(elapsed));
    const bool opensChapter = ModelScreens::get().getActiveSeasonId() > 0;
    const GameSettingsState& settings = *gameState->gameSettingsState;

    // The loading time goes into one of two places, and the other gets 0. With 3250 milliseconds
    // and no active season they are 3250 and 0; with an active season id of 4 they are 0 and 3250.
    AnalyticsController::gameStarted(false, areNotificationsEnabled(), opensChapter ? 0 : loadingTime,
                                     opensChapter ? loadingTime : 0, IosFunctions::getDeviceModel(),
                                     IosFunctions::getSystemVersion(), settings.musicVolume > 0,
                                     settings.soundEffectsVolume > 0);
    AppsFlyerController::logLogin();
    gameState->checkConsecutiveLoginDays();
}

void GameApplication::sendAnalyticsGameEndedEvent() {
    AnalyticsController::gameEnded();
}

// The activity leaves these three behind when a notification has opened the game.
void GameApplication::checkOpenFromNotification() {
    // The three settings are taken before any is judged, so none is left over for a later start,
    // even when there is no message and nothing is reported.
    const std::string id = takeSetting("pushId");
    const std::string message = takeSetting("pushMsg");
    std::string kind = takeSetting("pushType");
    // A kind that was stored wins. Without one, an id means "remote" and no id means "local".
    if (kind.empty()) kind = id.empty() ? "local" : "remote";
    if (!message.empty()) AnalyticsController::notificationClicked(message, kind, "");
}
