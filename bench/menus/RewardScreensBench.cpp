/*
 * Times building and showing the screens that look back on a player's progress. Each benchmark
 * makes a player who has finished three challenges and reached an ending, then shows its screen
 * once untimed. Every round after that closes the menus with the clock stopped and times one
 * creation together with its showMenu.
 */
#include <benchmark/benchmark.h>

#include "menus/achievements/AchievementsMenu.h"
#include "menus/epilogue/SeasonEpilogueMenu.h"
#include "menus/gallery/GalleryMenu.h"
#include "menus/gallery/OpenPhotoMenu.h"
#include "menus/rewards/AchievementRewardsMenu.h"
#include "model/records/CharacterProfile.h"
#include "story/characters/Model.h"
#include "support/RewardsTest.h"

namespace {

struct RewardedPlayer : RewardsTest {
    RewardedPlayer() {
        launchHome();
        finish({Challenge::PageTurner, Challenge::SweetTalker, Challenge::TableForTwo});
        reachEnding(kEndingWithPrize, Cast::Imani, 47000);
        // Made last, so that it wears the look that the season holds once the ending is reached.
        avatar = Model::create(season().getCurrentPlayerLook(), CharacterGender::Female, true);
        partner = Model::create(GameProfile::find<CharacterProfile>(Cast::Imani));
    }
    void TestBody() override {}

    // Call it only while the clock is paused: neither the clearing nor the step after it is part
    // of opening a screen.
    void closeAll() {
        HudLayer::get()->clearAllMenus();
        player.step();
    }

    /// The images of a look stay cached only while somebody wears it.
    AutoManagedPtr<Model> avatar;
    // Held for the same reason as the avatar, and like it until the fixture goes at the end of the
    // benchmark.
    AutoManagedPtr<Model> partner;
};

/// Builds a screen whose images are cached, and puts it up.
void OpenRewardScreen(benchmark::State& state, LuxLayer* (*create)()) {
    RewardedPlayer game;
    // This showing also gives the first round's closeAll something to close, so that the first
    // round starts like the later ones.
    HudLayer::get()->showMenu(create(), false);
    for (auto _ : state) {
        state.PauseTiming();
        game.closeAll();
        state.ResumeTiming();
        HudLayer::get()->showMenu(create(), false);
    }
}

LuxLayer* challenges() {
    return AchievementsMenu::create(Sample::kSeason);
}
LuxLayer* rewards() {
    return AchievementRewardsMenu::create(Sample::kSeason);
}
LuxLayer* gallery() {
    return GalleryMenu::create(Sample::kSeason);
}
LuxLayer* viewer() {
    return OpenPhotoMenu::create(Sample::kSeason, 9004);
}
// The season is looked up anew at each call, so the lookup is timed along with the screen.
LuxLayer* epilogue() {
    return SeasonEpilogueMenu::create(GameState::findSeason(Sample::kSeason), 0, false);
}

BENCHMARK_CAPTURE(OpenRewardScreen, challenges, challenges)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenRewardScreen, rewards, rewards)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenRewardScreen, gallery, gallery)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenRewardScreen, viewer, viewer)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenRewardScreen, epilogue, epilogue)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
