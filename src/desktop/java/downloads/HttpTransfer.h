#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

/// One HTTP or HTTPS fetch into memory, as a libcurl handle that is ready to be run. It verifies the server against
/// the system's authorities and the `TrustedAuthorities`. Belongs to the download thread.
class HttpTransfer {
public:
    explicit HttpTransfer(const std::string& url);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* getHandle() const { return handle.get(); }
    /// Whether the server answered "200 OK"; other successes do not carry the whole file.
    bool hasWholeFile() const;
    const std::string& getBody() const { return body; }

private:
    static size_t receive(char* bytes, size_t, size_t count, void* transfer);

    void restrictToTheWeb();
    void trustAddedAuthorities();

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle;
    std::string body;
};
