/*
 * Runs downloads on one thread that owns the libcurl multi handle and the running transfers. Other
 * threads only change the locked queues and wake it. Each round collects finished transfers, fails
 * stopped requests, begins waiting ones and then sleeps. Results pass through finish, which
 * reports on the download thread and then lowers the count that isIdle reads.
 */
#include "desktop/java/downloads/DesktopDownloads.h"

#include <algorithm>
#include <list>
#include <utility>

#include "core/crypto/Digests.h"
#include "core/text/StringUtils.h"
#include "desktop/java/DesktopFiles.h"
#include "desktop/java/downloads/HttpTransfer.h"
#include "platform/files/FileAccess.h"

namespace {

constexpr size_t kParallelTransfers = 6;
constexpr int kLongestSleepMilliseconds = 60'000;

/// A transfer that is part of a multi handle for as long as it lives.
struct Running {
    // The member request is declared before transfer, whose constructor reads its URL.
    Running(CURLM* multi, DownloadRequest wanted) : multi(multi), request(std::move(wanted)), transfer(request.url) {
        curl_multi_add_handle(multi, transfer.getHandle());
    }
    // Runs before the transfer member is destroyed, so the handle leaves the multi handle while it
    // is still valid.
    ~Running() { curl_multi_remove_handle(multi, transfer.getHandle()); }

    CURLM* multi;
    DownloadRequest request;
    HttpTransfer transfer;
};

}  // namespace

/// The download thread's own state. Other threads only wake it.
struct DesktopDownloads::Session {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    // Declared after multi and so destroyed before it, since each transfer still has to remove
    // itself. A list never moves its elements.
    std::list<Running> running;

    void wake() const { curl_multi_wakeup(multi.get()); }
};

DesktopDownloads::DesktopDownloads(const DesktopFiles& files, Report report) : files(files), report(std::move(report)) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The thread uses the session from its first step, so this must come first.
    session = std::make_unique<Session>();
    thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

// Defined here, where Session is a complete type.
DesktopDownloads::~DesktopDownloads() = default;

void DesktopDownloads::start(DownloadRequest request) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(request));
    // Counted under the same lock as the push, so a request is never queued while isIdle says
    // true.
    ++unreported;
    session->wake();
}

void DesktopDownloads::stopAll() {
    const std::lock_guard lock(mutex);
    // Only set aside here; the download thread reports them as failed.
    std::ranges::move(std::exchange(waiting, {}), std::back_inserter(stopped));
    stopsRunning = true;
    session->wake();
}

bool DesktopDownloads::isIdle() const {
    const std::lock_guard lock(mutex);
    return unreported == 0;
}

void DesktopDownloads::run(const std::stop_token& stop) {
    // Cuts the sleep short when the thread is asked to stop, which could otherwise take up to a
    // minute.
    const std::stop_callback wakeToStop(stop, [this] { session->wake(); });
    while (!stop.stop_requested()) {
        int unfinished = 0;
        curl_multi_perform(session->multi.get(), &unfinished);
        // Comes before the stop, so a transfer that is already complete still reports its own
        // result. It also frees places for the requests begun below.
        collectFinishedTransfers();
        failStoppedRequests();
        beginWaitingRequests();
        curl_multi_poll(session->multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void DesktopDownloads::collectFinishedTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &left)) {
        const auto done = std::ranges::find(session->running, message->easy_handle,
                                            [](const Running& each) { return each.transfer.getHandle(); });
        const bool arrived = message->data.result == CURLE_OK && done->transfer.hasWholeFile();
        finish(done->request, arrived ? store(done->request, done->transfer.getBody()) : std::nullopt);
        // Last, because finish reads the request inside this element, and removing the handle
        // invalidates the message.
        session->running.erase(done);
    }
}

void DesktopDownloads::failStoppedRequests() {
    std::unique_lock lock(mutex);
    if (!std::exchange(stopsRunning, false)) return;
    const std::deque<DownloadRequest> neverBegun = std::exchange(stopped, {});
    // finish takes the same mutex. The running list needs no lock, as only this thread touches it.
    lock.unlock();

    for (const Running& each : session->running) finish(each.request, std::nullopt);
    session->running.clear();
    for (const DownloadRequest& request : neverBegun) finish(request, std::nullopt);
}

void DesktopDownloads::beginWaitingRequests() {
    const std::lock_guard lock(mutex);
    // A request made after a stop must not be caught by it.
    while (!stopsRunning && !waiting.empty() && session->running.size() < kParallelTransfers) {
        session->running.emplace_back(session->multi.get(), std::move(waiting.front()));
        waiting.pop_front();
    }
}

// An empty md5 skips the check. A mismatch writes nothing and counts as a failed download.
std::optional<WriteOutcome> DesktopDownloads::store(const DownloadRequest& request, const std::string& bytes) const {
    const bool isSound =
        request.md5.empty() || stringCaseInsensitiveIsEqual(veskutils::encryption::md5(bytes), request.md5);
    if (!isSound) return std::nullopt;
    return files.store(withTrailingSlash(request.directory) + request.name, bytes);
}

void DesktopDownloads::finish(const DownloadRequest& request, std::optional<WriteOutcome> stored) {
    // Runs unlocked, so the report may start another download. That one is counted before this one
    // is taken off, so isIdle does not turn true in between.
    report(request, stored);
    const std::lock_guard lock(mutex);
    --unreported;
}
