/*
 * Waits, phase by phase, for the files that the downloader finds missing, and turns their arrival
 * into a percentage. Both phases work alike: the downloader's answer fills the set of pending
 * names, and its notifications take names out again. Once the script's set is empty, the second
 * one is worked out from the conversation, the player's look and, at the end of an episode, the
 * cover of the next. The file observers are added after the downloader has been asked, which loses
 * nothing, because the requests go out in later frames.
 */
#include "backend/downloads/DownloadChapterController.h"

#include "backend/downloads/DownloadItemsHelper.h"
#include "backend/downloads/DownloaderController.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/app/ApplicationShell.h"
#include "core/events/GameEvents.h"
#include "model/data/GameProfile.h"
#include "model/looks/PlayerLook.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

using Self = DownloadChapterController;

constexpr int kComplete = 100;

EngineNotificationCenter& center() {
    return EngineNotificationCenter::get();
}

void reportProgress(int percent) {
    center().postNotification(kNotificationStoryLoadingProgress, EngineInteger::create(percent));
}

bool isAtEndOfEpisodeWithSuccessor(const SeasonState& season) {
    // Both indexes count from zero: in a season of 5 episodes, episode index 3 still has a
    // successor and 4 has none.
    return season.conversationIndex % kChaptersPerEpisode == kChaptersPerEpisode - 1 &&
           season.episodeIndex < season.getEpisodesCount() - 1;
}

}  // namespace

void DownloadChapterController::startChapterDownloading(int conversation, int season, int /*chapterIndex*/) {
    conversationId = conversation;
    seasonId = season;
    addObservers();

    pendingFiles = DownloaderController::get()->downloadItemsWithIds({conversationId}, false);
    // With the script already in place no notification will come, so the handler is called
    // directly. The null file gives an empty name, which erases nothing, and the second phase
    // starts at once.
    if (pendingFiles.empty()) return respondToInstructionsDownloaded(nullptr);

    setDownloaderObserverForInstruction();
    if (auto* profile = GameProfile::find<ConversationProfile>(conversationId)) profile->clearInstructions();
}

void DownloadChapterController::addObservers() {
    center().addObserver(this, &Self::storyLoadingExited, kNotificationStoryLoadingMenusClosed);
}

// Ends the waiting but not the downloads: files already asked for still arrive, unheard by this
// object.
void DownloadChapterController::storyLoadingExited() {
    center().removeAllObservers(this);
}

void DownloadChapterController::setDownloaderObserverForInstruction() {
    observeDownloads(&Self::respondToInstructionsDownloaded, &Self::respondToInstructionsDownloadDimsissed);
}

void DownloadChapterController::setDownloaderObserver() {
    observeDownloads(&Self::respondToFileDownloaded, &Self::respondToFileDownloadDismissed);
}

void DownloadChapterController::observeDownloads(FileHandler onDownloaded, FileHandler onDismissed) {
    // The first phase's handlers must go before the second's are added, or one file would reach
    // both.
    removeDownloadObservers();
    center().addObserver(this, onDownloaded, kNotificationFileDownloaded);
    center().addObserver(this, onDismissed, kNotificationFileDownloadDismissed);
}

void DownloadChapterController::removeDownloadObservers() {
    center().removeObserver(this, kNotificationFileDownloaded);
    center().removeObserver(this, kNotificationFileDownloadDismissed);
}

void DownloadChapterController::respondToInstructionsDownloaded(EngineRef* file) {
    pendingFiles.erase(downloadedFileName(file));
    if (!pendingFiles.empty()) return;

    // A failed verification is posted on the calling thread, within setMissingAssetsValues, so the
    // flag is cleared before that call and read straight after it.
    verificationFailed = false;
    center().addObserver(this, &Self::showVerificationFailedAlert, kNotificationVerificationFailed);
    center().postNotification(kNotificationNewInstructionDownloaded);
    setMissingAssetsValues();
    if (verificationFailed) return;

    if (missingAssetsCount == 0) {
        // With nothing missing, no file notification would come to report the end.
        downloadFinish();
    } else {
        setDownloaderObserver();
    }
}

void DownloadChapterController::setMissingAssetsValues() {
    pendingFiles = DownloaderController::get()->downloadItemsWithIds(getAllRequiredItemForChapter(), false);
    missingAssetsCount = static_cast<int>(pendingFiles.size());
}

std::set<int> DownloadChapterController::getAllRequiredItemForChapter() const {
    auto* conversation = GameProfile::find<ConversationProfile>(conversationId);
    std::set<int> items = conversation ? conversation->getRequiredItems() : std::set<int>();

    const SeasonState* season = GameState::findSeason(seasonId);
    if (!season) return items;
    if (const PlayerLook* look = season->getCurrentPlayerLook()) items.merge(look->getAllItems());
    if (season->getProfile() && isAtEndOfEpisodeWithSuccessor(*season)) {
        items.insert(largeCoverIdOfEpisode(season->getProfile()->getEpisodeId(season->episodeIndex + 1)));
    }
    return items;
}

void DownloadChapterController::respondToFileDownloaded(EngineRef* file) {
    // The downloader also announces files that others asked for; those are not pending here.
    // Getting past this line also means that missingAssetsCount, the divisor below, is above zero.
    if (pendingFiles.erase(downloadedFileName(file)) == 0) return;
    const auto arrived = static_cast<float>(missingAssetsCount - static_cast<int>(pendingFiles.size()));
    // With 3 missing files and 1 still pending, 2 / 3 * 100 is cut to 66. Whole-number division
    // would give 0 until the last file.
    reportProgress(static_cast<int>(arrived / static_cast<float>(missingAssetsCount) * kComplete));
}

void DownloadChapterController::respondToFileDownloadDismissed(EngineRef* file) {
    if (!pendingFiles.contains(downloadedFileName(file))) return;
    // Removed before the report, so that a second file given up does not bring a second alert.
    removeDownloadObservers();
    center().postNotification(kNotificationStoryLoadingDismissed, file);
}

void DownloadChapterController::downloadFinish() {
    // First, because the report starts the chapter, which may ask for the next download at once.
    center().removeAllObservers(this);
    reportProgress(kComplete);
}

void DownloadChapterController::showVerificationFailedAlert() {
    verificationFailed = true;
    const auto reload = [] {
        ApplicationShell::get().popGameScene();
        ApplicationShell::get().reloadGame();
    };
    NativeAlertHandler::get()->show(
        {"Oops!", DownloaderController::getVerificationFailedText(), {{"Try again", reload}}});
}
