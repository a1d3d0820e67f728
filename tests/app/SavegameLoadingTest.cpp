#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/LoadingTest.h"
#include "core/device/IosFunctions.h"
#include "core/device/UserLocale.h"
#include "model/save/SaveSettings.h"
#include "platform/files/EngineSettingsStore.h"

using namespace testing;

namespace {

class SavegameLoading : public LoadingTest {
protected:
    /// Leaves the game closed, with a save of three chapters read, here and on the server.
    void playAndClose() {
        launchToMainScreen([](GameState& state) { state.chaptersRead = 3; });
        folder = playerFolder();
        store = server.store();
        close();
        server.forgetRequests();
    }

    void damageLocalSaves() {
        for (const char* name : {"game_1.sav", "game_2.sav"}) ASSERT_TRUE(writeFileSafely(folder + name, name));
    }

    /// Returns to a running game without the exit steps, as when a dialog has had the screen.
    void returnFromADialog() {
        ApplicationShell::blockGLResume = true;
        player.phone().enterBackground();
        player.phone().enterForeground();
        player.step();
    }

    std::string folder;
    std::optional<SaveStore> store;
};

TEST_F(SavegameLoading, AWipedFolderGetsTheServersSaveBack) {
    playAndClose();
    std::filesystem::remove_all(folder);
    launch();
    EXPECT_EQ(state().chaptersRead, 3);

    close();
    ASSERT_TRUE(store->removeSave());
    launch();
    EXPECT_EQ(state().chaptersRead, 3) << "it is on the disk again";
}

TEST_F(SavegameLoading, ALocalSaveThatIsAheadOfTheServersSurvivesAKill) {
    launchToMainScreen();
    server.ignore(Request::SavegameUpload);
    state().chaptersRead = 4;
    SaveGameController::get()->save(SaveReason::kTimer);
    kill();
    launch();
    EXPECT_EQ(state().chaptersRead, 4);
}

TEST_F(SavegameLoading, TheHalfWrittenFilesOfAKilledGameAreClearedAtTheNextLaunch) {
    playAndClose();
    const pid_t ended = fork();
    if (ended == 0) std::_Exit(0);
    waitpid(ended, nullptr, 0);
    const std::string halfWritten = folder + "game_1.sav." + std::to_string(ended) + "-0.partial";
    ASSERT_TRUE(writeFileSafely(halfWritten, "half a save"));

    launch();
    EXPECT_FALSE(std::filesystem::exists(halfWritten));
    EXPECT_EQ(state().chaptersRead, 3);
}

TEST_F(SavegameLoading, UnreadableSavesAreKeptAsideWhenANewGameStarts) {
    playAndClose();
    damageLocalSaves();
    ASSERT_TRUE(store->removeSave());
    launch();

    EXPECT_EQ(state().chaptersRead, 0);
    EXPECT_THAT(uploadReasons(), Contains("newGame"));
    EXPECT_EQ(readWholeFile(folder + "SetAside/1/game_1.sav"), "game_1.sav");
    EXPECT_EQ(readWholeFile(folder + "SetAside/1/game_2.sav"), "game_2.sav");
}

TEST_F(SavegameLoading, NoNewGameOverwritesSavesThatCannotBeSetAside) {
    playAndClose();
    damageLocalSaves();
    ASSERT_TRUE(store->removeSave());
    ASSERT_TRUE(writeFileSafely(folder + "SetAside", "in the way"));
    beginLaunch();
    player.waitForText("Something went wrong with your game.");
    EXPECT_EQ(readWholeFile(folder + "game_1.sav"), "game_1.sav");

    std::filesystem::remove(folder + "SetAside");
    player.tapText("Try again");
    finishLoading();
}

TEST_F(SavegameLoading, ANewGameThatThePlayerAskedForClearsTheServersSave) {
    playAndClose();
    damageLocalSaves();
    EngineSettingsStore::get().setBoolForKey(SaveSettings::kForceNewKey, true);
    launch();

    EXPECT_TRUE(server.requests(Request::SavegameDownload).at(0).data()["clearSaveGame"].get<bool>());
    EXPECT_EQ(state().chaptersRead, 0);
    EXPECT_FALSE(EngineSettingsStore::get().getBoolForKey(SaveSettings::kForceNewKey));
    EXPECT_FALSE(isDirectory(folder + "SetAside"));
}

TEST_F(SavegameLoading, AServerSaveThatCannotBeReadIsAskedForAgain) {
    playAndClose();
    server.answerWith(Request::SavegameDownload, Response::Savegame, {{"savegame", "rubbish"}});
    beginLaunch();
    player.waitForText("Something went wrong with your game.");

    server.behave();
    player.tapText("Try again");
    finishLoading();
    EXPECT_EQ(server.count(Request::SavegameDownload), 2);
    EXPECT_EQ(state().chaptersRead, 3);
}

TEST_F(SavegameLoading, TheGameSceneLeavesBeforeAServerSaveIsLoadedEvenAfterANewGame) {
    launch();
    enterBackground();
    playOnAnotherDevice(5, IosFunctions::getBundleVersion());

    player.phone().enterForeground();
    player.waitUntil([] { return machine().getCurrentState() && machine().getStateIndex() > State::Savegame; });
    EXPECT_EQ(GameScene::get(), nullptr);
    finishLoading();
    EXPECT_EQ(state().chaptersRead, 5);
}

TEST_F(SavegameLoading, AServerSaveLoadedIntoAStartedGameIsWrittenAtOnce) {
    launchToMainScreen();
    SaveGameController::get()->save(SaveReason::kTimer, false, true);
    player.step();
    playOnAnotherDevice(5, IosFunctions::getBundleVersion());
    returnFromADialog();
    finishLoading();
    EXPECT_THAT(SaveGameController::get()->loadLocalSaveGameInfo().value().data, HasSubstr(R"("chaptersRead":5)"));
}

TEST_F(SavegameLoading, ANewerGamesSaveIsNeitherPlayedNorRewritten) {
    launchToMainScreen();
    SaveGameController::get()->save(SaveReason::kTimer, false, true);
    player.step();
    playOnAnotherDevice(5, "99.0");
    server.forgetRequests();
    const std::string localSave = SaveGameController::get()->loadLocalSaveGameInfo().value().data;

    returnFromADialog();
    player.waitForText("Version warning!");
    EXPECT_TRUE(player.sees("please visit help.marvane.example/contact."));
    player.tapText("Ok");
    player.wait(1);
    EXPECT_EQ(percentage(), 40);

    returnFromADialog();
    player.waitForText("Version warning!");
    EXPECT_THAT(uploadReasons(), IsEmpty());
    EXPECT_EQ(SaveGameController::get()->loadLocalSaveGameInfo().value().data, localSave);
}

TEST_F(SavegameLoading, ATranslatedVersionWarningNamesBothVersions) {
    launchToMainScreen([](GameState& state) { state.languageCode = "es"; });
    EXPECT_EQ(getUserLanguageCode(), "es") << "the save's language wins";
    enterBackground();
    playOnAnotherDevice(5, "99.0");
    player.phone().enterForeground();
    player.waitForText("versión 99.0 y tienes instalada la " + IosFunctions::getBundleVersion());
}

}  // namespace
