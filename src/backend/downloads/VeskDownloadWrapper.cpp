/*
 * Passes download requests to Java and routes the reports back through a static pair of callbacks.
 * A request stores its callbacks before it makes the Java call, so that a report finds them in
 * place, and a call that cannot be made becomes a failure report in a GL job.
 */
#include "backend/downloads/VeskDownloadWrapper.h"

#include "core/device/JavaClasses.h"
#include "core/threads/ThreadController.h"
#include "platform/java/EngineJniBridge.h"

// The callbacks are static, so without this they would outlive the wrapper along with whatever
// they captured.
VeskDownloadWrapper::~VeskDownloadWrapper() {
    onSuccess = nullptr;
    onFail = nullptr;
}

bool VeskDownloadWrapper::addFileToDownloadingQueue(const std::string& url, const std::string& directory,
                                                    const std::string& name, const std::string& md5,
                                                    OnSuccess succeeded, OnFail failed, int retry) {
    onSuccess = std::move(succeeded);
    onFail = std::move(failed);
    if (!EngineJniBridge::call(JavaFileDownloader::downloadFromURL, url, directory, name, md5, retry)) {
        // The job holds copies of the arguments and not the wrapper, so it may run after the
        // wrapper is gone; it then finds an empty callback and does nothing.
        runOnGLThread([=] { reportFailure(url, directory, name, md5, retry); });
    }
    return true;
}

void VeskDownloadWrapper::stopDownload() {
    EngineJniBridge::call(JavaFileDownloader::stopAllDownloads);
}

// Both call a copy, because a callback that asks for another download replaces itself.

void VeskDownloadWrapper::reportSuccess(const std::string& name, const std::string& md5) {
    if (const OnSuccess callback = onSuccess) callback(name, md5);
}

void VeskDownloadWrapper::reportFailure(const std::string& url, const std::string& directory, const std::string& name,
                                        const std::string& md5, int retry, std::optional<WriteOutcome> notStored) {
    if (const OnFail callback = onFail) callback(url, directory, name, md5, retry, notStored);
}
