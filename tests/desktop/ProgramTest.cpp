#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/TemporaryFolder.h"
#include "support/TestPaths.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Runs the real program with no display.
class Program : public testing::Test {
protected:
    int run(const std::string& arguments) {
        const std::string command = "cd '" + folder.path() + "' && env -i HOME=\"$PWD\" XDG_RUNTIME_DIR=\"$PWD\" '" +
                                    TestPaths::binaries() + "marvane' " + arguments + " >out 2>err";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
};

TEST_F(Program, PrintsItsHelpAndVersion) {
    EXPECT_EQ(run("--help"), 0);
    EXPECT_THAT(folder.read("out"), AllOf(HasSubstr("--data-dir"), HasSubstr("IPv6 address in brackets, such as [::1]"),
                                          HasSubstr("port is always 1986")));
    EXPECT_EQ(run("--version"), 0);
    EXPECT_THAT(folder.read("out"), StartsWith("Marvane 2."));
}

TEST_F(Program, StartsANewGameAndEndsWellWhenItsWindowIsClosed) {
    // The window hears of a polite signal as of its close button. No leaks are looked for: the program unloads the
    // graphics driver as it ends, after which the driver's leftovers cannot be told from ours.
    const std::string script =
        "cd '" + folder.path() +
        "'; export ASAN_OPTIONS=detect_leaks=0; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
        TestPaths::binaries() + R"(marvane' --data-dir data --window 375x724 & game=$!
        for try in $(seq 1200); do ls data/server/*/* >/dev/null 2>&1 && break; sleep 0.05; done
        kill -TERM $game; wait $game && ls data/*/game_1.sav data/server/*/* >out)";
    EXPECT_EQ(std::system(script.c_str()), 0);
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    folder.write("file", "");
    // Settings alone make no game, and neither do the sources of one.
    folder.write("hollow/settings.json", "{}");
    const std::string sources = "--content '" + TestPaths::source() + "sample'";
    const std::pair<std::string, const char*> cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--window 750", "--window"},
        {"--window 750x1448x2", "--window"},
        {"--content nowhere", "nowhere"},
        {"--content hollow", "hollow holds no packed game"},
        {sources, "sample holds no packed game"},
        {"--server 127.0.0.1:1986", "without a port"},
        {"--server bad:host:name", "without a port"},
        {"--server ::1", "an IPv6 address goes in brackets, as in [::1]"},
        {"--server fe80::1:2", "in brackets"},
        {"--server 'a host'", "expected a host name"},
        {"--data-dir file/saves", "file/saves"},
        {"", "no display"},
        // Good hosts get as far as the display.
        {"--server games.example.com", "no display"},
        {"--server [::1]", "no display"},
    };
    for (const auto& [arguments, reason] : cases) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        const std::string complaint = folder.read("err");
        EXPECT_THAT(complaint, AllOf(StartsWith("marvane: "), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

}  // namespace
