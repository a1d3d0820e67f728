/*
 * Keeps the folder paths of the current player, which `setPlayer` builds and `get` hands out as a
 * copy under the same lock, so that a reader never sees the paths of two players mixed. Only
 * strings are made here, no folders.
 */
#include "core/app/AppPaths.h"

#include <mutex>

#include "core/crypto/Digests.h"
#include "platform/files/EngineFileUtils.h"

namespace {

std::mutex pathsMutex;
AppPaths currentPaths;

/// The id comes from the publisher's server. One that would lead to another folder is replaced by its digest.
std::string folderNameFor(std::string_view udid) {
    // A plain id such as "ab12" is kept. "." would name the shared folder itself, ".." its parent,
    // and "a/b" a nested folder.
    const bool leadsElsewhere = udid == "." || udid == ".." || udid.find('/') != std::string_view::npos;
    return leadsElsewhere ? veskutils::encryption::md5(udid) : std::string(udid);
}

}  // namespace

AppPaths AppPaths::get() {
    const std::lock_guard lock(pathsMutex);
    return currentPaths;
}

bool AppPaths::setPlayer(std::string_view udid) {
    const std::string shared = EngineFileUtils::get().getWritablePath();
    // The name is appended directly, so the writable path has to end in a slash.
    const std::string root = shared + folderNameFor(udid) + '/';

    const std::lock_guard lock(pathsMutex);
    // False tells the caller that the player is unchanged.
    if (root == currentPaths.rootPath) return false;
    currentPaths = {
        .rootPath = root,
        .orbPath = root + "orb/",
        .tmpPath = root + "tmp/",
        .facebookPath = root + "facebook/",
        .tmpFacebookPath = root + "facebook/tmp/",
        .avatarsPath = root + "avatars/",
        .downloadsPath = shared + "downloads/",
        .tmpDownloadsPath = shared + "downloads/tmp/",
        .profilesPath = shared + "JsonFormat/",
        .tmpProfilesPath = shared + "tmpProfiles/",
    };
    return true;
}

void AppPaths::reset() {
    const std::lock_guard lock(pathsMutex);
    // The empty root matches no player's, so the next `setPlayer` returns true even for the same
    // player.
    currentPaths = {};
}
