/*
 * Fills the one shared settings object from a JSON file and lays the host program's redirects over
 * it. `load` reads into a local object and passes it to `set` only when every field in the table
 * is good, so a bad file leaves the current settings alone. `set` applies the redirects each time,
 * which is how they outlast a later load. There is no lock, so all of this must be over before
 * other threads read.
 */
#include "core/app/AppSettings.h"

#include <utility>

#include "core/codec/Decoder.h"
#include "core/wire/OrbProtocol.h"
#include "platform/files/EngineFileUtils.h"

namespace {

// Zero can mean "any length" because an empty text is refused before the length is looked at.
constexpr std::size_t kAnyLength = 0;

struct Field {
    const char* key;
    std::string AppSettings::*member;
    std::size_t length = kAnyLength;
};

// Fields are read in this order up to the first fault, so only that one is reported.
constexpr Field kFields[] = {
    {"serverHost", &AppSettings::serverHost},
    {"developmentServerHost", &AppSettings::developmentServerHost},
    {"reachabilityProbeAddress", &AppSettings::reachabilityProbeAddress},
    {"contentAddress", &AppSettings::contentAddress},
    {"helpAddress", &AppSettings::helpAddress},
    {"helpContactAddress", &AppSettings::helpContactAddress},
    {"copyrightLine", &AppSettings::copyrightLine},
    {"defaultSaveKey", &AppSettings::defaultSaveKey},
    {.key = "saveDigestKey", .member = &AppSettings::saveDigestKey, .length = 4},
    {.key = "profilesDigestKey", .member = &AppSettings::profilesDigestKey, .length = 3},
};

AppSettings currentSettings;
std::string redirectedHost;
std::string redirectedContentAddress;

/// What is wrong with the file, or the empty text.
std::string readInto(AppSettings& settings, const std::string& path) {
    Decoder decoder;
    if (!decoder.loadFromFile(path)) return "cannot be read";
    if (decoder.isEmpty()) return "is not JSON";

    for (const Field& field : kFields) {
        std::string& text = settings.*field.member;
        // A missing member leaves the text empty and one of the wrong kind reads as empty, so the
        // single test below catches both.
        decoder.get(text, field.key);
        if (text.empty()) return std::string("has no text for ") + field.key;
        if (field.length != kAnyLength && text.size() != field.length) {
            return "needs " + std::to_string(field.length) + " characters for " + field.key;
        }
    }
    return {};
}

}  // namespace

const AppSettings& AppSettings::get() {
    return currentSettings;
}

void AppSettings::set(AppSettings settings) {
    if (!redirectedHost.empty()) {
        settings.serverHost = redirectedHost;
        // Redirecting to "devbox" gives "devbox" as the server host and "devbox:" with `kOrbPort`
        // as the development host.
        settings.developmentServerHost = redirectedHost + ':' + std::to_string(kOrbPort);
    }
    // Slashes are cut after the redirect, so both sources get the same form: "a/b//" becomes
    // "a/b".
    if (!redirectedContentAddress.empty()) settings.contentAddress = redirectedContentAddress;
    while (settings.contentAddress.ends_with('/')) settings.contentAddress.pop_back();
    currentSettings = std::move(settings);
}

void AppSettings::redirect(std::string serverHost, std::string contentAddress) {
    // Passing an empty text does not bring back the file's value here, since the current settings
    // were already overwritten; that takes another load.
    redirectedHost = std::move(serverHost);
    redirectedContentAddress = std::move(contentAddress);
    set(currentSettings);
}

bool AppSettings::load(std::string& problem) {
    // Not through the search paths: a download must never replace the keys or the hosts.
    const std::string path = EngineFileUtils::get().getDefaultResourceRootPath() + kFileName;
    AppSettings settings;
    if (const std::string fault = readInto(settings, path); !fault.empty()) {
        problem = path + ' ' + fault;
        return false;
    }
    set(std::move(settings));
    return true;
}
