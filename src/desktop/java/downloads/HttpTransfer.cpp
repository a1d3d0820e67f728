/*
 * Prepares one libcurl handle for a download and gathers the reply in memory. The constructor sets
 * every option, so whoever holds the handle only has to run it. While it runs, libcurl passes each
 * piece of the reply to `receive`, which adds it to `body`; `hasWholeFile` is worth asking only
 * afterwards.
 */
#include "desktop/java/downloads/HttpTransfer.h"

#include <cstdlib>

#include "core/text/StringUtils.h"
#include "platform/net/TrustedAuthorities.h"

namespace {

constexpr long kStatusOk = 200;
constexpr long kMostRedirects = 5;
constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallTimeoutSeconds = 30;
// 512 shifted by 20 bits is 536,870,912 bytes, or 512 MiB.
constexpr size_t kLargestFile = size_t{512} << 20;

/// No proxy can reach the local server.
std::string hostsWithoutProxy() {
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* hosts = std::getenv(variable);
        // libcurl takes "*" as "no proxy for any host" only when it is the whole value, so nothing
        // may be put before it.
        if (hosts && std::string_view(hosts) == "*") return hosts;
        if (hosts) return std::string("localhost,127.0.0.1,::1,") + hosts;
    }
    return "localhost,127.0.0.1,::1";
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url) : handle(curl_easy_init(), curl_easy_cleanup) {
    CURL* curl = getHandle();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    // The handle keeps this address, so the object must stay where it is until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Gives up after 30 seconds below 1 byte per second. A slow download that keeps moving has no
    // time limit.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    restrictToTheWeb();
    trustAddedAuthorities();
}

bool HttpTransfer::hasWholeFile() const {
    long status = 0;
    curl_easy_getinfo(getHandle(), CURLINFO_RESPONSE_CODE, &status);
    return status == kStatusOk;
}

size_t HttpTransfer::receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<HttpTransfer*>(transfer)->body;
    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error.
    if (body.size() + count > kLargestFile) return 0;
    body.append(bytes, count);
    return count;
}

/// Addresses come from the server, which must not be able to make us read local files.
void HttpTransfer::restrictToTheWeb() {
    curl_easy_setopt(getHandle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(getHandle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(getHandle(), CURLOPT_MAXREDIRS, kMostRedirects);
}

/// The added authorities take the place of the system's bundle file. Its folder of certificates stays in use.
void HttpTransfer::trustAddedAuthorities() {
    std::string bundle = concatenateFromVector(TrustedAuthorities::all(), "\n");
    if (bundle.empty()) return;
    // libcurl copies the blob, so `bundle` may go when this method returns.
    curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
    curl_easy_setopt(getHandle(), CURLOPT_CAINFO_BLOB, &blob);
}
