#pragma once

#include <optional>

#include "app/loading/LoadingState.h"
#include "core/alerts/NativeAlert.h"
#include "model/save/SaveGameController.h"

/// The fourth loading state: goes on from the server's save if it sends one that can be read, else from the local one,
/// else with a new game, for which whatever could not be read is set aside. A save is decoded on a worker, and never
/// while a game scene exists.
class SavegameLoadingState : public LoadingState {
public:
    std::string getName() const override { return "savegame loading state"; }
    void waitForGameState() override;
    void dismiss() override;

private:
    enum class Source { NewGame, Server, Local };

    void run() override;
    void readLocalSavegameData();
    /// Reads the local copies again, and asks the server again.
    void tryAgain();
    void getSavegame(bool forceNew);
    void onSaveDataReceived(EngineRef* answer);

    void loadGame();
    void startNewGame();
    void beginNewGame(bool replacesUnreadableSave);
    void loadServerSavegame();
    void loadLocalSavegame();
    void loadOnWorker(Source source, std::function<bool()> load);
    void onSavegameLoaded(Source source);
    void onServerSavegameUnreadable();

    void showLoadGameErrorAlert();
    /// Why the game saved on the device could not be set aside; "Try again" tries once more.
    void showTryAgainAlert(NativeAlert alert);
    static void showNewGameAlert();
    void showIncompatibleVersionAlert(const std::string& appVersion, const std::string& savedVersion);

    std::optional<SavegameInfo> localSaveInfo;
    std::string serverSaveText;
    std::optional<std::size_t> backgroundJob;
    /// A copy from the server could not be read since the last try. The first is asked for once more, since one
    /// transfer may have damaged it.
    bool serverCopyFailed = false;
    bool playerWantsNewGame = false;
};
