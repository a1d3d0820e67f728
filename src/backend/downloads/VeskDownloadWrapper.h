#pragma once

#include <functional>
#include <string>

/// Hands downloads to the Java side, which answers each exactly once, on the GL thread. GL thread only.
class VeskDownloadWrapper {
public:
    using OnSuccess = std::function<void(const std::string& name, const std::string& md5)>;
    using OnFail = std::function<void(const std::string& url, const std::string& directory, const std::string& name,
                                      const std::string& md5, int retry)>;

    /// The latest request's callbacks serve all that are under way, and go with the wrapper.
    ~VeskDownloadWrapper();

    /// Always takes the request. If the Java side cannot, the failure comes in a later frame.
    bool addFileToDownloadingQueue(const std::string& url, const std::string& directory, const std::string& name,
                                   const std::string& md5, OnSuccess succeeded, OnFail failed, int retry);
    void stopDownload();

    // What the Java side calls. A report that nobody asked for is dropped.

    static void reportSuccess(const std::string& name, const std::string& md5);
    static void reportFailure(const std::string& url, const std::string& directory, const std::string& name,
                              const std::string& md5, int retry);

private:
    static inline OnSuccess onSuccess;
    static inline OnFail onFail;
};
