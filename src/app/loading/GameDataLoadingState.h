#pragma once

#include <atomic>
#include <set>

#include "app/loading/LoadingState.h"

/// The third loading state: reads the design data, the parameters and the downloads list, fetches those of which the
/// server has newer ones, and reads these again.
class GameDataLoadingState : public LoadingState {
public:
    std::string getName() const override { return "game data loading state"; }
    /// Any thread: the next step sees it and goes no further.
    void onLeaveGame() override { leavingGame = true; }

private:
    void run() override;
    void readLocalGameData();
    void finishedReadLocalGameData();

    void getServerDataInfo();
    void softReloadLongDelayCheck();
    void onServerDataInfoReceived(EngineRef* answer);
    void onServerDataItemDownloaded(EngineRef* file);
    void onServerDataItemDismissed(EngineRef* file);
    void onServerDataDownloadCompleted();

    void loadParameters();
    void onParametersLoaded();
    void loadProfiles();
    void onProfilesLoaded();
    void loadDownloads();
    void onDownloadsLoaded();

    std::atomic<bool> leavingGame = false;
    bool waitingForDownloadsList = false;
    /// The names of the files that are still on their way.
    std::set<std::string> serverDataFiles;
};
