/*
 * Compares the wanted items with the files on the device and fetches what does not match. A check
 * hashes files on the workers while the caller waits, and hands each bad file to the GL thread,
 * which deletes the old copy and queues the request. The transport then calls back with success or
 * failure, which ends in a notification, a retry, or copies for other names with the same content.
 * Ids that the list lacks take a separate path, which reports them as a failed verification.
 */
#include "backend/downloads/DownloaderController.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "backend/downloads/DownloadsProfile.h"
#include "backend/requests/OrbGame.h"
#include "core/app/AppPaths.h"
#include "core/app/AppSettings.h"
#include "core/crypto/Digests.h"
#include "core/device/IosFunctions.h"
#include "core/publisher/PalvexController.h"
#include "core/threads/ThreadController.h"
#include "model/data/Parameters.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/ValueAccessors.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"

namespace {

// Retries count from 0, so the attempts are 0, 1 and 2.
constexpr int kLastRetry = 2;

/// Ranges of ids, both ends included, that need not be in the list.
constexpr std::pair<int, int> kNeverVerified[] = {{1000, 4999},       {1600500, 1600500}, {3100450, 3100450},
                                                  {6029999, 6029999}, {6030999, 6030999}, {6097700, 6098000},
                                                  {6197700, 6198000}};

bool isNeverVerified(int id) {
    return std::ranges::any_of(kNeverVerified,
                               [id](const auto& range) { return id >= range.first && id <= range.second; });
}

void announce(const char* notification, const std::string& fileName) {
    EngineNotificationCenter::get().postNotification(notification, EngineString::create(fileName));
}

/// A shipped file stays even when it is damaged; the downloaded one will come before it in the search paths.
void deleteDownloadedCopy(const std::string& name) {
    EngineFileUtils& files = EngineFileUtils::get();
    // The path found may lie in the shipped resources, hence the test for the writable folder
    // before removal. The cached entry goes in either case, so that the next look-up searches
    // again.
    const std::string path = files.fullPathForFilename(name);
    if (path.starts_with(files.getWritablePath())) IosFunctions::removeFileOrDirectory(path);
    files.removeCachedEntry(name);
}

/// The digest of each file read so far, with the stamp that it had then. A file whose stamp is unchanged and settled
/// still has those bytes, so it is not read again; any change to it is read. Any thread.
class VerifiedDigests {
public:
    static VerifiedDigests& get() {
        // Never destroyed: a worker may still check a file while the process ends.
        static auto* const digests = new VerifiedDigests;
        return *digests;
    }

    std::string md5Of(const std::string& path) {
        // The stamp is taken before the bytes are read. If the file changes in between, the digest
        // is kept under the old stamp, which no longer matches at the next call.
        const std::optional<FileStamp> stamp = stampOf(path);
        if (!stamp) return fileMd5(path);
        if (std::optional<std::string> known = find(path, *stamp)) return std::move(*known);

        std::string md5 = fileMd5(path);
        if (stamp->settled) remember(path, *stamp, md5);
        return md5;
    }

private:
    struct Entry {
        FileStamp stamp;
        std::string md5;
    };

    // The lock covers the map and not the hashing, so workers can read different files at the same
    // time. The digest is returned as a copy, since another thread may replace the entry.
    std::optional<std::string> find(const std::string& path, const FileStamp& stamp) {
        const std::scoped_lock lock(mutex);
        const auto entry = byPath.find(path);
        if (entry == byPath.end() || !entry->second.stamp.sameFileAs(stamp)) return std::nullopt;
        return entry->second.md5;
    }

    void remember(const std::string& path, const FileStamp& stamp, const std::string& md5) {
        const std::scoped_lock lock(mutex);
        byPath.insert_or_assign(path, Entry{stamp, md5});
    }

    std::mutex mutex;
    std::unordered_map<std::string, Entry> byPath;
};

}  // namespace

/// One call's check of its items, spread over the workers.
class DownloaderController::Check {
public:
    explicit Check(DownloaderController& downloader) : downloader(downloader) {}

