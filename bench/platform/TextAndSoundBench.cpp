/*
 * Times the text and sound work that recurs during play: changing and drawing a label, preparing
 * an animated one, and mixing a buffer of sound. The benchmarks that draw use a renderer of their
 * own with the screen's rasterising off and finish a frame each round, so that batching is
 * included. Each benchmark sets up the file lookup itself and so can run alone.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/EngineAudio.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineRenderer.h"
#include "platform/text/LabelFunctions.h"
#include "support/TestPaths.h"
#include "ui/text/AnimatedLabelTTF.h"

namespace {

// Plain ASCII, so that substr can cut it anywhere without splitting a character. Its length is the
// 120 in TypewriterPrepares120Characters, so the two have to change together.
const std::string kLine =
    "Everybody gathers around the firepit, wondering whether tonight's unexpected announcement is a hidden trap or a "
    "present.";

void useSampleContent() {
    EngineFileUtils::get().setDefaultResourceRootPath(TestPaths::content());
    EngineFileUtils::get().setSearchPaths({"fonts", "Sounds", "soundEffects"});
}

/// A typewriter's dearest frame: all of a bubble's text is shaped, wrapped and turned into quads anew.
void LabelNewTextEveryFrame(benchmark::State& state) {
    useSampleContent();
    EngineRenderer renderer;
    renderer.setScreen({750, 1448}, {0, 0, 750, 1448});
    renderer.setRasterisingScreen(false);
    const AutoManagedPtr<EngineLabel> label = createLabelTTF("", "NotoSans-Regular", 34, {500, 0});
    size_t frame = 0;
    for (auto _ : state) {
        // The length alternates between 119 and 120, so the text always differs from that of the
        // frame before and the label cannot keep its earlier result.
        label->setStringWithoutTranslation(kLine.substr(0, kLine.size() - ++frame % 2));
        label->draw(renderer, {});
        renderer.finishFrame();
    }
}
BENCHMARK(LabelNewTextEveryFrame)->Unit(benchmark::kMicrosecond);

/// What a typewriter does each frame: a letter more of its text shows, wrapped and turned into quads.
void TypewriterShowsALetterMoreEveryFrame(benchmark::State& state) {
    useSampleContent();
    EngineRenderer renderer;
    renderer.setScreen({750, 1448}, {0, 0, 750, 1448});
    renderer.setRasterisingScreen(false);
    const AutoManagedPtr<EngineLabel> label = createLabelTTF("", "NotoSans-Regular", 34, {500, 0});
    // Done before the clock starts, so that the loop measures showing the letters and not shaping
    // the whole line.
    label->shapeAhead(kLine);
    size_t frame = 0;
    for (auto _ : state) {
        // Shows 1 to 120 letters and then starts again at 1, so the text is never empty.
        label->setStringWithoutTranslation(kLine.substr(0, 1 + frame++ % kLine.size()));
        label->draw(renderer, {});
        renderer.finishFrame();
    }
}
BENCHMARK(TypewriterShowsALetterMoreEveryFrame)->Unit(benchmark::kMicrosecond);

void TypewriterPrepares120Characters(benchmark::State& state) {
    useSampleContent();
    for (auto _ : state) {
        AnimatedLabelTTF::create(kLine, "NotoSans-Regular", 34, {500, 0}, TextHAlignment::Left, TextVAlignment::Bottom);
        // Lets go of the round's label, which would otherwise pile up in the pool with those of
        // all other rounds. The release is timed too.
        AutoreleasePool::current().drain();
    }
}
BENCHMARK(TypewriterPrepares120Characters)->Unit(benchmark::kMicrosecond);

/// One pull of the sound device, which is 21 ms of sound.
void MixMusicAndEightEffects(benchmark::State& state) {
    useSampleContent();
    // The benchmark takes the place of the sound device: it attaches, then pulls the buffers
    // itself as fast as it can.
    AudioMixer::get().attachDevice();
    EngineAudio::play("2999_mainmenu.m4a", true);
    for (int effect = 0; effect < 8; ++effect) EngineAudio::play("2916_shine_swipe.m4a", true);
    std::array<StereoFrame, 1024> frames;
    for (auto _ : state) AudioMixer::get().pull(frames);
    // The sounds are ended before the device is detached, so the shared mixer does not carry them
    // into another benchmark.
    EngineAudio::end();
    AudioMixer::get().detachDevice();
}
BENCHMARK(MixMusicAndEightEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
