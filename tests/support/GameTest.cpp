/*
 * Drives the whole application through the test player: starts it, brings it to a running game
 * scene, sends it to the background, and ends it with or without a save. A launch from a prepared
 * save is really two: the first runs only far enough to change the state and save it, and the
 * second is the one that the test sees. Waiting is done by stepping frames until a condition on
 * the application holds. The clock is set ahead and is held while workers are busy, so that
 * neither the disk nor the threads disturb the game's time.
 */
#include "support/GameTest.h"

#include "app/loading/LoadingScene.h"
#include "core/device/JavaClasses.h"
#include "core/json/JsonUtils.h"
#include "core/threads/ThreadController.h"
#include "model/achievements/AchievementController.h"
#include "model/looks/DefaultLooks.h"
#include "model/save/SaveGameController.h"
#include "ui/popups/GenericPopup.h"

namespace {

/// A save file that is younger than the game's clock counts as edited, so that clock has to stay ahead of the disk's.
double noonOfTheDayAfterTomorrow() {
    using namespace std::chrono;
    // The time of day is dropped before the days are added: at 15:00 UTC on the 3rd this gives
    // noon on the 5th. The result is 36 to 60 hours ahead of now.
    const auto noon = floor<days>(system_clock::now()) + days(2) + hours(12);
    return duration<double>(noon.time_since_epoch()).count();
}

}  // namespace

// An empty data folder is handed on empty to the server too. The player is declared before the
// server, so it is ready when the server's arguments are worked out.
GameTest::GameTest(const EngineSize& screenSize, const std::string& locale, const std::string& dataFolder)
    : player(screenSize, locale, dataFolder),
      server(player, dataFolder.empty() ? dataFolder : player.data().path("server/")) {
    player.clock().setWallSeconds(noonOfTheDayAfterTomorrow());
    player.holdTimeWhile("the workers' jobs", [this] { return holdsTimeForWorkers(); });
}

// There is no controller while no game runs, and then nothing holds the time.
bool GameTest::holdsTimeForWorkers() const {
    return ThreadController::get() && !ThreadController::get()->areWorkersIdle();
}

// The game goes before its server does.
GameTest::~GameTest() {
    kill();
}

void GameTest::launch() {
    beginLaunch();
    finishLoading();
    player.waitUntil([] { return state().introCutsceneShown; });
}

void GameTest::launchFrom(const Preparation& prepare) {
    writeSave(prepare);
    launch();
}

void GameTest::launchToMainScreen(const Preparation& prepare) {
    // The season is begun before `prepare` runs, so that `prepare` can change it.
    launchFrom([&](GameState& state) {
        beginSeason(state);
        if (prepare) prepare(state);
    });
}

void GameTest::relaunch() {
    close();
    launch();
}

void GameTest::beginLaunch() {
    auto game = std::make_unique<GameApplication>();
    const std::string& problem = game->getLaunchProblem();
    if (!player.phone().launch(std::move(game))) throw std::runtime_error(problem);
}

// Waits for whichever comes first, the running game or a popup that holds up the loading. A popup
// counts only while there is no game scene, so one that belongs to the game itself is left alone.
void GameTest::finishLoading() {
    const auto isAsked = [this] { return !application().hasGameScene() && player.find<GenericPopup>(); };
    player.waitUntil([&] { return isGameRunning() || isAsked(); });
    if (isGameRunning()) return;

    player.tap("confirmOnlyBtn");
    player.waitUntil(isGameRunning);
}

void GameTest::writeSave(const Preparation& prepare) {
    beginLaunch();
    // The loading has to be past its savegame step, or that step could still replace the state
    // that is prepared here.
    player.waitUntil([] { return application().getLoadingScene()->getStateIndex() > LoadingScene::State::Savegame; });

    state().maturePopupSeen = true;
    state().introCutsceneShown = true;
    prepare(state());
    SaveGameController::get()->save(SaveReason::kTimer, true, true);
    close();
    // What this launch sent should not count among the requests that the test looks at.
    server.forgetRequests();
}

SeasonState& GameTest::beginSeason(GameState& state) {
    state.addSeasonState(Sample::kSeason);
    SeasonState& season = *state.getSeasonState(Sample::kSeason);
    state.achievementController->loadAchievementsForSeason(&season);
    season.addPlayer(getDefaultPlayerLook(CharacterGender::Female), CharacterGender::Female, PronounGender::Female,
                     "Robin", {}, 0);
    return season;
}

void GameTest::enterBackground() {
    player.phone().enterBackground();
    player.step();
}

void GameTest::returnToForeground() {
    player.phone().enterForeground();
    player.step();
    finishLoading();
}

void GameTest::close() {
    player.phone().close();
    // No frame runs any more, but the last messages reach the server.
    player.step();
    kill();
}

void GameTest::kill() {
    player.restartPhone();
}

// The null check comes first, so this can be asked when no application exists. A loading state
// that is still current, or a running cross-fade, counts as not running.
bool GameTest::isGameRunning() {
    const GameApplication* game = GameApplication::get();
    return game && game->hasGameScene() && !game->getLoadingScene()->getCurrentState() && game->isGameStarted() &&
           !EngineDirector::get().isTransitionRunning();
}

std::vector<EngineValueMap> GameTest::eventsNamed(std::string_view name) {
    std::vector<EngineValueMap> events;
    for (const auto& [sentName, json] : java().calls(JavaDeltaDna::sendEvent)) {
        // Only the events with the right name are parsed, and they keep the order in which they
        // were sent.
        if (sentName == name) events.push_back(veskutils::json::toEngineValue(json).asValueMap());
    }
    return events;
}
