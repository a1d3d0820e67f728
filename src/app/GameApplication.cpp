/*
 * Builds the game at the launch and takes it apart at the end. applicationDidFinishLaunching loads
 * the settings, remembers the GL thread, prepares the director, makes the controllers and sets the
 * loading scene to its first state. Once the player is known, setSearchPaths must run before
 * createDirectories, which makes the folders that AppPaths gives for that player. threadController
 * doubles as the sign of a successful launch: isLaunched and the destructor both go by it.
 */
#include "app/GameApplication.h"

#include <cstdlib>

#include "app/Activity.h"
#include "app/GameReloadInstigator.h"
#include "app/Wiring.h"
#include "app/loading/LoadingScene.h"
#include "backend/abtests/ABTestController.h"
#include "backend/analytics/DeltaDNAController.h"
#include "backend/client/OrbManager.h"
#include "backend/downloads/DownloadChapterController.h"
#include "backend/downloads/DownloaderController.h"
#include "backend/downloads/DownloadsProfile.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/app/AppNotifications.h"
#include "core/app/AppPaths.h"
#include "core/app/AppSettings.h"
#include "core/app/BackgroundTaskController.h"
#include "core/device/IosFunctions.h"
#include "core/device/JavaClasses.h"
#include "core/identity/OrbDataManager.h"
#include "core/text/TextFilter.h"
#include "core/threads/ThreadController.h"
#include "core/time/OrbTime.h"
#include "menus/debug/DebugSettings.h"
#include "menus/intro/FTUEController.h"
#include "menus/popups/NotificationController.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/localization/LocalizationController.h"
#include "model/save/SaveGameController.h"
#include "model/state/GameState.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "platform/java/EngineJniBridge.h"
#include "platform/scene/EngineDirector.h"
#include "ui/layout/LuxDeviceInfo.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kFrameInterval = 1.0f / 60;

/// On a phone all of this ends with the process. On the desktop another launch may follow.
void forgetThisRun() {
    AtlasCache::clearCache();
    AppPaths::reset();
    OrbDataManager::reset();
    OrbTime::timeOffset = 0;
    Activity::reset();
}

}  // namespace

// Defined here and not in the header, where the types held by the unique_ptr members are only
// declared: destroying such a member needs the complete type.
GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
    // A launch that failed, or never came, has made no controllers, so there is nothing to take
    // apart.
    if (!threadController) return;

    // Also clears isReloadingBehindScene, so popGameScene makes no provisional save on this path.
    setGameStarted(false);
    // Waits for the workers before the scene and the state go, since a job that still runs may be
    // using them.
    stopLoading();
    popGameScene();
    // What waits in the pool may still reach for the controllers.
    AutoreleasePool::current().drain();
    // Released while this object is still current, so that code run by the state's end can still
    // find the application through get.
    gameState.reset();
    resignCurrent();
    forgetThisRun();
    // Cleared only while it is still this run's controller, so a delegate that somebody else has
    // set stays in place.
    if (EngineDirector::get().getThreadingDelegate() == threadController)
        EngineDirector::get().setThreadingDelegate(nullptr);
}

bool GameApplication::applicationDidFinishLaunching() {
    // Comes before anything is made: on failure launchProblem holds the reason, threadController
    // stays null and isLaunched stays false.
    if (!AppSettings::load(launchProblem)) return false;

    inBackground = false;
    // The thread that launches the game counts as the GL thread from here on, and isOnGLThread
    // compares against it.
    glThread = std::this_thread::get_id();
    // Made before the controllers and, being the first of the members declared, destroyed after
    // them.
    wiring = std::make_unique<Wiring>(*this);
    threadController = std::make_shared<ThreadController>();
    std::srand(static_cast<unsigned>(OrbTime::currentTimeLocal()));

    EngineDirector& director = EngineDirector::get();
    director.holdUntilFirstPicture();
    director.setThreadingDelegate(threadController);
    // A view that the host has set beforehand is kept.
    if (!director.getGLView()) director.setGLView(EngineGLView("Lanthe"));
    director.setContentScaleFactor(1);
    director.setAnimationInterval(kFrameInterval);

    setBaseSearchPaths();
    createControllers();
    // Comes after the controllers are made, because from here on get returns this object, and
    // calls from the activity's thread would otherwise meet null controllers.
    makeCurrent();

    // The first state asks for this too, but it never runs if the player leaves before the first frame.
    gameReloadInstigator->addPeristentReloadCondition(kNotificationGameResumed, false);
    loadingScene->runWithState(LoadingScene::State::InitialConfiguration);
    return true;
}

