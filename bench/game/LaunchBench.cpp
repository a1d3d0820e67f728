#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/identity/OrbDataManager.h"
#include "support/HomeTest.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLaunches = 7;
constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kPercent = 100;
constexpr int kMinimisedSeconds = 10;

/// Each launch is timed by the program itself, in a process of its own; the median of several counts.
void asLaunches(benchmark::internal::Benchmark* launch) {
    launch->Iterations(1)->Repetitions(kLaunches)->ReportAggregatesOnly(true)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

/// A returning player at home, with three chapters read: their data folder, and the server's copy of their save.
class ReturningPlayer : public HomeTest {
public:
    void TestBody() override {}

    static const TemporaryFolder& folder() {
        static const TemporaryFolder made;
        static const bool isPrepared = [] {
            ReturningPlayer game;
            game.launchHome(3);
            const std::string udid = OrbDataManager::getUdid();
            const SaveStore kept = game.server.store();
            game.close();
            fs::copy(game.player.data().path(), made.path(), fs::copy_options::recursive);
            const auto store = SaveStore::open(made.path("server/"), udid);
            if (!store) throw std::runtime_error("no store for the player");
            if (const auto save = kept.getSave()) store->putSave(*save);
            for (const auto& [chapter, save] : kept.getChapters()) store->putChapter(chapter, save);
            return true;
        }();
        (void)isPrepared;
        return made;
    }
};

long long steadyNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/// Starts a program with no display and no sound, and gives what it printed on its one line.
std::string run(std::vector<std::string> arguments) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, size_t(count));
    close(output[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments.front() + " failed");
    }
    return printed;
}

/// The seconds from starting a program until the moment that it prints.
double secondsUntil(std::vector<std::string> arguments) {
    const long long start = steadyNanoseconds();
    const long long moment = std::stoll(run(std::move(arguments)));
    return static_cast<double>(moment - start) / kNanosecondsPerSecond;
}

/// A copy of the returning player's data, which a launch may change.
std::vector<std::string> probe(const TemporaryFolder& data, const char* moment) {
    fs::remove_all(data.path());
    fs::copy(ReturningPlayer::folder().path(), data.path(), fs::copy_options::recursive);
    return {TestPaths::binaries() + "marvane_launch_probe", TestPaths::content(), data.path(), moment};
}

/// What a bare SDL program needs to present its first picture with OpenGL ES, on the same driver as the game.
void FirstPictureOfABareWindow(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(secondsUntil({TestPaths::binaries() + "bare_window"}));
}
BENCHMARK(FirstPictureOfABareWindow)->Apply(asLaunches);

void FirstPictureOfTheGame(benchmark::State& state) {
    const TemporaryFolder data;
    for (auto _ : state) state.SetIterationTime(secondsUntil(probe(data, "picture")));
}
BENCHMARK(FirstPictureOfTheGame)->Apply(asLaunches);

/// From the start of the program over an existing save until the home screen takes touches.
void ReturningPlayerCanAct(benchmark::State& state) {
    const TemporaryFolder data;
    for (auto _ : state) state.SetIterationTime(secondsUntil(probe(data, "ready")));
}
BENCHMARK(ReturningPlayerCanAct)->Apply(asLaunches);

/// The whole process's processor time while the game waits in the background, in a window on a display.
void MinimisedGame(benchmark::State& state) {
    if (!getenv("DISPLAY")) return state.SkipWithError("needs a display, such as xvfb-run's");
    const TemporaryFolder data;
    for (auto _ : state) {
        auto arguments = probe(data, "minimised");
        arguments.push_back(std::to_string(kMinimisedSeconds));
        state.counters["cpu_pct"] = kPercent * std::stod(run(arguments)) / kMinimisedSeconds;
    }
}
BENCHMARK(MinimisedGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
