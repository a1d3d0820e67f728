#pragma once

#include "core/app/ApplicationShell.h"
#include "model/host/ModelServer.h"
#include "model/save/SaveGameController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Clock.h"
#include "support/JavaSideTest.h"
#include "support/SampleData.h"

/// The sample's design data, a player's folder, and a current `GameState` and `SaveGameController`, as they are once
/// the game has started. Make it a member of any fixture that has a writable path and the Java side, such as
/// `EngineTest` or `ScreenTest`; `GameStateTest` below is the one without a screen.
class SampleGame : public SampleData {
public:
    static constexpr const char* kUdid = "test-player";

    /// Stands in for the application, so that saves need no forcing.
    struct Shell : ApplicationShell {
        bool isGameStarted() const override { return started; }

        bool started = true;
    };

    SampleGame();
    ~SampleGame();

    /// Begins the sample's season, with a female player called Robin and with its achievements counting.
    SeasonState* beginSeason();
    /// The sample's season; null until it is begun.
    SeasonState* season() const { return state->getSeasonState(Sample::kSeason); }
    /// Does to the season what the end of its current chapter does, the chapter save included.
    void finishChapter();
    /// Six chapters of play that touch every part of the saved state, up to an ending.
    void playSeason();

    /// Starts again with a new state and controller, and loads the local save. False when there is none to load.
    bool relaunch();
    /// The JSON that a save would write now.
    std::string encoded() const;

    Shell shell;
    AutoManagedPtr<GameState> state;
    AutoManagedPtr<SaveGameController> saves;

private:
    void createState();
    void startControllers();
};

/// A server that accepts whatever the model sends, and remembers it. It is plugged in for as long as it lives.
struct FakeModelServer : ModelServer {
    struct Upload {
        std::string payload;
        std::string digest;
        double time = 0;
        std::string reason = {};
        int conversationId = 0;
    };

    FakeModelServer() { install(this); }

    bool sendSavegame(const std::string& payload, const std::string& digest, const std::string& reason,
                      double time) override {
        if (acceptsSaves) saves.push_back({payload, digest, time, reason});
        return acceptsSaves;
    }
    void sendConversationSavegame(const std::string& payload, const std::string& digest, int conversationId,
                                  double time) override {
        chapterSaves.push_back({payload, digest, time, {}, conversationId});
    }
    void requestConversationsSavesDeletion(const std::vector<int>& ids) override { deletedChapters = ids; }
    ABTestAssignment getABTest() override { return abTest; }

    bool acceptsSaves = true;
    ABTestAssignment abTest;
    std::vector<Upload> saves;
    std::vector<Upload> chapterSaves;
    std::vector<int> deletedChapters;
};

/// A test of the saved state that needs no screen: a `SampleGame`, a fake server, and a clock that the test moves.
class GameStateTest : public JavaSideTest {
protected:
    /// A file of the player's folder, named from the writable folder `data`.
    static std::string playerFile(const std::string& name) { return SampleGame::kUdid + ('/' + name); }

    /// Loads the design data again, with one kind replaced by this JSON.
    void replaceKind(const std::string& kind, std::string_view json);

    ManualClock clock;
    AutoreleasePool pool;
    FakeModelServer server;
    SampleGame game;
};