// Serves from the launch until setSearchPaths replaces the whole list with one that includes the
// player's folders.
void GameApplication::setBaseSearchPaths() {
    EngineFileUtils::get().setSearchPaths(
        {"menus-hd", "items-hd", "thumbs-hd", "common", "fonts", "Sounds", "Menu", "soundEffects"});
}

// Follows the order of the members in the class. They are destroyed in reverse, so a controller
// may rely on those made before it both here and in its destructor. Moving a line means moving the
// member as well.
void GameApplication::createControllers() {
    localizationController = std::make_unique<LocalizationController>();
    gameProfile = std::make_unique<GameProfile>();
    parameters = std::make_unique<Parameters>();
    saveGameController = makeManaged<SaveGameController>();
    abTestController = makeManaged<ABTestController>();
    downloadChapterController = makeManaged<DownloadChapterController>();
    backgroundTaskController = std::make_unique<BackgroundTaskController>();
    downloadsProfile = std::make_unique<DownloadsProfile>();
    downloaderController = std::make_unique<DownloaderController>();
    soundManager = SoundManager::create();
    orbManager = makeManaged<OrbManager>();
    gameReloadInstigator = makeManaged<GameReloadInstigator>();
    textFilter = std::make_unique<TextFilter>();
    deltaDNAController = makeManaged<DeltaDNAController>();
    nativeAlertHandler = makeManaged<NativeAlertHandler>();
    ftueController = std::make_unique<FTUEController>();

    loadingScene = LoadingScene::create();
    // This scene is the bottom of the director's stack: refreshControllers pushes the game scene
    // over it, and popGameScene comes back to it with popToRootScene.
    EngineDirector::get().runWithScene(loadingScene);
    EngineDirector::get().setNextScene();
}

bool GameApplication::setSearchPaths(const std::string& udid) {
    if (!AppPaths::setPlayer(udid)) return false;

    LuxDeviceInfo::setupExtensions("", "", "-iphone5", "-ipad", "-ipadhd");

    // What was downloaded comes before what was shipped.
    const AppPaths paths = AppPaths::get();
    std::vector<std::string> folders{paths.downloadsPath, paths.facebookPath, paths.profilesPath, paths.avatarsPath,
                                     paths.tmpProfilesPath};
    // The shipped folders are appended, so a file in downloadsPath is found before one of the same
    // name in menus-hd.
    folders.insert(folders.end(), {"shaders", "langugageFlags", "menus-hd", "places", "items-hd", "thumbs-hd", "common",
                                   "fonts", "loading-screen", "map-hd", "Sounds", "Menu", "Places", "animation",
                                   "android", "soundEffects", "chapters"});
    EngineFileUtils::get().setSearchPaths(folders);
    return true;
}

void GameApplication::createDirectories() {
    const AppPaths paths = AppPaths::get();
    for (const std::string& folder :
         {paths.rootPath, paths.facebookPath, paths.downloadsPath, paths.avatarsPath, paths.tmpDownloadsPath,
          paths.tmpFacebookPath, paths.orbPath, paths.tmpPath, paths.profilesPath, paths.tmpProfilesPath}) {
        IosFunctions::createDirectory(folder);
    }
    // Of the folders made above, rootPath, orbPath and profilesPath are left unmarked. The marked
    // ones hold downloads, pictures and temporary data.
    for (const std::string& folder : {paths.tmpDownloadsPath, paths.tmpFacebookPath, paths.facebookPath,
                                      paths.downloadsPath, paths.avatarsPath, paths.tmpPath, paths.tmpProfilesPath}) {
        IosFunctions::addSkipBackupAttributeToItem(folder);
    }
    SaveGameController::createSaveDirectories();
    // A game that was killed while it wrote leaves its temporary file behind, once for each time.
    removeAbandonedWrites(EngineFileUtils::get().getWritablePath());
    updateProfileAssetsIfNeeded(OrbDataManager::getUdid());
}

void GameApplication::updateProfileAssetsIfNeeded(const std::string& udid) {
    EngineJniBridge::call(JavaActivity::updateProfileAssetsIfNeeded, udid);
}

void GameApplication::createGameState() {
    // A further call replaces the earlier state and gives up this object's reference to it, so a
    // raw pointer to the old one must not be kept across a reload.
    gameState = makeManaged<GameState>();
}

bool GameApplication::areNotificationsEnabled() const {
    return NotificationController::areNotificationsEnabled();
}

std::string GameApplication::getPublisherLocale(const std::string& languageCode) const {
    const LanguageProfile* language = LocalizationController::getLanguageProfile(languageCode);
    // A language without a profile gives an empty string, not a default locale.
    return language ? language->localeIdentifierPalvex : std::string();
}
