#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/files/FileAccess.h"

/// Hands downloads to the Java side, which answers each exactly once, on the GL thread. GL thread only.
class VeskDownloadWrapper {
public:
    using OnSuccess = std::function<void(const std::string& name, const std::string& md5)>;
    /// `notStored` says how the write failed when the file arrived but could not be kept; it is empty when the file
    /// did not arrive.
    using OnFail = std::function<void(const std::string& url, const std::string& directory, const std::string& name,
                                      const std::string& md5, int retry, std::optional<WriteOutcome> notStored)>;

    /// The latest request's callbacks serve all that are under way, and go with the wrapper.
    ~VeskDownloadWrapper();

    /// Always takes the request. If the Java side cannot, the failure comes in a later frame.
    bool addFileToDownloadingQueue(const std::string& url, const std::string& directory, const std::string& name,
                                   const std::string& md5, OnSuccess succeeded, OnFail failed, int retry);
    void stopDownload();

    // What the Java side calls. A report that nobody asked for is dropped.

    static void reportSuccess(const std::string& name, const std::string& md5);
    static void reportFailure(const std::string& url, const std::string& directory, const std::string& name,
                              const std::string& md5, int retry, std::optional<WriteOutcome> notStored = {});

private:
    static inline OnSuccess onSuccess;
    static inline OnFail onFail;
};
