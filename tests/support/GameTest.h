#pragma once

#include <gmock/gmock.h>

#include "app/GameApplication.h"
#include "desktop/java/DesktopJava.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "support/SampleData.h"
#include "support/TestPlayer.h"
#include "support/TestServer.h"

/// The whole game in the test player's hands, with the local server. Nothing runs until the test launches it. Workers,
/// downloads and sockets take none of the game's time.
///
///     TEST_F(Settings, SurviveARestart) {
///         launchToMainScreen();
///         player.tap("musicSwitch");
///         relaunch();
///         EXPECT_EQ(GameSettingsState::get()->musicVolume, 0);
///     }
class GameTest : public testing::Test {
protected:
    using Preparation = std::function<void(GameState&)>;

    /// A data folder that is given stays, and the server keeps its saves in its "server/".
    explicit GameTest(const EngineSize& screenSize = TestPlayer::kReferenceScreen, const std::string& locale = "en_US",
                      const std::string& dataFolder = {});
    ~GameTest() override;

    // Starting. Each of these ends with the game scene running and its cross-fade over.

    /// Answers the start-up popup and watches the intro, if they come. Without a save, this is a fresh install.
    void launch();
    /// From a new game that `prepare` has changed; see `writeSave`.
    void launchFrom(const Preparation& prepare);
    /// From a save whose first season is begun and not being read.
    void launchToMainScreen(const Preparation& prepare = {});
    /// Closes the game as a player does, which saves it, and launches it again.
    void relaunch();

    // The steps of those

    /// Only starts the application: no frame has run yet.
    void beginLaunch();
    void finishLoading();
    /// Has the game make a new save, here and on the server, of what `prepare` makes of its state. The design data is
    /// loaded, the start-up popup and the intro count as seen, and the game is not running afterwards.
    void writeSave(const Preparation& prepare);
    /// Begins the sample's season with a female player called Robin, for a `Preparation`.
    static SeasonState& beginSeason(GameState& state);

    // Leaving

    void enterBackground();
    /// Also waits for the reload that follows. `player.phone().enterForeground()` does not.
    void returnToForeground();
    void close();
    /// Ends the game without warning, so that nothing is saved.
    void kill();

    // Looking. The references last until the next launch or reload.

    static bool isGameRunning();
    static GameApplication& application() { return *GameApplication::get(); }
    static GameState& state() { return *GameState::get(); }
    /// The sample's season, which must be begun.
    static SeasonState& season() { return *GameState::findSeason(Sample::kSeason); }
    DesktopJava& java() { return player.phone().java(); }
    /// The parameters of each analytics event of this launch that has the name, such as "gameStart".
    std::vector<EngineValueMap> eventsNamed(std::string_view name);

    /// Whether the next frame waits for the workers before it starts: while any of them has a job, so that their work
    /// takes none of the game's time. A test may let some of it overlap play, as it does on a phone.
    virtual bool holdsTimeForWorkers() const;

    TestPlayer player;
    TestServer server{player};
};
