#pragma once

#include <set>
#include <string>

#include "platform/base/EngineRef.h"

/// The name of the file that one of the downloader's notifications is about.
std::string downloadedFileName(EngineRef* notificationObject);

/// Downloads a set of items, and posts one notification of the caller's choice when all have arrived, or another as
/// soon as one file is given up. Both carry the argument as an `EngineString`, unless it is empty. GL thread only.
class DownloadItemsHelper : public EngineRef {
public:
    DownloadItemsHelper(std::string downloaded, std::string dismissed, std::string argument = {});

    void downloadNecessaryItems(const std::set<int>& ids);

private:
    void respondToFileDownloaded(EngineRef* file);
    void respondToFileDownloadDismissed(EngineRef* file);
    void finish(const std::string& notification);

    std::set<std::string> pendingFiles;
    const std::string downloadedNotification;
    const std::string dismissedNotification;
    const std::string notificationArgument;
};
