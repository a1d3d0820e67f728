#include <benchmark/benchmark.h>

#include "closet/screen/ClosetMenu.h"
#include "story/characters/Model.h"
#include "support/GameTest.h"

namespace {

constexpr int kFreckles = 33000;

struct HomeScreen : GameTest {
    HomeScreen() {
        launchToMainScreen();
        avatar = Model::create(season().getCurrentPlayerLook(), CharacterGender::Female, true);
    }
    void TestBody() override {}

    using GameTest::player;
    /// The images of a look stay cached only while somebody wears it.
    AutoManagedPtr<Model> avatar;
};

/// Builds a closet, with its two models, that opens on a category of so many options, once the images of the
/// player's look are cached.
void OpenACloset(benchmark::State& state) {
    HomeScreen game;
    const std::vector<int> options(state.range(0), kFreckles);
    const LookOptionsByGender looks{{CharacterGender::Female, {{ChangeLookType::Freckles, options}}}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ClosetMenu::create(Sample::kSeason, kPlayerId, looks, CharacterDataDomain::Season, false, {}));
        state.PauseTiming();
        game.player.step();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenACloset)->Arg(10)->Arg(500)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
