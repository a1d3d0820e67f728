#pragma once

#include <string>
#include <string_view>

/// The folders that the game writes to. Each ends with "/", and all are empty until the player is known.
/// Any thread can ask: it gets a copy, which stays whole while the GL thread changes the player.
struct AppPaths {
    /// One player's folders.
    std::string rootPath;
    std::string orbPath;
    std::string tmpPath;
    std::string facebookPath;
    std::string tmpFacebookPath;
    std::string avatarsPath;

    /// Shared by all players of the device.
    std::string downloadsPath;
    std::string tmpDownloadsPath;
    std::string profilesPath;
    std::string tmpProfilesPath;

    static AppPaths get();
    /// Names the player's folders in the writable path, without making them. False when nothing changes.
    static bool setPlayer(std::string_view udid);
    /// Back to no player.
    static void reset();
};
