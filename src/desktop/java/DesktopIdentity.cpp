/*
 * Keeps two ids in files and answers a few questions about the device. The constructor loads or
 * creates both ids, so an object exists only if both could be read or stored.
 */
#include "desktop/java/DesktopIdentity.h"

#include <sys/utsname.h>

#include <random>
#include <stdexcept>

#include "core/text/StringUtils.h"
#include "platform/files/FileAccess.h"

namespace {

constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kUserIdFile = "publisher-user";

/// The saves are found by these ids. Playing on with one that the next start cannot know would lose the game.
std::string loadOrCreateId(const std::string& folder, const char* fileName) {
    const std::string path = withTrailingSlash(folder) + fileName;
    const std::optional<std::string> stored = readWholeFile(path);
    // A file that exists but cannot be read must not be replaced by a new id. A missing or blank
    // one goes on and gets a new id.
    if (!stored && isRegularFile(path)) throw std::runtime_error("cannot read " + path);

    std::string id = veskutils::string::trim(stored.value_or(""));
    if (!id.empty()) return id;

    id = DesktopIdentity::generateUuid();
    if (!createDirectories(folder) || !writeFileSafely(path, id + '\n'))
        throw std::runtime_error("cannot write " + path);
    return id;
}

utsname systemNames() {
    utsname names{};
    // `names` starts zeroed, so `machine` is an empty string if the call fails.
    uname(&names);
    return names;
}

}  // namespace

DesktopIdentity::DesktopIdentity(const std::string& writableFolder)
    : deviceId(loadOrCreateId(writableFolder, kDeviceIdFile)), userId(loadOrCreateId(writableFolder, kUserIdFile)) {}

std::string DesktopIdentity::generateUuid() {
    constexpr std::string_view kAnyDigit = "0123456789abcdef";
    constexpr std::string_view kVariantDigit = "89ab";
    thread_local std::random_device random;

    // Each x becomes any hex digit and v one of 8, 9, a or b, the variant digit; the 4 is the
    // version and stays. Both digit sets have a power of two as their size, so the remainder
    // favours no digit.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : uuid) {
        if (place != 'x' && place != 'v') continue;
        const std::string_view digits = place == 'x' ? kAnyDigit : kVariantDigit;
        place = digits[random() % digits.size()];
    }
    return uuid;
}

std::string DesktopIdentity::deviceModel() {
    return std::string("Desktop ") + systemNames().machine;
}

std::string DesktopIdentity::systemVersion() {
    return "14";
}
