/*
 * Times director frames while a callback scheduled on the scene moves a grid by a fixed step and
 * turns it round at regular intervals. The grid starts at its middle row, and the benchmark runs
 * with 100 and with 10000 rows so that the two can be compared.
 */
#include <benchmark/benchmark.h>

#include "platform/render/EngineRenderer.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineScene.h"
#include "support/TestGrid.h"
#include "support/TestPlayer.h"

namespace {

constexpr float kStep = 20;
constexpr int kFramesEachWay = 150;

/// A frame in which a window-sized grid scrolls about its middle, without the rasteriser. The number of rows should
/// make no difference.
void scrollingFrame(benchmark::State& state) {
    // The grid keeps a pointer to this, so it is declared before the player and destroyed after
    // it.
    TestGrid feed;
    feed.rows = static_cast<int>(state.range(0));
    feed.columns = 3;
    feed.cellSize = {250, 100};

    const TestPlayer player;
    EngineDirector& director = EngineDirector::get();
    EngineScene* scene = EngineScene::create();
    CEFlowLayout* grid = CEFlowLayout::create(TestPlayer::kReferenceScreen, &feed, nullptr);
    grid->moveTopRowTo(static_cast<float>(feed.rows) / 2);
    scene->addChild(grid);
    scene->schedule("scroll", [grid, frame = 0](float) mutable {
        // Calls 0 to 149 move by 20, calls 150 to 299 by -20, then it repeats. One way is 3000, or
        // 30 rows of height 100, which is less than the 50 rows on either side of the middle in
        // the smaller grid.
        grid->moveTableWithOffset({0, frame++ / kFramesEachWay % 2 == 0 ? kStep : -kStep});
    });
    director.runWithScene(scene);

    director.getRenderer().setRasterisingScreen(false);
    for (auto _ : state) director.runFrame(TestPlayer::kFrameSeconds);
    // Cells built during setup are included before dividing by the iterations.
    state.counters["cellsBuilt"] = benchmark::Counter(feed.built, benchmark::Counter::kAvgIterations);
    director.getRenderer().setRasterisingScreen(true);
}
BENCHMARK(scrollingFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
