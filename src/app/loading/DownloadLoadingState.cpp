/*
 * Has the required files checked on a worker thread, then waits until each missing one has either
 * arrived or been given up. The phase decides what a report does: while checking, names are merely
 * collected, and while waiting they lead to checkIfDownloadFinished. That method moves the bar,
 * finishes, starts another pass or shows an alert whose button calls run again.
 */
#include "app/loading/DownloadLoadingState.h"

#include "app/GameApplication.h"
#include "app/loading/RequiredItems.h"
#include "backend/downloads/DownloadItemsHelper.h"
#include "backend/downloads/DownloaderController.h"
#include "backend/requests/OrbGame.h"
#include "core/alerts/StorageAlerts.h"
#include "core/publisher/PalvexController.h"
#include "core/threads/ThreadController.h"
#include "model/data/Parameters.h"
#include "model/state/GameState.h"

namespace {

enum Percentage { kChecking = 45, kFirstEarlyFile = 50, kWaiting = 60, kComplete = 75 };

/// While the check runs the total is unknown, so the bar only creeps.
constexpr std::size_t kEarlyFilesPerPercent = 300;
// Counts the passes after the first, so startDownload runs up to four times before the alert.
constexpr int kMostRetries = 3;
constexpr const char* kDownloadingMessage = "Downloading items";

}  // namespace

void DownloadLoadingState::run() {
    setPercentageAndMessage(kChecking, "Downloading assets");
    verificationAlertShown = false;
    observe(kNotificationVerificationFailed, &DownloadLoadingState::showDownloaderControllerVerificationFailedAlert);
    observe(kNotificationFileDownloaded, &DownloadLoadingState::respondToFileDownloaded);
    observe(kNotificationFileDownloadDismissed, &DownloadLoadingState::respondToFileDismissed);
    // The alert's button comes back through run, so the player's "Try again" gets a full set of
    // retries.
    retryCount = 0;

    const GameState* state = GameState::get();
    // A missing GameState counts as needing the check; it is skipped just when a state exists and
    // says so.
    if (state && !state->needsDownloadCheck) return finish();
    startDownload();
}

void DownloadLoadingState::dismiss() {
    LoadingState::dismiss();
    if (phase != Phase::Checking) return;

    // The check reads the parameters, which the next loading may replace.
    DownloaderController::get()->interruptOnExitGame();
    // The interrupt has to come before this wait, or the GL thread would stand still for the whole
    // length of the check.
    waitForThread(ThreadController::kLoadingWorker);
}

void DownloadLoadingState::startDownload() {
    phase = Phase::Checking;
    // Names given up in the last pass must not count in this one, or the new pass could look
    // finished before its files were tried.
    dismissedFiles.clear();
    notStored.reset();
    downloadBlockingItemsInBackground(getAllRequiredItems());
}

void DownloadLoadingState::downloadBlockingItemsInBackground(std::set<int> required) {
    const auto report = whileCurrent([this](const FileNames& missing) { finishedDownloadBlockingItemsCheck(missing); });
    runOnThread(ThreadController::kLoadingWorker, [report, required = std::move(required)] {
        // The download call is an argument of bind_front, so it runs here on the worker, and what
        // goes to the GL thread is its result.
        runOnGLThread(std::bind_front(report, DownloaderController::get()->downloadItemsWithIds(required, true)));
    });
}

void DownloadLoadingState::finishedDownloadBlockingItemsCheck(const FileNames& missing) {
    // Set even if the result is then ignored, because the worker is done and dismiss no longer has
    // to wait for it.
    phase = Phase::Waiting;
    if (verificationAlertShown || isGivenUp()) return;

    missingFiles = missing;
    updateMissingItems();
    if (missingFiles.empty()) return finishWithEverythingChecked();

    application().popGameScene();
    // If all of them were given up during the check, no further report will come.
    if (!dismissedFiles.empty()) checkIfDownloadFinished();
}

void DownloadLoadingState::updateMissingItems() {
    // Files that arrived during the check may still be listed as missing. With a, b and c missing
    // and b already here, a and c remain and missingCount is 2.
    for (const std::string& name : earlyDownloadedFiles) missingFiles.erase(name);
    missingCount = missingFiles.size();
}