    /// Returns whether the list has the id. An id that several categories have is checked in each, unless it is the
    /// last one wanted: then the first category that has it ends the search.
    bool start(int id, bool isLastWanted) {
        bool isListed = false;
        for (const auto& [category, items] : *list) {
            const auto item = items.find(id);
            if (item == items.end()) continue;
            // The job uses this object and points into its list, so waitForDownloadThreads must be
            // called before the check is destroyed. The set keeps a worker that got several jobs
            // just once.
            downloadThreads.insert(runInBackground([this, &files = item->second.files] { checkFiles(files); }));
            isListed = true;
            if (isLastWanted) break;
        }
        return isListed;
    }

    std::set<std::string> waitForDownloadThreads() {
        for (const std::size_t worker : downloadThreads) waitForThread(worker);
        // No lock is needed here, as the jobs that fill the set have ended.
        return std::move(missingFiles);
    }

private:
    void checkFiles(const std::vector<DownloadFileDataOrb>& files) {
        for (const DownloadFileDataOrb& file : files) {
            if (isFileDownloaded(file)) continue;
            const std::scoped_lock lock(missingFilesMutex);
            // A file can belong to several items; the insertion that succeeds queues it, and later
            // ones pass over it.
            if (!missingFiles.insert(file.name).second) continue;
            // The file is copied because this job may run after the check and its list are gone.
            runOnGLThreadWithLimitedJobsPerFrame([&downloader = downloader, file] { downloader.queueFile(file); });
        }
    }

    DownloaderController& downloader;
    // Holds the map as it was at the start; a reload meanwhile swaps in a new one and leaves this
    // one intact.
    const std::shared_ptr<const DownloadsProfile::DownloadsMap> list = DownloadsProfile::get()->getDownloadsMap();
    std::set<std::size_t> downloadThreads;
    std::mutex missingFilesMutex;
    std::set<std::string> missingFiles;
};

std::set<std::string> DownloaderController::downloadItemsWithIds(const std::set<int>& ids, bool interruptible) {
    // An interruption that came before this call is forgotten.
    interrupted = false;
    const auto shouldStop = [&] { return interruptible && interrupted; };

    Check check(*this);
    // Falls only for listed ids. With 3 listed ids the third is started at 1 and stops at its
    // first category; if one of the earlier ids was unlisted, the count is still 2 there and each
    // category is searched.
    std::size_t stillWanted = ids.size();
    std::unordered_set<int> unlisted;
    for (const int id : ids) {
        if (check.start(id, stillWanted == 1)) {
            --stillWanted;
        } else {
            unlisted.insert(id);
        }
        if (shouldStop()) break;
    }
    // Needed after an interruption too, because jobs already started still use the check.
    std::set<std::string> missingFiles = check.waitForDownloadThreads();

    if (!shouldStop() && boolForKey(Parameters::getParameters(), "downloadPlistVerification", false)) {
        verifyDownloadsList(std::move(unlisted));
    }
    return missingFiles;
}

void DownloaderController::verifyDownloadsList(std::unordered_set<int> ids) {
    // What is left after both exemptions should have been listed. The range ends count: 4999 is
    // exempt, 5000 is not.
    std::erase_if(ids, isNeverVerified);
    for (const EngineValue& exempt :
         valueVectorForKey(Parameters::getParameters(), "downloadPlistVerificationExceptions")) {
        ids.erase(exempt.asInt());
    }
    if (ids.empty()) return;

    std::string breadcrumb = "Download verification failed error, Ids: ";
    for (const int id : ids) breadcrumb += std::to_string(id) + ',';
    PalvexController::leaveBreadcrumb(breadcrumb);
    runOnGLThread([ids] {
        if (OrbGame* game = OrbGame::get()) game->downloadVerificationFailed(ids);
    });
    // Posted directly and not through the GL thread queue, so that a caller can know the outcome
    // when its check returns.
    EngineNotificationCenter::get().postNotification(kNotificationVerificationFailed);
}

std::string DownloaderController::getVerificationFailedText() {
    return "There was a problem verifying your download. If you continue to encounter this issue, please reach out to "
           "Customer Support at " +
           AppSettings::get().helpAddress;
}

