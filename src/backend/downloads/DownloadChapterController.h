#pragma once

#include <set>
#include <string>

#include "core/app/Current.h"
#include "platform/base/EngineRef.h"

/// The chapter's script is on the device.
inline constexpr const char* kNotificationNewInstructionDownloaded = "kNotificationNewInstructionDownloaded";
/// For the chapter loading screen: the percentage, as an `EngineInteger`; and that a file was given up, as the
/// `DismissedFile` that says why.
inline constexpr const char* kNotificationStoryLoadingProgress = "storyLoadingMenuSetProgress";
inline constexpr const char* kNotificationStoryLoadingDismissed = "storyLoadingMenuShowDismissedAlert";
/// From that screen: it has left, so nobody waits any more.
inline constexpr const char* kNotificationStoryLoadingMenusClosed = "kNotificationStoryLoadingMenusClosed";

/// Gets a chapter's files onto the device, in two phases: first its script, and then all that the script and the
/// player's look need. It reports to the chapter loading screen by notifications. GL thread only.
class DownloadChapterController : public EngineRef, public Current<DownloadChapterController> {
public:
    void startChapterDownloading(int conversation, int season, int chapterIndex);

    /// "Oops!" for a downloads list that lacks wanted items. Its one button reloads the game.
    void showVerificationFailedAlert();

private:
    using FileHandler = void (DownloadChapterController::*)(EngineRef*);

    void addObservers();
    void storyLoadingExited();
    void setDownloaderObserverForInstruction();
    void setDownloaderObserver();
    void observeDownloads(FileHandler onDownloaded, FileHandler onDismissed);
    void removeDownloadObservers();

    void respondToInstructionsDownloaded(EngineRef* file);
    void respondToInstructionsDownloadDimsissed(EngineRef* file) { respondToFileDownloadDismissed(file); }
    void respondToFileDownloaded(EngineRef* file);
    void respondToFileDownloadDismissed(EngineRef* file);

    void setMissingAssetsValues();
    std::set<int> getAllRequiredItemForChapter() const;
    void downloadFinish();

    int conversationId = 0;
    int seasonId = 0;
    int missingAssetsCount = 0;
    bool verificationFailed = false;
    /// What the current phase still waits for.
    std::set<std::string> pendingFiles;
};
