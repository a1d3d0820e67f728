/*
 * Waits for a set of files by crossing their names off as the downloader announces them. The first
 * of two events ends the wait: the set runs empty, or a file still in it is given up. If nothing
 * is missing, the success notification is posted before downloadNecessaryItems returns, so its
 * observer must be in place by then.
 */
#include "backend/downloads/DownloadItemsHelper.h"

#include "backend/downloads/DownloaderController.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"

// Gives an empty name for null or for an object that is not an EngineString.
std::string downloadedFileName(EngineRef* notificationObject) {
    const auto* name = dynamic_cast<EngineString*>(notificationObject);
    return name ? name->getString() : std::string();
}

DownloadItemsHelper::DownloadItemsHelper(std::string downloaded, std::string dismissed, std::string argument)
    : downloadedNotification(std::move(downloaded)),
      dismissedNotification(std::move(dismissed)),
      notificationArgument(std::move(argument)) {}

void DownloadItemsHelper::downloadNecessaryItems(const std::set<int>& ids) {
    pendingFiles.merge(DownloaderController::get()->downloadItemsWithIds(ids, false));
    if (pendingFiles.empty()) return finish(downloadedNotification);

    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &DownloadItemsHelper::respondToFileDownloaded, kNotificationFileDownloaded);
    center.addObserver(this, &DownloadItemsHelper::respondToFileDownloadDismissed, kNotificationFileDownloadDismissed);
}

void DownloadItemsHelper::respondToFileDownloaded(EngineRef* file) {
    pendingFiles.erase(downloadedFileName(file));
    if (pendingFiles.empty()) finish(downloadedNotification);
}

void DownloadItemsHelper::respondToFileDownloadDismissed(EngineRef* file) {
    if (pendingFiles.contains(downloadedFileName(file))) finish(dismissedNotification);
}

void DownloadItemsHelper::finish(const std::string& notification) {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    // Observers go first, so that later files cannot finish the same wait again while or after the
    // notification is handled.
    center.removeAllObservers(this);
    center.postNotification(notification,
                            notificationArgument.empty() ? nullptr : EngineString::create(notificationArgument));
}
