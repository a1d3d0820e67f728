#include "app/loading/SavegameLoadingState.h"

#include "app/GameApplication.h"
#include "backend/client/OrbNotifications.h"
#include "backend/requests/OrbGame.h"
#include "backend/requests/OrbLoading.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/alerts/StorageAlerts.h"
#include "core/app/AppPaths.h"
#include "core/app/AppSettings.h"
#include "core/device/IosFunctions.h"
#include "core/device/UserLocale.h"
#include "core/identity/OrbDataManager.h"
#include "core/text/StringUtils.h"
#include "core/text/TextArguments.h"
#include "core/threads/ThreadController.h"
#include "model/localization/Translate.h"
#include "model/save/SaveSettings.h"
#include "model/save/SetAside.h"
#include "model/state/GameState.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/EngineSettingsStore.h"
#include "story/pictures/ContentController.h"

namespace {

enum Percentage { kReading = 35, kAsking = 37, kLoading = 40 };

SaveGameController& saves() {
    return *SaveGameController::get();
}

bool isNewGameForced() {
    return EngineSettingsStore::get().getBoolForKey(SaveSettings::kForceNewKey);
}

}  // namespace

void SavegameLoadingState::run() {
    saves().updateLastSaveHashes();
    playerWantsNewGame = isNewGameForced();
    if (playerWantsNewGame || !GameState::get()) {
        application().popGameScene();
        application().createGameState();
    }
    setPercentageAndMessage(kReading, "Reading local savegame");
    readLocalSavegameData();
}

void SavegameLoadingState::waitForGameState() {
    if (backgroundJob) waitForThread(*backgroundJob);
}

void SavegameLoadingState::dismiss() {
    LoadingState::dismiss();
    // Whatever comes next needs the game state to itself.
    waitForGameState();
}

void SavegameLoadingState::readLocalSavegameData() {
    if (!localSaveInfo) localSaveInfo = saves().loadLocalSaveGameInfo();
    getSavegame(false);
}

void SavegameLoadingState::tryAgain() {
    serverCopyFailed = false;
    // A copy may have been mended while the alert was up.
    localSaveInfo.reset();
    readLocalSavegameData();
}

void SavegameLoadingState::getSavegame(bool forceNew) {
    setPercentageAndMessage(kAsking, "Checking server savegame");
    observe(kNotificationSaveGameReceived, &SavegameLoadingState::onSaveDataReceived);

    const bool force = forceNew || isNewGameForced();
    if (!force && localSaveInfo) {
        OrbLoading::get()->getSavegame(false, localSaveInfo->hash, localSaveInfo->timestamp);
    } else {
        EngineSettingsStore::get().setBoolForKey(SaveSettings::kForceNewKey, false);
        OrbLoading::get()->getSavegame(force, {}, 0);
    }
}

void SavegameLoadingState::onSaveDataReceived(EngineRef* answer) {
    stopObserving(kNotificationSaveGameReceived);
    setPercentageAndMessage(kLoading, "Loading savegame");

    if (const auto* data = dynamic_cast<EngineDictionary*>(answer)) {
        serverSaveText = data->stringForKey("savegame", serverSaveText);
        if (data->boolForKey("blacklisted")) {
            OrbDataManager::setBlacklisted(true);
            OrbDataManager::setBlacklistReason(data->stringForKey("blacklistReason"));
        }
    }
    loadGame();
}

void SavegameLoadingState::loadGame() {
    if (!serverSaveText.empty()) return loadServerSavegame();
    if (!localSaveInfo) return startNewGame();
    // The server holds this save or one before it, and only an answer to its upload could have said which.
    saves().sendUnansweredUploadAgain(*localSaveInfo);
    if (isGameRunning()) return finish();
    loadLocalSavegame();
}

void SavegameLoadingState::startNewGame() {
    const std::string folder = AppPaths::get().rootPath;
    EngineSettingsStore& settings = EngineSettingsStore::get();
    // The flag may not have reached a full disk before a kill, but the digests of the game that was set aside did.
    const bool replacesUnreadableSave =
        !playerWantsNewGame &&
        (serverCopyFailed || SaveGameController::saveGameExists() || SaveGameController::hasSavedHere() ||
         settings.getBoolForKey(SaveSettings::kUnreadableSaveReplacedKey));
    if (playerWantsNewGame) return beginNewGame(false);

    // Once the copies are set aside, nothing on the disk would tell a launch after a kill that the player must hear.
    if (replacesUnreadableSave) settings.setBoolForKey(SaveSettings::kUnreadableSaveReplacedKey, true);
    // Files that cannot be read today may still be rescued, so a game that would overwrite them does not start.
    if (const WriteOutcome aside = saves().setSavegameAside(folder); aside != WriteOutcome::Written) {
        return showTryAgainAlert(StorageAlerts::unreadableGameNotSetAside(aside));
    }
    // A first launch has no earlier game whose trace the server could hold, and so no reason to wait for it.
    if (!replacesUnreadableSave) return beginNewGame(false);
    // The server's chapter saves are the last readable trace of the game, so none is deleted before it is kept too.
    saves().keepServerChapterSaves(whileCurrent([this](WriteOutcome kept) {
        if (kept != WriteOutcome::Written) return showTryAgainAlert(StorageAlerts::unreadableGameNotSetAside(kept));
        beginNewGame(true);
    }));
}

