#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/render/EngineRenderer.h"
#include "platform/scene/EngineDirector.h"
#include "support/ReadingTest.h"

namespace {

/// Imani on the terrace, with a long line that she says again and again.
struct TalkingImani : ReadingTest {
    TalkingImani() {
        openScript(R"([{"type": "move_camera", "convId": 12}, {"type": "enter", "character": 5001, "to": 2},
            {"type": "dialogue_line", "id": 1, "next": 1, "character": 5001, "animation": "smile", "text":
             "That star burned out ages ago, and its light is only now getting round to telling us. I have dated people like that."}])");
        waitForTurn();
    }
    void TestBody() override {}

    using ReadingTest::engine;
};

/// A frame's own work, without the rasteriser, over the whole life of a line: the frame that sets it up counts too.
void FrameWhileALineTypes(benchmark::State& state) {
    using Microseconds = std::chrono::duration<double, std::micro>;
    const TalkingImani game;
    EngineDirector& director = EngineDirector::get();
    director.getRenderer().setRasterisingScreen(false);

    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TalkingImani::engine().finishWaitingBeforeNext();
        director.runFrame(TestPlayer::kFrameSeconds);
        frames.push_back(Microseconds(std::chrono::steady_clock::now() - start).count());
    }
    director.getRenderer().setRasterisingScreen(true);

    std::ranges::sort(frames);
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(FrameWhileALineTypes)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
