#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "core/app/ApplicationShell.h"
#include "core/app/Current.h"
#include "platform/base/AutoManagedPtr.h"
#include "platform/scene/EngineApplication.h"

class ABTestController;
class BackgroundTaskController;
class DebugSettings;
class DeltaDNAController;
class DownloadChapterController;
class DownloaderController;
class DownloadsProfile;
class FTUEController;
class GameProfile;
class GameReloadInstigator;
class GameScene;
class GameState;
class LoadingScene;
class LocalizationController;
class NativeAlertHandler;
class OrbManager;
class Parameters;
class SaveGameController;
class SoundManager;
class TextFilter;
class ThreadController;
class Wiring;

/// The application object: it owns the controllers and the two scenes, starts the loading, and takes the game into
/// the background and back (docs/launch.md). GL thread only, but for `get` and the flags.
class GameApplication : public EngineApplication,
                        public ApplicationShell,
                        public Current<GameApplication, BecomesCurrent::WhenTold> {
public:
    // What the activity has reported. Any thread.
    static inline std::atomic<int> offline = 1;
    static inline std::atomic<bool> onCreateCalled = false;
    /// The activity has resumed, and not for the first time.
    static inline std::atomic<bool> onResumeCalled = true;

    /// Null until the launch.
    using Current::get;

    GameApplication();
    ~GameApplication() override;

    // The launch and the player's folders (GameApplication.cpp)

    /// False only when the content folder's settings are unusable; `getLaunchProblem` then says why.
    bool applicationDidFinishLaunching() override;
    const std::string& getLaunchProblem() const { return launchProblem; }
    bool isOnGLThread() const { return std::this_thread::get_id() == glThread; }
    /// The platform's later calls find no controllers after a launch that failed, and leave them alone.
    bool isLaunched() const { return threadController != nullptr; }

    /// False, with nothing changed, when that player's folders are already in use.
    bool setSearchPaths(const std::string& udid);
    void createDirectories();
    void createGameState() override;

    LoadingScene* getLoadingScene() const { return loadingScene; }
    GameReloadInstigator* getReloadInstigator() const { return gameReloadInstigator; }
    LocalizationController* getLocalizationController() const { return localizationController.get(); }
    TextFilter* getTextFilter() const { return textFilter.get(); }
    /// Null: nothing makes the developer's switches.
    DebugSettings* getDebugSettings() const { return debugSettings.get(); }

    bool areNotificationsEnabled() const override;
    std::string getPublisherLocale(const std::string& languageCode) const override;

    // The start of the game, at the end of loading (GameApplicationStart.cpp)

    void startGame();
    void popGameScene() override;
    bool hasGameScene() const { return gameScene != nullptr; }
    bool isGameStarted() const override { return gameStarted; }
    void setGameStarted(bool started);
    void setFirstConnectionTimestamp(double seconds) override { firstConnectionTimestamp = seconds; }
    void sendAnalyticsGameEndedEvent();

    // Background, foreground and reloads (GameApplicationLifecycle.cpp)

    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;
    void applicationWillResignActive() override;
    void applicationWillTerminate() override;
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(const char* token) override;
    void backgroundUpdate(float dt) override;
    bool isInBackground() const override { return inBackground; }

    void reloadGame() override;
    void softReloadGame() override;
    void changeLanguageAndReloadGame(const std::string& languageCode) override;
    /// Takes the stage down if a chapter is being read.
    void pauseOpenStory();

private:
    static void setBaseSearchPaths();
    void createControllers();
    static void updateProfileAssetsIfNeeded(const std::string& udid);

    void refreshControllers(bool firstSession);
    void sendAnalyticsGameStartedEvent();
    static void checkOpenFromNotification();

    void keepPlayDuringReload();
    void exitGame();
    void stopLoading();
    void resumeForeground();

    // Each may use those above it until its own end.
    std::unique_ptr<Wiring> wiring;
    std::shared_ptr<ThreadController> threadController;
    std::unique_ptr<LocalizationController> localizationController;
    std::unique_ptr<GameProfile> gameProfile;
    std::unique_ptr<Parameters> parameters;
    AutoManagedPtr<SaveGameController> saveGameController;
    AutoManagedPtr<ABTestController> abTestController;
    AutoManagedPtr<DownloadChapterController> downloadChapterController;
    std::unique_ptr<BackgroundTaskController> backgroundTaskController;
    std::unique_ptr<DownloadsProfile> downloadsProfile;
    std::unique_ptr<DownloaderController> downloaderController;
    AutoManagedPtr<SoundManager> soundManager;
    AutoManagedPtr<OrbManager> orbManager;
    AutoManagedPtr<GameReloadInstigator> gameReloadInstigator;
    std::unique_ptr<TextFilter> textFilter;
    AutoManagedPtr<DeltaDNAController> deltaDNAController;
    AutoManagedPtr<NativeAlertHandler> nativeAlertHandler;
    std::unique_ptr<FTUEController> ftueController;
    std::unique_ptr<DebugSettings> debugSettings;
    AutoManagedPtr<LoadingScene> loadingScene;
    AutoManagedPtr<GameState> gameState;
    AutoManagedPtr<GameScene> gameScene;

    std::thread::id glThread;
    std::string launchProblem;
    std::atomic<bool> gameStarted = false;
    std::atomic<bool> inBackground = false;
    /// A soft reload is running behind the game scene, where the player can go on playing.
    bool isReloadingBehindScene = false;
    /// In server time.
    double firstConnectionTimestamp = 0;
};
