#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/files/FileAccess.h"

class DesktopFiles;

/// The five values of a "downloadFromURL" call.
struct DownloadRequest {
    std::string url;
    std::string directory;
    std::string name;
    /// Empty when the file is not to be checked.
    std::string md5;
    int retry = 0;

    bool operator==(const DownloadRequest&) const = default;
};

/// Fetches files, a few at a time, on a thread of its own. A file appears whole and with the right digest, or not at
/// all, and every request is reported exactly once. Any thread.
class DesktopDownloads {
public:
    /// Called on the download thread, with how storing the file ended; with nothing when it did not arrive whole and
    /// with the right digest.
    using Report = std::function<void(const DownloadRequest& request, std::optional<WriteOutcome> stored)>;

    DesktopDownloads(const DesktopFiles& files, Report report);
    /// Abandons what is unfinished, without reports.
    ~DesktopDownloads();

    void start(DownloadRequest request);
    /// Fails every request made so far that has not finished.
    void stopAll();
    /// Whether every request has been reported.
    bool isIdle() const;

private:
    struct Session;

    void run(const std::stop_token& stop);
    void failStoppedRequests();
    void beginWaitingRequests();
    void collectFinishedTransfers();
    std::optional<WriteOutcome> store(const DownloadRequest& request, const std::string& bytes) const;
    void finish(const DownloadRequest& request, std::optional<WriteOutcome> stored);

    const DesktopFiles& files;
    Report report;
    std::unique_ptr<Session> session;

    mutable std::mutex mutex;
    std::deque<DownloadRequest> waiting;
    std::deque<DownloadRequest> stopped;
    bool stopsRunning = false;
    size_t unreported = 0;

    std::jthread thread;
};