bool DownloaderController::areDownloadItemsDownloaded(const std::set<int>& ids) {
    const auto list = DownloadsProfile::get()->getDownloadsMap();
    return std::ranges::all_of(ids, [&list](int id) {
        for (const auto& [category, items] : *list) {
            if (const auto item = items.find(id); item != items.end()) {
                // The first category with the id decides; unlike in a download check, later ones
                // are not looked at.
                return std::ranges::all_of(item->second.files, isFileDownloaded);
            }
        }
        return true;
    });
}

bool DownloaderController::isFileDownloaded(const DownloadFileDataOrb& file) {
    // A refused name counts as missing, so a check queues it and the request then ends in a
    // dismissal, which keeps waiting callers from hanging.
    if (!isSafeFileName(file.name)) return false;
    const std::string path = EngineFileUtils::get().fullPathForFilename(file.name);
    return !path.empty() && VerifiedDigests::get().md5Of(path) == file.md5;
}

bool DownloaderController::isSafeFileName(std::string_view name) {
    // The added slashes let one search find ".." at either end as well as in the middle: ".."
    // becomes "/../" and is refused, while "a..b" passes.
    const bool goesUp = ('/' + std::string(name) + '/').find("/../") != std::string::npos;
    return !goesUp && !EngineFileUtils::isAbsolutePath(name) && name.find('\0') == std::string_view::npos;
}

void DownloaderController::queueFile(const DownloadFileDataOrb& file) {
    if (isSafeFileName(file.name)) deleteDownloadedCopy(file.name);
    // False means that the transport did not take the request. The name then waits under its
    // digest, to be served by a copy when a file with that content arrives.
    if (!addFileToVeskDownload(file.getUrl(), AppPaths::get().downloadsPath, file.name, file.md5)) {
        duplicateFiles[file.md5].insert(file.name);
    }
}

bool DownloaderController::addFileToVeskDownload(const std::string& url, const std::string& directory,
                                                 const std::string& name, const std::string& md5, int retry) {
    if (!isSafeFileName(name)) {
        runOnGLThread([name] { announce(kNotificationFileDownloadDismissed, name); });
        // True although nothing is queued: the name is dealt with, and false would make queueFile
        // file it as a duplicate. The announcement is deferred, so a caller that adds its
        // observers after asking still hears it.
        return true;
    }
    return transport.addFileToDownloadingQueue(url, directory, name, md5,
                                               std::bind_front(&DownloaderController::downloadSuccess, this),
                                               std::bind_front(&DownloaderController::downloadFailed, this), retry);
}

void DownloaderController::downloadSuccess(const std::string& name, const std::string& md5) {
    // The new file may come before one that was found under its name meanwhile.
    EngineFileUtils::get().removeCachedEntry(name);
    announce(kNotificationFileDownloaded, name);
    checkDuplicated(name, md5);
}

void DownloaderController::checkDuplicated(const std::string& name, const std::string& md5) {
    // Taking the entry out first means that requests made by handlers during the loop start a new
    // entry and do not alter the set being walked.
    const auto waiting = duplicateFiles.extract(md5);
    if (!waiting) return;

    const std::string arrived = EngineFileUtils::get().fullPathForFilename(name);
    for (const std::string& twin : waiting.mapped()) {
        // The arrived name may itself be waiting here, and has been announced already.
        if (twin == name) continue;
        const bool copied = IosFunctions::copyItem(arrived, AppPaths::get().downloadsPath + twin);
        announce(copied ? kNotificationFileDownloaded : kNotificationFileDownloadDismissed, twin);
    }
}

void DownloaderController::downloadFailed(const std::string& url, const std::string& directory, const std::string& name,
                                          const std::string& md5, int retry, std::optional<WriteOutcome> notStored) {
    // Attempt 0 leads to 1 and 1 to 2; a failure of attempt 2, or a retry that is not accepted,
    // falls through to the dismissal.
    if (retry < kLastRetry && addFileToVeskDownload(url, directory, name, md5, retry + 1)) return;
    EngineNotificationCenter::get().postNotification(kNotificationFileDownloadDismissed,
                                                     DismissedFile::create(name, notStored));
}
