#pragma once

#include <atomic>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "backend/downloads/DownloadItem.h"
#include "backend/downloads/VeskDownloadWrapper.h"
#include "core/app/Current.h"
#include "platform/base/EngineBoxes.h"

/// These two carry the file's name as an `EngineString`: it has arrived, or has been given up.
inline constexpr const char* kNotificationFileDownloaded = "6b459501-3a91-4191-b234-83817738e3f0";
inline constexpr const char* kNotificationFileDownloadDismissed = "kNotificationFileDownloadDismissed";
/// The object of `kNotificationFileDownloadDismissed`: the file's name, and why the last attempt failed.
class DismissedFile : public EngineString {
public:
    DismissedFile(std::string name, std::optional<WriteOutcome> notStored)
        : EngineString(std::move(name)), notStored(notStored) {}
    static DismissedFile* create(std::string name, std::optional<WriteOutcome> notStored = {}) {
        return makeAutoreleased<DismissedFile>(std::move(name), notStored);
    }

    /// How the write failed when the file arrived but could not be kept on the device; empty when it did not arrive.
    const std::optional<WriteOutcome> notStored;
};
/// Items that the game wants are not in the downloads list. Posted on the thread that asked for them.
inline constexpr const char* kNotificationVerificationFailed = "kNotificationVerificationFailed";

/// Every file that the game fetches goes through here: it checks items against their digests, asks for what is missing
/// or damaged, and tries each file three times. GL thread only, but for `downloadItemsWithIds`.
class DownloaderController : public Current<DownloaderController> {
public:
    /// Returns the names of the missing and damaged files, which are asked for over the next frames. It waits while
    /// the workers check them. Also for the loading worker.
    std::set<std::string> downloadItemsWithIds(const std::set<int>& ids, bool interruptible);
    /// Makes a running interruptible check skip the items that it has not begun.
    void interruptOnExitGame() { interrupted = true; }

    /// Ids that the list does not have count as present.
    static bool areDownloadItemsDownloaded(const std::set<int>& ids);
    static bool isFileDownloaded(const DownloadFileDataOrb& file);
    /// Whether the name stays inside the folder that it is put in. No other is read, deleted or asked for.
    static bool isSafeFileName(std::string_view name);

    /// An empty `md5` is not checked. A name that is not safe is given up in a later frame.
    bool addFileToVeskDownload(const std::string& url, const std::string& directory, const std::string& name,
                               const std::string& md5 = {}, int retry = 0);
    void stopDownload() { transport.stopDownload(); }

    /// Reports those of the unlisted ids that should have been listed.
    static void verifyDownloadsList(std::unordered_set<int> ids);
    /// What the player is told when that fails, in English.
    static std::string getVerificationFailedText();

private:
    class Check;

    void queueFile(const DownloadFileDataOrb& file);
    void downloadSuccess(const std::string& name, const std::string& md5);
    void downloadFailed(const std::string& url, const std::string& directory, const std::string& name,
                        const std::string& md5, int retry, std::optional<WriteOutcome> notStored);
    void checkDuplicated(const std::string& name, const std::string& md5);

    VeskDownloadWrapper transport;
    /// By digest: names whose request was refused, which a file of the same content can serve.
    std::unordered_map<std::string, std::unordered_set<std::string>> duplicateFiles;
    std::atomic<bool> interrupted = false;
};
