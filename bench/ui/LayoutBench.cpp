/*
 * Times the building of interface trees: one from a layout generated in memory, the other a popup
 * made through its own factory. Both set the search paths before anything looks up a file. Each
 * iteration has its own pool, so releasing what was built is part of the measured time.
 */
#include <benchmark/benchmark.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/EngineFileUtils.h"
#include "support/TestLayout.h"
#include "support/TestPlayer.h"
#include "ui/layout/LuxWidget.h"
#include "ui/popups/GenericPopup.h"

namespace {

void useTheKit() {
    EngineFileUtils::get().setSearchPaths({"menus-hd", "common", "fonts", "Menu"});
}

/// Rows of four nodes each: a holder, a panel, a picture and a label.
void BuildLayoutOf100Nodes(benchmark::State& state) {
    TestPlayer player;
    useTheKit();
    std::string rows;
    // 25 rows of four nodes give the 100 of the benchmark's name.
    for (int row = 0; row < 25; ++row) {
        const std::string number = std::to_string(row);
        // Row 0 gets no comma and later rows start with one, so none trails at the end of the
        // list.
        rows += std::string(row ? "," : "") + "{'name':'row_" + number + "','sizeAbs':'600,80','children':[" +
                "{'class':'CESprite9Slice','image':'option_02.png','sizeRel':'1'}," +
                "{'class':'Sprite','image':'star_particle2.png','posRel':'0,0.5','anchor':'0,0.5'}," +
                "{'class':'LabelTTF','content':'Chapter " + number + "','fontSize':'30','sizeRel':'0.8,1'}]}";
    }
    // Made once and held across iterations, which leaves turning the text into a dictionary out of
    // the timing.
    const AutoManagedPtr<EngineDictionary> layout = layoutOf(rows);
    for (auto _ : state) {
        const AutoreleasePool pool;
        // The widget is a temporary: it is destroyed at the end of this statement, before the pool
        // drains.
        benchmark::DoNotOptimize(LuxWidget(layout.get(), {}).isLoaded());
    }
}
BENCHMARK(BuildLayoutOf100Nodes)->Unit(benchmark::kMillisecond);

void OpenPopupFromItsFile(benchmark::State& state) {
    TestPlayer player;
    useTheKit();
    for (auto _ : state) {
        const AutoreleasePool pool;
        benchmark::DoNotOptimize(GenericPopup::create("Title", "A question", "Yes", {}, "No", {},
                                                      MenuDisplayMode::FullScreen,
                                                      GenericPopupTapOutsideAction::Close));
    }
}
BENCHMARK(OpenPopupFromItsFile)->Unit(benchmark::kMillisecond);

}  // namespace
