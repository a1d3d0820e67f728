/*
 * Turns the command line into the settings that a `Phone` starts with, and into an optional server
 * host. `Options::parse` first lets CLI11 fill plain strings, then has the helpers check the
 * window, the host, the content folder and the data folder, in this order, and the first bad value
 * throws. The data folder comes last because its check creates the folder, so a launch that fails
 * on another option leaves no new folder behind.
 */
#include "desktop/Options.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "app/loading/LoadingSceneProgress.h"
#include "core/app/AppSettings.h"
#include "core/wire/OrbProtocol.h"
#include "desktop/Version.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4096;

// Unset and empty variables both come back as "". The test is needed because `getenv` returns null
// for an unset name, and a `std::string` must not be built from null.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path defaultDataFolder() {
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (const fs::path base = environment("XDG_DATA_HOME"); base.is_absolute()) return base / "marvane";
    if (const fs::path home = environment("HOME"); !home.empty()) return home / ".local/share/marvane";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

/// The build packs the sample beside the folder that holds the program.
fs::path packedSample() {
    // The link names the running program, so /opt/m/bin/marvane gives /opt/m/content/game,
    // whatever the working directory is. Throws if the link cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/game";
}

std::string asFolder(const fs::path& path) {
    // Appending "" makes the path end in a slash, and normalising then folds the dots away: from
    // /home/u, "a/../b" becomes "/home/u/b/". Links are not followed.
    return (fs::absolute(path) / "").lexically_normal();
}

/// What a launch reads before it can show anything. The sources of a game have settings too, but no packed layout.
std::array<fs::path, 2> firstFilesOfAGame() {
    return {AppSettings::kFileName, fs::path("Menu") / LoadingSceneProgress::kLayoutFile};
}

std::string checkedContentFolder(const fs::path& folder) {
    for (const fs::path& file : firstFilesOfAGame()) {
        if (access((folder / file).c_str(), R_OK) != 0) {
            throw std::runtime_error("--content: " + folder.string() + " holds no packed game (cannot read " +
                                     file.string() + " there); it takes a folder that the build packs, such as " +
                                     packedSample().string());
        }
    }
    return asFolder(folder);
}

// Plain ranges do not depend on the locale, and take the negative `char` values that
// `std::isdigit` must not be given.
bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isHexDigit(char character) {
    return isDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

bool isIpv6Address(std::string_view text) {
    // Even the shortest address, "::", has two colons, while "host:80" has one and so is not
    // mistaken for an address. The dot admits forms such as ::ffff:1.2.3.4.
    return std::ranges::count(text, ':') >= 2 && std::ranges::all_of(text, [](char character) {
               return isHexDigit(character) || character == ':' || character == '.';
           });
}

/// A name or an IPv4 address, or an IPv6 address in brackets. The port is always the protocol's, so none is given.
bool isHost(std::string_view text) {
    // The size test leaves at least one character between the brackets: "[::1]" passes "::1" on,
    // and "[]" falls through to the name test, which refuses brackets.
    if (text.size() > 2 && text.starts_with('[') && text.ends_with(']')) {
        return isIpv6Address(text.substr(1, text.size() - 2));
    }
    return !text.empty() && std::ranges::all_of(text, [](char character) {
        return isLetter(character) || isDigit(character) || character == '.' || character == '-' || character == '_';
    });
}

void checkServerHost(const std::string& text) {
    if (isHost(text)) return;
    // Reached only when `isHost` has refused the text, so a bare "::1" gets the hint to write
    // [::1] and anything else, such as "host:80", the general message.
    if (isIpv6Address(text)) {
        throw std::runtime_error("--server: an IPv6 address goes in brackets, as in [" + text + "], not " + text);
    }
    const std::string port = std::to_string(kOrbPort);
    throw std::runtime_error("--server: expected a host name, without a port as it is always " + port + ", not " +
                             text);
}

std::string checkedDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that exists already is no error for `create_directories`, so the permissions are
    // tested separately. Files in a folder can be reached only with X_OK as well.
    if (error || access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw std::runtime_error("cannot keep saves in " + folder.string() + ": " +
                                 (error ? error.message() : "no permission"));
    }
    return asFolder(folder);
}

EngineSize parseWindowSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    const auto isSide = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // Exactly two fields must match. "750x1448" gives 2, but "750x1448pt" gives 3, as `rest`
    // catches the "p". Five digits at most keep the numbers within an `int`: "123456x800" stops
    // after 12345, where an "x" is due, and gives 1.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !isSide(width) || !isSide(height)) {
        throw std::runtime_error("--window: expected WxH with sides from " + std::to_string(kSmallestSide) + " to " +
                                 std::to_string(kLargestSide) + ", not " + text);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    std::string dataFolder;
    std::string contentFolder;
    std::string window = "750x1448";
    Options options;

    CLI::App app("Marvane, a story game. The mouse is your finger, and Escape is the back key.", "marvane");
    app.set_version_flag("--version", "Marvane " + std::string(appVersion()), "Print the version and exit");
    app.add_option("--data-dir", dataFolder, "Where saves are kept (default: $XDG_DATA_HOME/marvane)")
        ->type_name("DIR");
    app.add_option("--content", contentFolder, "The packed game to play (default: the sample)")->type_name("DIR");
    app.add_option("--window", window, "The phone's screen in points (default: " + window + ")")->type_name("WxH");
    app.add_option("--server", options.serverHost,
                   "The game server's host name, or its IPv6 address in brackets, such as [::1]; its port is always " +
                       std::to_string(kOrbPort) + " (default: a local server)")
        ->type_name("HOST");
    // CLI11 reports a request for the help or the version by throwing a `CLI::Success`, and `exit`
    // prints the text. Real parse errors are not caught here; they reach the caller as the
    // `std::runtime_error` that they derive from.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }

    options.phone.screenSize = parseWindowSize(window);
    if (options.serverHost) checkServerHost(*options.serverHost);
    // The sample goes through the same check as a folder that the user names, so a missing sample
    // is reported here too.
    options.phone.contentFolder =
        checkedContentFolder(contentFolder.empty() ? packedSample() : fs::path(contentFolder));
    options.phone.dataFolder = checkedDataFolder(dataFolder.empty() ? defaultDataFolder() : fs::path(dataFolder));
    return options;
}
