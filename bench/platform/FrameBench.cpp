/*
 * Times whole director frames over a scene of small sprites and twenty labels, with the sprites
 * either drifting or at rest. The scene is built and run for a few frames before the clock starts,
 * with the drawing of the screen switched off until the measurement is over. Counters add the
 * allocations of the timed loop and the draw calls and triangles of the last frame.
 */
#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "bench/AllocationCount.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineScene.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "support/TestPlayer.h"

namespace {

constexpr int kLabelCount = 20;
constexpr int kSpritePixels = 32;
// Run before the measurement, so that work done only in a scene's first frames enters neither the
// time nor the allocations.
constexpr int kWarmUpFrames = 3;
constexpr float kFontSize = 28;
constexpr EngineSize kScreen = TestPlayer::kReferenceScreen;

void addSprites(EngineScene& scene, int count) {
    EngineTexture* texture = EngineTexture::createWithImage(EngineImage(kSpritePixels, kSpritePixels), true);
    for (int i = 0; i < count; ++i) {
        EngineSprite* sprite = EngineSprite::createWithTexture(texture);
        // Steps 37 to the right for each sprite and wraps at the screen's width, while the height
        // rises evenly from zero: sprite 500 of 1,000 sits at half the height.
        sprite->setPosition(float(i * 37 % int(kScreen.width)), kScreen.height * float(i) / float(count));
        scene.addChild(sprite);
    }
}

void addLabels(EngineScene& scene) {
    EngineFileUtils::get().addSearchPath("fonts");
    for (int i = 0; i < kLabelCount; ++i) {
        EngineLabel* label = createLabelTTF("A warm evening by the lagoon, take " + std::to_string(i), "", kFontSize);
        // Dividing by one more than the number of labels keeps them off both edges: the first is
        // at 1/21 of the height, the last at 20/21.
        label->setPosition(kScreen.width / 2, kScreen.height * float(i + 1) / (kLabelCount + 1));
        scene.addChild(label);
    }
}

// Takes the first children of the scene to be the sprites, so addSprites has to run before
// addLabels, and the scene must have at least as many children as the count.
void driftSprites(EngineScene& scene, size_t count) {
    for (EngineNode* sprite : std::span(scene.getChildren()).first(count)) {
        const float x = sprite->getPositionX() + 1;
        // A sprite that reaches the right edge starts again at the left, so it does not drift out
        // of view however many frames run.
        sprite->setPositionX(x < kScreen.width ? x : 0);
    }
}

/// A frame's own work: update, visit and batching, without the rasteriser.
void frame(benchmark::State& state, bool moving) {
    const TestPlayer player;
    EngineDirector& director = EngineDirector::get();
    const auto spriteCount = static_cast<int>(state.range(0));

    EngineScene* scene = EngineScene::create();
    addSprites(*scene, spriteCount);
    addLabels(*scene);
    if (moving) scene->schedule("drift", [=](float) { driftSprites(*scene, size_t(spriteCount)); });
    director.runWithScene(scene);
    director.getRenderer().setRasterisingScreen(false);
    for (int i = 0; i < kWarmUpFrames; ++i) director.runFrame(TestPlayer::kFrameSeconds);

    // Read right around the loop, so that building the scene is left out. The counter is the sum
    // over all iterations, not a figure for one frame.
    const size_t allocationsBefore = allocationCount();
    for (auto _ : state) director.runFrame(TestPlayer::kFrameSeconds);
    const size_t allocations = allocationCount() - allocationsBefore;

    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = director.getRenderer().getLastFrameStats().drawCalls;
    state.counters["triangles"] = director.getRenderer().getLastFrameStats().triangles;
    // The renderer belongs to the shared director, so the setting is put back for whatever runs
    // next.
    director.getRenderer().setRasterisingScreen(true);
}

BENCHMARK_CAPTURE(frame, moving, true)->Arg(1'000)->Arg(3'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, still, false)->Arg(1'000)->Unit(benchmark::kMillisecond);

}  // namespace
