#include <benchmark/benchmark.h>

#include "core/codec/Decoder.h"
#include "support/ReadingTest.h"

namespace {

/// The game at the last line of a long chapter of lines, notes and conditions, which it has skipped through.
struct LongChapter : ReadingTest {
    explicit LongChapter(std::int64_t instructions) {
        std::string script = "[";
        for (std::int64_t written = 0; written < instructions; written += 4) {
            script += R"({"type": "dialogue_line", "text": "On"}, {"type": "dialogue_line", "text": "And on"},
                         {"type": "note", "key": "n", "text": "1"},
                         {"type": "if", "conditions": [{"lval": "[n]", "op": "<", "rval": "0", "next": 1}]},)";
        }
        openScript(script + R"({"type": "stop_skipping"}, {"type": "dialogue_line", "text": "There"}])", markAsPassed);
        holdToSkip();
        readUntil("There");
    }
    void TestBody() override {}

    /// As after loading a save whose count of steps is behind its trace.
    static void replay() {
        Decoder decoder;
        decoder.loadFromString(R"({"instructionsExecuted": 0})");
        engine().initWithDecoder(decoder);
        engine().start({});
    }

    using ReadingTest::player;
};

void Replay(benchmark::State& state) {
    LongChapter chapter(state.range());
    for (auto _ : state) {
        chapter.replay();
        state.PauseTiming();
        chapter.player.step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range());
    state.SetComplexityN(state.range());
}
BENCHMARK(Replay)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Iterations(20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
