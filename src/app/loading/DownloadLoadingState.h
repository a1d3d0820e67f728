#pragma once

#include <optional>
#include <set>

#include "app/loading/LoadingState.h"

/// The fifth loading state: has the files that the first screens need checked, and waits for those that are missing.
/// The check runs on the loading worker, which touches nothing of the state and hands its result to the GL thread.
class DownloadLoadingState : public LoadingState {
public:
    std::string getName() const override { return "download state"; }
    void dismiss() override;

private:
    using FileNames = std::set<std::string>;

    void run() override;
    void startDownload();
    void downloadBlockingItemsInBackground(std::set<int> required);
    void finishedDownloadBlockingItemsCheck(const FileNames& missing);
    void updateMissingItems();

    void respondToFileDownloaded(EngineRef* file);
    void earlyRespondToFileDownloaded(const std::string& name);
    void respondToFileDismissed(EngineRef* file);
    void checkIfDownloadFinished();
    /// Reports the files that were given up. True when there are none.
    bool checkDismissedItems() const;
    void finishWithEverythingChecked();

    void showDownloadFailedAlert();
    void showDownloaderControllerVerificationFailedAlert();

    enum class Phase { Idle, Checking, Waiting };

    Phase phase = Phase::Idle;
    bool verificationAlertShown = false;
    int retryCount = 0;
    /// How many files the check left to wait for.
    std::size_t missingCount = 0;
    FileNames missingFiles;
    FileNames dismissedFiles;
    /// Why the device would not keep a file of this pass that arrived, when one did.
    std::optional<WriteOutcome> notStored;
    /// Those that arrived while a check was still running.
    FileNames earlyDownloadedFiles;
};
