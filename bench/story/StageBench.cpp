/*
 * Two benchmarks of the story's stage. One runs whole director frames over a place with three
 * actors, the other switches a single model between two looks. Both need a player and a sample
 * stage before they create anything, and both do their setup ahead of the timed loop, so that only
 * the repeated frame or change of look is measured.
 */
#include <benchmark/benchmark.h>

#include "model/records/CharacterProfile.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/EngineRenderer.h"
#include "platform/scene/EngineDirector.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "support/StageTest.h"

namespace {

// Run untimed, to keep work that only the first frames do out of the figures.
constexpr int kWarmUpFrames = 300;

/// Update, visit and batching of the terrace with three characters, without the rasteriser.
void placeFrame(benchmark::State& state) {
    const TestPlayer player;
    const SampleStage game;
    EngineDirector& director = EngineDirector::get();

    EngineScene* scene = EngineScene::create();
    GameLayer* place = GameLayer::create(Sample::kTerrace, {});
    scene->addChild(place);
    place->moveToConversationItem(0, 0, false, nullptr, true, 0);
    for (const int id : {Cast::Imani, Cast::Mateo, Cast::Juno}) SampleStage::addActor(*place, id, id != Cast::Mateo);
    director.runWithScene(scene);
    // The renderer belongs to the shared director, so this setting outlasts the function and has
    // to be turned back on below.
    director.getRenderer().setRasterisingScreen(false);
    for (int i = 0; i < kWarmUpFrames; ++i) director.runFrame(TestPlayer::kFrameSeconds);

    for (auto _ : state) director.runFrame(TestPlayer::kFrameSeconds);

    // Read after the loop, so it is the count of the last frame, not a sum or an average.
    state.counters["drawCalls"] = director.getRenderer().getLastFrameStats().drawCalls;
    director.getRenderer().setRasterisingScreen(true);
}
BENCHMARK(placeFrame)->Unit(benchmark::kMillisecond);

/// From one whole look to another, each of which a second model keeps loaded.
void dressWithCachedTextures(benchmark::State& state) {
    const TestPlayer player;
    const SampleStage game;
    const auto modelOf = [](int id) { return Model::create(GameProfile::find<CharacterProfile>(id)); };
    const AutoManagedPtr<Model> wearers[] = {modelOf(Cast::Imani), modelOf(Cast::Juno)};
    const AutoManagedPtr<Model> model = modelOf(Cast::Juno);

    for (std::size_t turn = 0; auto _ : state) {
        const AutoreleasePool pool;
        // Turns 0, 1, 2 take looks 0, 1, 0. The model was made as Juno, so beginning with Imani's
        // look makes even the first turn a change.
        model->setLook(wearers[turn++ % std::size(wearers)]->getLook());
    }
}
BENCHMARK(dressWithCachedTextures)->Unit(benchmark::kMillisecond);

}  // namespace