void SavegameLoadingState::beginNewGame(bool replacesUnreadableSave) {
    saves().deleteSavegame(AppPaths::get().rootPath);
    application().popGameScene();
    application().createGameState();
    saves().save(SaveReason::kNewGame, true, true);
    if (replacesUnreadableSave) showNewGameAlert();
    onSavegameLoaded(Source::NewGame);
}

void SavegameLoadingState::loadServerSavegame() {
    {
        // The scene's nodes die here and now, not at the end of the frame beside the worker.
        const AutoreleasePool pool;
        application().popGameScene();
    }
    loadOnWorker(Source::Server, [text = std::exchange(serverSaveText, {})] { return saves().loadServer(text); });
}

void SavegameLoadingState::loadLocalSavegame() {
    loadOnWorker(Source::Local, [json = std::exchange(localSaveInfo, {})->data] { return saves().loadLocal(json); });
}

void SavegameLoadingState::loadOnWorker(Source source, std::function<bool()> load) {
    const auto report = whileCurrent([this, source](bool loaded) {
        if (loaded) return onSavegameLoaded(source);
        if (source == Source::Server) return onServerSavegameUnreadable();
        showLoadGameErrorAlert();
    });
    // The save takes the place of the seasons, whose open chapters hold their engines and reading screens. Those
    // hold GL's objects and nodes, and so must end on this thread: they are held here until the worker has done.
    GameState* game = GameState::get();
    auto replaced = game ? game->seasons : decltype(GameState::seasons){};
    auto work = [report, load = std::move(load), replaced = std::move(replaced)]() mutable {
        const bool loaded = load();
        runOnGLThread([report, loaded, replaced = std::move(replaced)] { report(loaded); });
    };
    backgroundJob = runInBackground(std::move(work));
}

void SavegameLoadingState::onServerSavegameUnreadable() {
    // Going on without it would upload over what may be a sound copy on the server.
    if (!std::exchange(serverCopyFailed, true)) return getSavegame(false);
    // A server's save that cannot be read must not keep the player from the local one, which is uploaded next, nor
    // from a new game when no copy can be read.
    if (localSaveInfo) return loadLocalSavegame();
    startNewGame();
}

void SavegameLoadingState::onSavegameLoaded(Source source) {
    SetAside::closeNewGameRescue();
    GameState& state = *GameState::get();
    if (source != Source::Local) {
        state.needsDownloadCheck = true;
        if (ContentController* pictures = ContentController::get()) pictures->removeAvatarsFromDisc();
    }

    const std::string appVersion = IosFunctions::getBundleVersion();
    if (compareVersions(appVersion, state.lastInstallVersion) < 0) {
        // Saving now would pass a newer game's state off as this version's.
        application().setGameStarted(false);
        return showIncompatibleVersionAlert(appVersion, state.lastInstallVersion);
    }

    if (source == Source::Server) {
        // Going on would save over a game of this device that could not be set aside.
        if (const WriteOutcome aside = saves().writeBothCopies(); aside != WriteOutcome::Written) {
            application().setGameStarted(false);
            return showTryAgainAlert(StorageAlerts::deviceGameNotSetAside(aside));
        }
        saves().save(SaveReason::kLoadServerSave, false, true);
        EngineSettingsStore::get().setBoolForKey(SaveSettings::kUsernameChangedKey, false);
    }

    if (state.languageCode.empty()) state.languageCode = getUserLanguageCode();
    if (const std::string language = state.languageCode; language != getUserLanguageCode()) {
        return application().changeLanguageAndReloadGame(language);
    }

    // Whatever game goes on is on the disk now, so no later launch has news of a new one to tell.
    EngineSettingsStore& settings = EngineSettingsStore::get();
    if (settings.getBoolForKey(SaveSettings::kUnreadableSaveReplacedKey) && SaveGameController::saveGameExists()) {
        settings.setBoolForKey(SaveSettings::kUnreadableSaveReplacedKey, false);
    }
    OrbGame::get()->requestConversationsSavesTable();
    finish();
}

void SavegameLoadingState::showLoadGameErrorAlert() {
    showAlert("Oops!", "Something went wrong with your game.", {"Try again", [this] { tryAgain(); }});
}

void SavegameLoadingState::showTryAgainAlert(NativeAlert alert) {
    alert.buttons.front().callback = [this] { tryAgain(); };
    showAlert(alert.title, alert.text, std::move(alert.buttons.front()));
}

// The player is told once, whatever follows this state, so the alert is not the state's own.
void SavegameLoadingState::showNewGameAlert() {
    NativeAlertHandler::get()->show(
        {"Oops!", "We couldn’t read your saved game, so a new game has begun.", {{"Ok", nullptr}}, std::nullopt});
}

void SavegameLoadingState::showIncompatibleVersionAlert(const std::string& appVersion,
                                                        const std::string& savedVersion) {
    const std::string text = translate(
        "We’ve noticed that you are trying to load the game on an older version after playing the game on a newer "
        "one. To avoid any issues, please install the latest version of the game. For further assistance please "
        "visit " +
        AppSettings::get().helpContactAddress + '.');
    showAlert("Version warning!", withTextArguments(text, {savedVersion, appVersion, savedVersion}), {"Ok", nullptr});
}
