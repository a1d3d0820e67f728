#include <benchmark/benchmark.h>

#include "support/GameStateTest.h"

namespace {

/// A game that has been saved and uploaded with a number of finished six-chapter seasons.
struct SavedGame : GameStateTest {
    explicit SavedGame(std::int64_t seasons) {
        game.playSeason();
        for (int copy = 1; copy < seasons; ++copy) game.state->seasons[Sample::kSeason + copy] = game.season();
        game.saves->save(SaveReason::kEndStory, false, true);
    }
    void TestBody() override {}

    using GameStateTest::game;
};

void measure(benchmark::State& state, const std::function<void(SampleGame&)>& work) {
    SavedGame saved(state.range());
    for (auto _ : state) work(saved.game);
    state.counters["bytes"] = static_cast<double>(saved.game.encoded().size());
    state.SetComplexityN(state.range());
}

/// What the timer costs while nothing happens: one encoding and one digest.
void UnchangedSave(benchmark::State& state) {
    measure(state, [](SampleGame& game) { game.saves->save(SaveReason::kTimer, false, true); });
}
BENCHMARK(UnchangedSave)->RangeMultiplier(10)->Range(1, 100)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

/// With the check of both copies and the flush to the disk, but no upload.
void ChangedSave(benchmark::State& state) {
    measure(state, [](SampleGame& game) {
        game.state->addChaptersRead(1);
        game.saves->save(SaveReason::kTimer);
    });
}
BENCHMARK(ChangedSave)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadAtLaunch(benchmark::State& state) {
    measure(state, [](SampleGame& game) { benchmark::DoNotOptimize(game.relaunch()); });
}
BENCHMARK(LoadAtLaunch)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
