#pragma once

#include <string>

/// The addresses and keys that ship with the game, in "settings.json" of the content folder. They are set before the
/// workers start, and only read from then on, by any thread.
struct AppSettings {
    static constexpr const char* kFileName = "settings.json";

    std::string serverHost;
    std::string developmentServerHost;
    /// Asked for before the socket opens, to tell a dead network from a dead server.
    std::string reachabilityProbeAddress;
    /// Where downloads come from; it has no "/" at its end.
    std::string contentAddress;
    std::string helpAddress;
    std::string helpContactAddress;
    std::string copyrightLine;

    /// Saves depend on these three: after a change, none that was written before can be read.
    std::string defaultSaveKey;
    std::string saveDigestKey;
    std::string profilesDigestKey;

    /// Every field is empty until `load` or `set`.
    static const AppSettings& get();
    static void set(AppSettings settings);
    /// Reads the content folder's file. When a field is missing or wrong nothing changes, and `problem` says why.
    [[nodiscard]] static bool load(std::string& problem);
    /// For the program that hosts the game: these take the place of the hosts and the content address, now and in
    /// whatever is loaded later. An empty one leaves the file's own from the next load on.
    static void redirect(std::string serverHost, std::string contentAddress = {});
};
