#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/game/Playthrough.h"

namespace {

constexpr double kMillisecondsPerNanosecond = 1e-6;
constexpr double kPercent = 100;
constexpr double kSlowFrameMilliseconds = 16;

double milliseconds(std::chrono::nanoseconds duration) {
    return static_cast<double>(duration.count()) * kMillisecondsPerNanosecond;
}

/// The frame that so large a share of frames takes at most.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + rank);
    return values[static_cast<std::size_t>(rank)];
}

void reportFrames(benchmark::State& state, const Playthrough::Result& run) {
    std::vector<double> all;
    double worstSteady = 0;
    double worstChange = 0;
    int slowSteady = 0;
    for (const auto& frame : run.frames) {
        const double work = milliseconds(frame.work);
        all.push_back(work);
        double& worst = frame.isChange ? worstChange : worstSteady;
        worst = std::max(worst, work);
        if (!frame.isChange && work > kSlowFrameMilliseconds) ++slowSteady;
    }
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["p50_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["worst_steady_ms"] = worstSteady;
    state.counters["slow_steady_frames"] = slowSteady;
    state.counters["worst_change_ms"] = worstChange;
}

/// A new player's season from the first launch to the epilogue: the game's own work in each frame.
void WholeSeasonFrames(benchmark::State& state) {
    for (auto _ : state) reportFrames(state, Playthrough::play(false));
}
BENCHMARK(WholeSeasonFrames)->Iterations(1)->Unit(benchmark::kSecond);

/// The same season fully drawn, twice in one process, to show the peak of memory and what stays behind. It has to
/// run in a process of its own.
void WholeSeasonMemory(benchmark::State& state) {
    for (auto _ : state) {
        const double first = Playthrough::play(true).peakMegabytes;
        const double second = Playthrough::play(true).peakMegabytes;
        state.counters["peak_MB"] = first;
        state.counters["second_peak_MB"] = second;
        state.counters["second_adds_pct"] = kPercent * (second / first - 1);
    }
}
BENCHMARK(WholeSeasonMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
