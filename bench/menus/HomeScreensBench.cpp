/*
 * Times how long the screens that are reached from home take to build and, for most of them, to be
 * put up. One fixture launches the game to its home screen and runs a closure for each benchmark:
 * once untimed, then once a round, with the menus of the round before cleared while the clock
 * stands still. Small factory functions give the various create calls one signature, so that a
 * single benchmark body serves many screens.
 */
#include <benchmark/benchmark.h>

#include "menus/cast/CastPreviewMenu.h"
#include "menus/intro/IntroCutsceneMenu.h"
#include "menus/popups/CrossPromoPopup.h"
#include "menus/restart/ResetSeasonMenu.h"
#include "menus/seasons/EpisodesListMenu.h"
#include "menus/seasons/SeasonPreviewMenu.h"
#include "menus/seasons/UpcomingMenu.h"
#include "menus/settings/ChangeLanguageMenu.h"
#include "menus/settings/SettingsMenu.h"
#include "support/HomeTest.h"

namespace {

// The rounds are fixed because the clearing between them is untimed: a count chosen from the timed
// part alone could make the whole run far longer.
constexpr int kRounds = 30;

// Derives from a test fixture to reuse its launch outside a test; the empty TestBody makes the
// class concrete.
struct PlayerAtHome : HomeTest {
    PlayerAtHome() { launchHome(); }
    void TestBody() override {}

    /// Times `open` once its images are cached.
    void measure(benchmark::State& state, const std::function<void()>& open) {
        open();
        for (auto _ : state) {
            state.PauseTiming();
            HudLayer::get()->clearAllMenus();
            // The step belongs to the untimed part, so what the clearing leaves for it to do is
            // not charged to the next open.
            player.step();
            state.ResumeTiming();
            open();
        }
    }
};

// The function is called inside the timed closure, so both the building of the menu and its
// showing count, and each round gets a new menu.
void OpenFromHome(benchmark::State& state, LuxLayer* (*create)()) {
    PlayerAtHome().measure(state, [create] { HudLayer::get()->showMenu(create(), false); });
}

// The layer is created but not handed to showMenu, so the figure holds the building alone.
void BuildHomeScreen(benchmark::State& state) {
    PlayerAtHome().measure(state, [] { MainMenuLayer::create(Sample::kSeason, TestPlayer::kReferenceScreen); });
}

/// The list that unfolds under a season in the seasons browser.
void OpenEpisodes(benchmark::State& state) {
    PlayerAtHome().measure(state, [] { EpisodesListMenu::create()->changeToSeason(Sample::kSeason); });
}

// Reads the ids from the home screen that is up, so it works only after launchHome. The reading
// falls within the timed part.
LuxLayer* cast() {
    return CastPreviewMenu::createWithAnimation(Sample::kSeason, 1, MainMenuLayer::get()->getCastIds());
}
LuxLayer* seasons() {
    return SeasonPreviewMenu::create();
}
LuxLayer* upcoming() {
    return UpcomingMenu::create(Sample::kSeason);
}
LuxLayer* promotion() {
    return CrossPromoPopup::create(Sample::kSeason);
}

LuxLayer* settings() {
    return SettingsMenu::create();
}
LuxLayer* language() {
    return ChangeLanguageMenu::create();
}
LuxLayer* resetSeason() {
    return ResetSeasonMenu::create(Sample::kSeason);
}
LuxLayer* intro() {
    return IntroCutsceneMenu::create([] {});
}

BENCHMARK(BuildHomeScreen)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, cast, cast)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, seasons, seasons)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, upcoming, upcoming)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, promotion, promotion)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenEpisodes)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, settings, settings)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, language, language)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, resetSeason, resetSeason)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFromHome, intro, intro)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