void DownloadLoadingState::respondToFileDownloaded(EngineRef* file) {
    if (phase == Phase::Checking) return earlyRespondToFileDownloaded(downloadedFileName(file));

    missingFiles.erase(downloadedFileName(file));
    checkIfDownloadFinished();
}

void DownloadLoadingState::earlyRespondToFileDownloaded(const std::string& name) {
    earlyDownloadedFiles.insert(name);
    const int crept = static_cast<int>(earlyDownloadedFiles.size() / kEarlyFilesPerPercent);
    // 299 early files show 50, 300 show 51, and from 3000 on the bar stays at 60, where the
    // waiting phase takes over.
    setPercentageAndMessage(std::min<int>(kFirstEarlyFile + crept, kWaiting), kDownloadingMessage);
}

void DownloadLoadingState::respondToFileDismissed(EngineRef* file) {
    dismissedFiles.insert(downloadedFileName(file));
    // The first storage reason of a pass is kept, and later ones do not replace it.
    if (const auto* dismissed = dynamic_cast<DismissedFile*>(file); dismissed && !notStored) {
        notStored = dismissed->notStored;
    }
    checkIfDownloadFinished();
}

void DownloadLoadingState::checkIfDownloadFinished() {
    // Files given up during the check end here; finishedDownloadBlockingItemsCheck makes up for it
    // by calling this again.
    if (phase != Phase::Waiting) return;

    // By name and not by number: a download from before the reload may be given up too.
    if (!std::ranges::includes(dismissedFiles, missingFiles)) {
        // With 10 files missing at first and 6 left, 4 * 15 / 10 gives 6, so the bar shows 66. The
        // division is sound because an empty missingFiles is included in any set, so this branch
        // has at least one file missing and missingCount is not zero.
        const std::size_t gained = (missingCount - missingFiles.size()) * (kComplete - kWaiting) / missingCount;
        return setPercentageAndMessage(kWaiting + static_cast<int>(gained), kDownloadingMessage);
    }

    const bool mustBeComplete = boolForKey(Parameters::getParameters(), "downloadPlistVerification");
    // checkDismissedItems also sends the report, so given-up files are reported just when the
    // parameter demands a complete download.
    if (!mustBeComplete || checkDismissedItems()) return finishWithEverythingChecked();
    if (retryCount >= kMostRetries) return showDownloadFailedAlert();

    ++retryCount;
    startDownload();
}

bool DownloadLoadingState::checkDismissedItems() const {
    if (dismissedFiles.empty()) return true;

    std::string breadcrumb = "Download verification dismissed errors, files: ";
    for (const std::string& name : dismissedFiles) breadcrumb += name + ',';
    PalvexController::leaveBreadcrumb(breadcrumb);
    if (OrbGame* game = OrbGame::get()) game->downloadVerificationDismissedErrors(dismissedFiles);
    return false;
}

void DownloadLoadingState::finishWithEverythingChecked() {
    if (GameState* state = GameState::get()) state->needsDownloadCheck = false;
    finish();
}

void DownloadLoadingState::showDownloadFailedAlert() {
    // With the phase idle, reports that still come in cannot start a pass or a second alert behind
    // this one.
    phase = Phase::Idle;
    if (notStored) {
        const NativeAlert alert = StorageAlerts::updateNotStored(*notStored);
        return showAlert(alert.title, alert.text, {alert.buttons.front().text, [this] { run(); }});
    }
    showAlert("Oops!",
              "There was a problem updating your game. Please check your internet connection and set time settings to "
              "automatic.",
              {"Try again", [this] { run(); }});
}

// On the loading worker.
void DownloadLoadingState::showDownloaderControllerVerificationFailedAlert() {
    runOnGLThread(whileCurrent([this] {
        // The flag makes finishedDownloadBlockingItemsCheck stop early, so a result that comes
        // after the alert does not carry on behind it.
        verificationAlertShown = true;
        failVerification();
    }));
}
