#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "app/LoadingTest.h"
#include "core/crypto/Base64.h"
#include "core/device/IosFunctions.h"
#include "core/device/UserLocale.h"
#include "model/save/SaveSettings.h"
#include "platform/base/Numbers.h"
#include "platform/files/EngineSettingsStore.h"
#include "support/StorageFailures.h"

using namespace testing;

namespace {

class SavegameLoading : public LoadingTest {
protected:
    static constexpr std::string_view kNewGameNews = "We couldn’t read your saved game, so a new game has begun.";

    /// Launches into a new game that has taken the place of a save that could not be read, as the player is told.
    void launchIntoANewGame() {
        beginLaunch();
        player.waitForText(kNewGameNews);
        player.tapText("Ok");
        finishLoading();
        player.waitUntil([] { return state().introCutsceneShown; });
    }

    /// Leaves the game closed, with a save of three chapters read, here and on the server.
    void playAndClose() {
        launchToMainScreen([](GameState& state) { state.chaptersRead = 3; });
        folder = playerFolder();
        key = SaveGameController::getEncryptionKey();
        store = server.store();
        close();
        server.forgetRequests();
    }

    void damageLocalSaves() {
        for (const char* name : {"game_1.sav", "game_2.sav"}) ASSERT_TRUE(writeFileSafely(folder + name, name));
    }

    /// Puts saves of the first `count` chapters on the server, and gives each one's payload by its chapter.
    std::map<int, std::string> putChapterSavesOnServer(int count) {
        std::map<int, std::string> chapters;
        for (int id = Sample::kFirstChapter; id < Sample::kFirstChapter + count; ++id) {
            chapters[id] = SaveGameController::compressSavegame("chapter " + std::to_string(id));
            EXPECT_TRUE(store->putChapter(id, {chapters[id], "digest" + std::to_string(id), 1000.0 + id, 1000}));
        }
        return chapters;
    }

    /// Leaves this device's copies damaged and a chapter save on the server, and launches until the game asks for that
    /// chapter save, which the server leaves unanswered. Gives the chapter save as the server holds it.
    std::string launchUntilTheServersChapterSaveIsAskedFor() {
        playAndClose();
        const std::string chapter = SaveGameController::compressSavegame("chapter");
        EXPECT_TRUE(store->putChapter(Sample::kFirstChapter, {chapter, "digest", 1000, 1000}));
        damageLocalSaves();
        EXPECT_TRUE(store->removeSave());
        server.ignore(Request::ConversationSaveDownload);
        beginLaunch();
        player.waitUntil([this] { return server.count(Request::ConversationSaveDownload) > 0; });
        return chapter;
    }

    /// Plays as `playAndClose` does, and gives what another device uploaded after this one's last upload, five chapters
    /// in. The closing upload, made in the same frame, goes before it, so the server keeps it.
    StoredSave playAndCloseBehindAnotherDevice() {
        launchToMainScreen([](GameState& state) { state.chaptersRead = 3; });
        folder = playerFolder();
        key = SaveGameController::getEncryptionKey();
        store = server.store();
        playOnAnotherDevice(5, IosFunctions::getBundleVersion());
        StoredSave later = store->getSave().value();
        close();
        server.forgetRequests();
        return later;
    }

    void putOnServer(const StoredSave& save) {
        ASSERT_TRUE(store->removeSave());
        ASSERT_TRUE(store->putSave(save));
    }

    /// Waits until the server holds the last save that this device sent, which may reach it once the game has closed.
    void awaitLastUpload() {
        const std::string digests = readWholeFile(folder + "saveHashes").value_or(std::string());
        std::string sent = digests.substr(digests.find(' ') + 1);
        if (sent.ends_with(SaveFormat::kUnansweredMark)) sent.pop_back();
        const auto held = [&] { return store->getSave().value_or(StoredSave{}).hash; };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (held() != sent && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(held(), sent);
    }

    /// Waits until the server has taken an upload, and so acted on it, which may come once the game has closed.
    void awaitUploadRequest() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (server.count(Request::SavegameUpload) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_GT(server.count(Request::SavegameUpload), 0);
    }

    /// Plays as `playAndClose` does, with a copy of this device's folder left on another device at three chapters, and
    /// then five chapters in here, whose upload the server damages.
    void reachFiveChaptersHereAndDamageTheServersCopy() {
        playAndClose();
        std::filesystem::copy(folder, otherDevice(), std::filesystem::copy_options::recursive);
        launch();
        state().chaptersRead = 5;
        SaveGameController::get()->save(SaveReason::kTimer, false, true);
        state().lastChapterId = 1;
        close();
        awaitLastUpload();
        StoredSave damaged = store->getSave().value();
        ASSERT_THAT(SaveGameController::extractSavegame(damaged.payload), HasSubstr(R"("chaptersRead":5,)"));
        damaged.payload = damaged.payload.substr(0, damaged.payload.size() / 2);
        putOnServer(damaged);
    }

    /// The other device goes on from its three chapters and uploads, and this one, launched again, takes that save in
    /// place of its own five, which it sets aside.
    void rescueFiveChaptersAtASwitch() {
        reachFiveChaptersHereAndDamageTheServersCopy();
        switchDevice();
        launch();
        close();
        awaitLastUpload();
        switchDevice();
        launch();
    }

    /// The other device plays on from the server's save to that many chapters, and this one is launched again.
    void playOnTheOtherDeviceTo(int chapters) {
        switchDevice();
        launch();
        state().chaptersRead = chapters;
        close();
        awaitLastUpload();
        switchDevice();
        launch();
    }

    /// Also while the game is closed.
    std::string localRecord(const std::string& name) { return SaveGameController::getSavegameData(folder + name, key); }

    /// The same player's folder on another device, which `switchDevice` swaps with this one's while the game is closed.
    std::string otherDevice() const { return folder.substr(0, folder.size() - 1) + ".other"; }
    void switchDevice() {
        const std::string parked = otherDevice() + ".parked";
        std::filesystem::rename(folder, parked);
        std::filesystem::rename(otherDevice(), folder);
        std::filesystem::rename(parked, otherDevice());
    }

    /// Returns to a running game without the exit steps, as when a dialog has had the screen.
    void returnFromADialog() {
        ApplicationShell::blockGLResume = true;
        player.phone().enterBackground();
        player.phone().enterForeground();
        player.step();
    }

    std::string folder;
    /// What the player's saves are enciphered with.
    std::string key;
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
    launchIntoANewGame();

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
    player.waitForText(kNewGameNews);
    player.tapText("Ok");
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
    EXPECT_FALSE(player.sees(kNewGameNews));
}

TEST_F(SavegameLoading, ADamagedServerSaveGivesWayToTheLocalOneAndTheNextUploadReplacesIt) {
    const StoredSave later = playAndCloseBehindAnotherDevice();
    const std::string archive = veskutils::encryption::base64Decode(later.payload);
    std::string flipped = archive;
    std::mt19937 random(24);
    for (int flip = 0; flip < 3; ++flip) {
        flipped[std::uniform_int_distribution<std::size_t>(archive.size() / 4, archive.size() / 2)(random)] ^= 0x5a;
    }
    const std::string damages[] = {
        veskutils::encryption::base64Encode(flipped),
        veskutils::encryption::base64Encode(archive.substr(0, archive.size() / 2)),
        SaveGameController::compressSavegame(later.hash + "\n" + R"({"__class__":"SaveGame"})"),
    };
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(&damaged - damages);
        StoredSave sent = later;
        sent.payload = damaged;
        putOnServer(sent);
        launch();
        EXPECT_EQ(state().chaptersRead, 3);
        EXPECT_FALSE(state().needsDownloadCheck) << "it goes on as from a local save";
        EXPECT_EQ(server.count(Request::SavegameDownload), 2) << "it is asked for once more first";
        EXPECT_EQ(readWholeFile(folder + "SetAside/Replaced/server.sav"), damaged) << "it is kept as it came";

        close();
        EXPECT_THAT(SaveGameController::extractSavegame(store->getSave().value().payload),
                    HasSubstr(R"("chaptersRead":3,)"));
        server.forgetRequests();
    }
}

TEST_F(SavegameLoading, AServerSaveFromAnotherDeviceSetsAsideTheCopiesThatItReplaces) {
    // This device reaches five chapters in both copies and uploads them; then the server's copy is damaged.
    reachFiveChaptersHereAndDamageTheServersCopy();

    // The other device goes on from its own save, and uploads it with a later time.
    switchDevice();
    launch();
    EXPECT_EQ(state().chaptersRead, 3);
    close();
    ASSERT_THAT(SaveGameController::extractSavegame(store->getSave().value().payload),
                HasSubstr(R"("chaptersRead":3,)"));

    switchDevice();
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        ASSERT_THAT(localRecord(name), HasSubstr(R"("chaptersRead":5,)"));
    }
    launch();
    EXPECT_EQ(state().chaptersRead, 3) << "the server's save still wins";
    SaveGameController::get()->finishWriting();
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        EXPECT_THAT(localRecord(std::string("SetAside/Replaced/1/") + name), HasSubstr(R"("chaptersRead":5,)")) << name;
    }
}

TEST_F(SavegameLoading, AServerSaveDoesNotGoOnOverCopiesOfAnotherGameThatCannotBeSetAside) {
    playAndClose();
    launch();
    state().chaptersRead = 5;
    SaveGameController::get()->save(SaveReason::kTimer, false, true);
    state().lastChapterId = 1;
    playOnAnotherDevice(3, IosFunctions::getBundleVersion());
    const StoredSave other = store->getSave().value();
    close();
    putOnServer(other);
    ASSERT_TRUE(writeFileSafely(folder + "SetAside", "in the way"));

    beginLaunch();
    player.waitForText("Something went wrong with your game.");
    player.phone().enterBackground();
    player.phone().enterForeground();
    player.waitForText("Something went wrong with your game.");
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        EXPECT_THAT(localRecord(name), HasSubstr(R"("chaptersRead":5,)")) << name;
    }

    std::filesystem::remove(folder + "SetAside");
    player.tapText("Try again");
    finishLoading();
    EXPECT_EQ(state().chaptersRead, 3);
    SaveGameController::get()->finishWriting();
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        EXPECT_THAT(localRecord(std::string("SetAside/Replaced/1/") + name), HasSubstr(R"("chaptersRead":5,)")) << name;
    }
}

TEST_F(SavegameLoading, AServerSaveThatArrivesDamagedOnceIsAskedForAgainAndNothingIsUploadedOverIt) {
    const StoredSave later = playAndCloseBehindAnotherDevice();
    putOnServer(later);
    server.answer(Request::SavegameDownload, [later, answers = std::make_shared<std::atomic<int>>()](auto& request) {
        const bool isFirst = (*answers)++ == 0;
        const std::string sent = isFirst ? later.payload.substr(0, later.payload.size() / 2) : later.payload;
        return Messages{makeResponse(Response::Savegame, request.id, {{"savegame", sent}})};
    });
    launch();
    EXPECT_EQ(state().chaptersRead, 5);
    EXPECT_EQ(server.count(Request::SavegameDownload), 2);

    close();
    EXPECT_THAT(SaveGameController::extractSavegame(store->getSave().value().payload),
                HasSubstr(R"("chaptersRead":5,)"));
    for (const ClientRequest& upload : server.requests(Request::SavegameUpload)) {
        EXPECT_THAT(SaveGameController::extractSavegame(upload.data()["savegame"].get<std::string>()),
                    Not(HasSubstr(R"("chaptersRead":3,)")));
    }
}

TEST_F(SavegameLoading, AServerSaveTakesThePlaceOfBothCopiesAndSetsAsideOneThatCannotBeRead) {
    putOnServer(playAndCloseBehindAnotherDevice());
    ASSERT_TRUE(writeFileSafely(folder + "game_1.sav", "damaged"));
    launch();
    EXPECT_EQ(state().chaptersRead, 5);
    SaveGameController::get()->finishWriting();
    EXPECT_THAT(localRecord("game_1.sav"), HasSubstr(R"("chaptersRead":5,)"));
    EXPECT_THAT(localRecord("game_2.sav"), HasSubstr(R"("chaptersRead":5,)"));
    EXPECT_EQ(readWholeFile(folder + "SetAside/Replaced/game_1.sav"), "damaged");
    EXPECT_THAT(localRecord("SetAside/Replaced/1/game_2.sav"), HasSubstr(R"("chaptersRead":3,)"));
}

TEST_F(SavegameLoading, WithNoCopyThatCanBeReadANewGameBeginsAndWhatCouldNotBeReadIsKept) {
    // The local copies are damaged, or gone as on a new phone.
    for (const bool isNewPhone : {false, true}) {
        SCOPED_TRACE(isNewPhone);
        playAndClose();
        StoredSave damaged = store->getSave().value();
        damaged.payload = damaged.payload.substr(0, damaged.payload.size() / 2);
        putOnServer(damaged);
        if (isNewPhone) std::filesystem::remove_all(folder);
        if (!isNewPhone) damageLocalSaves();
        launchIntoANewGame();

        EXPECT_EQ(state().chaptersRead, 0);
        EXPECT_THAT(uploadReasons(), Contains("newGame"));
        EXPECT_EQ(server.count(Request::SavegameDownload), 2);
        EXPECT_EQ(readWholeFile(folder + "SetAside/Replaced/server.sav"), damaged.payload);
        EXPECT_EQ(readWholeFile(folder + "SetAside/1/game_1.sav"),
                  isNewPhone ? std::nullopt : std::optional<std::string>("game_1.sav"));

        relaunch();
        EXPECT_EQ(state().chaptersRead, 0) << "the new game goes on";
        EXPECT_FALSE(player.sees(kNewGameNews)) << "the player has been told";
        close();
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(store->removeSave());
    }
}

// Nor does it wait for the server's chapter saves, as no earlier game of the player's left any: not even when the
// server cannot give them.
TEST_F(SavegameLoading, AFirstLaunchBeginsItsNewGameWithoutAWord) {
    server.answerWith(Request::ConversationSaveDownload, Response::ConversationSave, {{"status", OrbStatus::kFailed}});
    launch();
    EXPECT_FALSE(player.sees(kNewGameNews));
    EXPECT_EQ(server.count(Request::ConversationSaveDownload), 0);
}

TEST_F(SavegameLoading, TheNewsOfANewGameInPlaceOfOneThatCouldNotBeReadIsTranslated) {
    launchToMainScreen([](GameState& state) { state.languageCode = "es"; });
    folder = playerFolder();
    store = server.store();
    close();
    damageLocalSaves();
    ASSERT_TRUE(store->removeSave());
    beginLaunch();
    player.waitForText("No hemos podido leer tu partida guardada, así que empiezas una nueva.");
}

TEST_F(SavegameLoading, TryingAgainReadsTheLocalCopiesAgainAsWellAsAskingTheServer) {
    playAndClose();
    const std::string sound = readWholeFile(folder + "game_1.sav").value();
    damageLocalSaves();
    server.answerWith(Request::SavegameDownload, Response::Savegame, {{"savegame", "rubbish"}});
    ASSERT_TRUE(writeFileSafely(folder + "SetAside", "in the way"));
    beginLaunch();
    player.waitForText("Something went wrong with your game.");

    ASSERT_TRUE(writeFileSafely(folder + "game_1.sav", sound));
    player.tapText("Try again");
    finishLoading();
    EXPECT_EQ(server.count(Request::SavegameDownload), 4);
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

TEST_F(SavegameLoading, ANewGameInPlaceOfOneThatCouldNotBeReadKeepsTheServersChapterSavesBeforeTheyGo) {
    playAndClose();
    const std::map<int, std::string> chapters = putChapterSavesOnServer(5);
    damageLocalSaves();
    ASSERT_TRUE(store->removeSave());

    // While the server's chapter saves cannot be fetched, none is deleted, and no new game begins.
    server.answerWith(Request::ConversationSaveDownload, Response::ConversationSave, {{"status", OrbStatus::kFailed}});
    beginLaunch();
    player.waitForText("Something went wrong with your game.");
    EXPECT_EQ(store->getChapters().size(), chapters.size());
    EXPECT_EQ(server.count(Request::ConversationSavesDeletion), 0);
    EXPECT_EQ(readWholeFile(folder + "SetAside/1/game_1.sav"), "game_1.sav");

    server.behave();
    player.tapText("Try again");
    player.waitForText(kNewGameNews);
    player.tapText("Ok");
    finishLoading();
    EXPECT_FALSE(std::filesystem::exists(folder + "SetAside/2")) << "trying again goes on beside the copies";
    for (const auto& [id, payload] : chapters) {
        EXPECT_EQ(readWholeFile(folder + "SetAside/1/ServerChapterSaves/" + std::to_string(id) + ".sav"), payload);
        EXPECT_EQ(SaveGameController::compareServerTableAndLocalChapterState(Sample::kSeason, id),
                  ChapterSaveComparison::NoSave)
            << "the new game has none of the old one's";
    }
    player.waitUntil([this] { return server.count(Request::ConversationSavesDeletion) > 0; });
    EXPECT_THAT(store->getChapters(), IsEmpty());
}

TEST_F(SavegameLoading, ANewGameThatCannotKeepTheServersChapterSavesSaysWhyAndTriedAgainKeepsThemBesideTheCopies) {
    playAndClose();
    const std::map<int, std::string> chapters = putChapterSavesOnServer(3);
    damageLocalSaves();
    ASSERT_TRUE(store->removeSave());
    const std::string told = "Your device is out of space, so we can’t put aside a copy of your saved game before "
                             "starting a new one. Free up some space and try again.";
    {
        const StorageFailures::FullDisk full;
        beginLaunch();
        player.waitForText(told);
        player.tapText("Try again");
        player.waitUntil([&] { return !player.sees(told); });
        player.waitForText(told);
    }
    EXPECT_EQ(server.count(Request::ConversationSavesDeletion), 0);
    EXPECT_EQ(store->getChapters().size(), chapters.size());

    player.tapText("Try again");
    player.waitForText(kNewGameNews);
    player.tapText("Ok");
    finishLoading();
    std::vector<std::string> rescues;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "SetAside")) {
        rescues.push_back(entry.path().filename());
    }
    EXPECT_THAT(rescues, ElementsAre("1")) << "no try leaves an empty one, nor one of its own";
    EXPECT_EQ(readWholeFile(folder + "SetAside/1/game_1.sav"), "game_1.sav");
    for (const auto& [id, payload] : chapters) {
        EXPECT_EQ(readWholeFile(folder + "SetAside/1/ServerChapterSaves/" + std::to_string(id) + ".sav"), payload);
    }
}

TEST_F(SavegameLoading, ANewGameThatThePlayerAskedForFetchesNoChapterSaveBeforeItDeletesThem) {
    playAndClose();
    ASSERT_TRUE(store->putChapter(Sample::kFirstChapter, {"chapter", "digest", 1000, 1000}));
    damageLocalSaves();
    EngineSettingsStore::get().setBoolForKey(SaveSettings::kForceNewKey, true);
    launch();
    EXPECT_EQ(server.count(Request::ConversationSaveDownload), 0);
    player.waitUntil([this] { return server.count(Request::ConversationSavesDeletion) > 0; });
    EXPECT_THAT(store->getChapters(), IsEmpty());
    EXPECT_FALSE(isDirectory(folder + "SetAside"));
}

TEST_F(SavegameLoading, AKillAfterTheUnreadableCopiesAreSetAsideStillLeavesThePlayerToBeToldOfTheNewGame) {
    const std::string chapter = launchUntilTheServersChapterSaveIsAskedFor();
    ASSERT_EQ(readWholeFile(folder + "SetAside/1/game_1.sav"), "game_1.sav");
    ASSERT_FALSE(SaveGameController::saveGameExists()) << "the new game is not written yet";
    kill();

    server.behave();
    launchIntoANewGame();
    EXPECT_EQ(state().chaptersRead, 0);
    EXPECT_EQ(readWholeFile(folder + "SetAside/1/ServerChapterSaves/" + std::to_string(Sample::kFirstChapter) + ".sav"),
              chapter)
        << "the launch after the kill goes on beside the copies";
    EXPECT_FALSE(std::filesystem::exists(folder + "SetAside/2"));
    relaunch();
    EXPECT_FALSE(player.sees(kNewGameNews)) << "the player has been told";
}

// As on a full disk, which the flags that say so could not reach before the kill.
TEST_F(SavegameLoading, AKillAfterTheUnreadableCopiesAreSetAsideThatLeftNoFlagStillKeepsTheServersChapterSaves) {
    const std::string chapter = launchUntilTheServersChapterSaveIsAskedFor();
    kill();
    for (const char* flag : {SaveSettings::kUnreadableSaveReplacedKey, SaveSettings::kNewGameRescueKey}) {
        ASSERT_TRUE(EngineSettingsStore::get().deleteValueForKey(flag));
    }

    server.behave();
    launchIntoANewGame();
    EXPECT_EQ(readWholeFile(folder + "SetAside/2/ServerChapterSaves/" + std::to_string(Sample::kFirstChapter) + ".sav"),
              chapter);
    EXPECT_EQ(readWholeFile(folder + "SetAside/1/game_1.sav"), "game_1.sav");
}

}  // namespace

namespace {

/// The files under the folder, by their paths in it, whose records have read this many chapters.
std::vector<std::string> savesWithChapters(const std::string& folder, const std::string& key, int chapters) {
    const std::string mark = R"("chaptersRead":)" + std::to_string(chapters) + ',';
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() &&
            SaveGameController::getSavegameData(entry.path(), key).find(mark) != std::string::npos) {
            found.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::ranges::sort(found);
    return found;
}

TEST_F(SavegameLoading, AGameSetAsideAtOneSwitchOfDevicesOutlastsTheNextOnes) {
    // This device reaches five chapters, the other stays at three, and the server's copy of the five is damaged.
    rescueFiveChaptersAtASwitch();
    ASSERT_EQ(state().chaptersRead, 3) << "the other device's save, uploaded last, wins";
    SaveGameController::get()->finishWriting();
    const std::vector<std::string> rescued = savesWithChapters(folder, key, 5);
    ASSERT_THAT(rescued, SizeIs(2)) << "both copies are set aside";

    // Each device in turn plays on from the other's save, the last time with no copy of this one's that can be read.
    for (const int chapters : {4, 6, 7}) {
        SCOPED_TRACE(chapters);
        state().lastChapterId = chapters;
        close();
        awaitLastUpload();
        if (chapters == 7) damageLocalSaves();
        playOnTheOtherDeviceTo(chapters);
        EXPECT_EQ(state().chaptersRead, chapters);
        SaveGameController::get()->finishWriting();
        EXPECT_EQ(savesWithChapters(folder, key, 5), rescued);
    }
    EXPECT_EQ(readWholeFile(folder + "SetAside/Replaced/game_1.sav"), "game_1.sav");
}

/// The rescues under the folder's "SetAside/Replaced/", by name.
std::vector<std::string> rescuesIn(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder + "SetAside/Replaced", error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_directory()) found.push_back(entry->path().filename());
    }
    std::ranges::sort(found);
    return found;
}

/// Leaves the game inside the season's first chapter, so that the next launch opens it again.
void readInTheFirstChapter(GameState& state) {
    state.isReading = true;
    state.isMainMenuActivated = false;
    state.lastStoryId = Sample::kSeason;
    state.lastChapterId = Sample::kFirstChapter;
}

TEST_F(SavegameLoading, OrdinarySwitchesOfDevicesAfterARescueSetNothingAside) {
    // This device reaches five chapters, the other goes on from its own three, and the five are rescued here.
    rescueFiveChaptersAtASwitch();
    ASSERT_EQ(state().chaptersRead, 3);
    SaveGameController::get()->finishWriting();
    const std::vector<std::string> rescued = savesWithChapters(folder, key, 5);
    ASSERT_THAT(rescued, ElementsAre("SetAside/Replaced/1/game_1.sav", "SetAside/Replaced/1/game_2.sav"));

    // Each device in turn goes on from the other's save inside a chapter; every third time it only launches there.
    int chapters = 3;
    for (int turn = 1; turn <= 12; ++turn) {
        SCOPED_TRACE(turn);
        if (turn % 3 != 0) state().chaptersRead = chapters = 5 + turn;
        readInTheFirstChapter(state());
        close();
        awaitLastUpload();
        switchDevice();
        launch();
        EXPECT_EQ(state().chaptersRead, chapters);
        EXPECT_TRUE(state().isReading);
    }
    close();
    EXPECT_THAT(rescuesIn(folder), ElementsAre("1"));
    EXPECT_THAT(rescuesIn(otherDevice()), IsEmpty());
    EXPECT_EQ(savesWithChapters(folder, key, 5), rescued) << "the five chapters are still whole";
}

TEST_F(SavegameLoading, AGameThatWentOnThroughAThirdDeviceSetsNothingAsideAndProgressNeverUploadedIs) {
    playAndClose();
    const std::string third = folder.substr(0, folder.size() - 1) + ".third";
    std::filesystem::copy(folder, otherDevice(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(third);
    const auto switchTo = [&](const std::string& device) {
        const std::string parked = device + ".parked";
        std::filesystem::rename(folder, parked);
        std::filesystem::rename(device, folder);
        std::filesystem::rename(parked, device);
    };
    const auto playTo = [&](int chapters) {
        launch();
        state().chaptersRead = chapters;
        close();
        awaitLastUpload();
    };

    // The third device begins with the server's save. Then this device, the other and the third go on from each
    // other's saves, and this one from the third's.
    switchTo(third);
    playTo(3);
    switchTo(third);
    playTo(4);
    switchTo(otherDevice());
    playTo(5);
    switchTo(third);
    playTo(6);
    switchTo(otherDevice());
    launch();
    EXPECT_EQ(state().chaptersRead, 6);
    SaveGameController::get()->finishWriting();
    EXPECT_THAT(rescuesIn(folder), IsEmpty());

    // Here the game goes on without reaching the server; the third device goes on from the last upload.
    server.ignore(Request::SavegameUpload);
    state().chaptersRead = 7;
    SaveGameController::get()->save(SaveReason::kTimer, false, true);
    SaveGameController::get()->finishWriting();
    kill();
    server.behave();
    switchTo(otherDevice());
    playTo(8);
    EXPECT_THAT(rescuesIn(folder), IsEmpty());
    switchTo(otherDevice());
    launch();
    EXPECT_EQ(state().chaptersRead, 8);
    SaveGameController::get()->finishWriting();
    EXPECT_THAT(savesWithChapters(folder, key, 7), Contains(StartsWith("SetAside/Replaced/1/")))
        << "what the server never had is rescued";
    EXPECT_THAT(rescuesIn(folder), ElementsAre("1"));
    EXPECT_THAT(rescuesIn(third), IsEmpty());
}

TEST_F(SavegameLoading, AnUploadThatTheServerCouldNotStoreAsTheGameClosedGoesAgainAtTheNextLaunch) {
    // Both the server and this device hold three chapters, and the other device has never played.
    playAndClose();
    std::filesystem::create_directories(otherDevice());
    const auto serverChapters = [this] {
        const std::string json = SaveGameController::extractSavegame(store->getSave().value().payload);
        const std::string key = R"("chaptersRead":)";
        return parseInt(json.substr(json.find(key) + key.size()));
    };

    // The five chapters' upload goes out as the game closes, and the server answers that it could not store them.
    launch();
    state().chaptersRead = 5;
    server.shutStore();
    server.forgetRequests();
    close();
    awaitUploadRequest();
    server.behave();
    ASSERT_EQ(serverChapters(), 3);

    // Nothing has changed since, and the server, which holds an older save, sends none.
    launch();
    close();
    awaitLastUpload();
    EXPECT_EQ(serverChapters(), 5) << "the launch sent the save again";
    server.forgetRequests();
    launch();
    close();
    EXPECT_THAT(uploadReasons(), Not(Contains(SaveReason::kUnansweredUpload))) << "its upload was answered";

    // The other device goes on from the five chapters, and this one from that device's save, setting nothing aside.
    playOnTheOtherDeviceTo(6);
    EXPECT_EQ(state().chaptersRead, 6);
    SaveGameController::get()->finishWriting();
    EXPECT_THAT(rescuesIn(folder), IsEmpty());
    EXPECT_THAT(rescuesIn(otherDevice()), IsEmpty());
}

TEST_F(SavegameLoading, AnUploadThatTheGameWasKilledBeforeHearingAnsweredGoesAgainAtTheNextLaunch) {
    playAndClose();
    launch();
    state().chaptersRead = 5;
    server.ignore(Request::SavegameUpload);
    SaveGameController::get()->save(SaveReason::kTimer, false, true);
    player.waitUntil([this] { return server.count(Request::SavegameUpload) > 0; });
    kill();
    server.behave();

    // The server, which never had the five chapters, sends no save, and is sent them again.
    launch();
    close();
    awaitLastUpload();
    EXPECT_THAT(SaveGameController::extractSavegame(store->getSave().value().payload),
                HasSubstr(R"("chaptersRead":5,)"));
}

TEST_F(SavegameLoading, TheFirstSwitchAfterAnUpgradeSetsNothingAside) {
    // Both devices and the server hold one save with a chapter open, as an earlier release wrote it, without the
    // members that this one adds.
    playAndClose();
    launch();
    readInTheFirstChapter(state());
    close();
    launch();
    close();
    awaitLastUpload();
    std::optional<SavegameInfo> latest;
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        SavegameInfo copy;
        ASSERT_TRUE(SaveGameController::updateSavegameInfo(localRecord(name), copy));
        if (!latest || copy.timestamp > latest->timestamp) latest = copy;
    }
    const std::string added = R"(,"statusCardsOwed":{})";
    ASSERT_THAT(latest->data, HasSubstr(added));
    for (std::size_t at; (at = latest->data.find(added)) != std::string::npos;) latest->data.erase(at, added.size());
    latest->hash = SaveGameController::getHash(latest->data, true);
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        ASSERT_EQ(SaveFormat::writeRecord(folder + name, *latest, key), WriteOutcome::Written);
    }
    const std::string payload = SaveGameController::compressSavegame(SaveFormat::joinRecord(*latest));
    putOnServer({payload, latest->hash, latest->timestamp, 0});
    std::filesystem::copy(folder, otherDevice(), std::filesystem::copy_options::recursive);

    // The other device goes on from its own copy, which this release saves otherwise, and this one from there.
    playOnTheOtherDeviceTo(4);
    EXPECT_EQ(state().chaptersRead, 4);
    close();
    EXPECT_THAT(rescuesIn(folder), IsEmpty());
}

TEST_F(SavegameLoading, AGameThatCannotBeSetAsideForAServerSaveIsToldOfByItsCauseUntilItCanBe) {
    playAndClose();
    launch();
    state().chaptersRead = 5;
    SaveGameController::get()->save(SaveReason::kTimer, false, true);
    state().lastChapterId = 1;
    player.waitUntil([this] {
        return SaveGameController::extractSavegame(store->getSave().value().payload).find(R"("chaptersRead":5,)") !=
               std::string::npos;
    });
    playOnAnotherDevice(3, IosFunctions::getBundleVersion());
    // However late it comes, the upload of the closing save must not take the other device's place.
    server.ignore(Request::SavegameUpload);
    close();
    ASSERT_TRUE(createDirectories(folder + "SetAside/Replaced"));
    beginLaunch();
    player.waitUntil([] { return machine().getCurrentState() && machine().getStateIndex() == State::Savegame; });
    {
        const StorageFailures::FolderShutToThisThread shut(folder + "SetAside/Replaced");
        player.waitUntil([this] { return java().getDialogs().getShownTexts().has_value(); });
    }
    EXPECT_EQ(java().getDialogs().getShownTexts()->message,
              "The game isn’t allowed to write to its folder, so we can’t put aside the game saved on it "
              "before loading your latest one. Once it is, try again.");
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        EXPECT_THAT(localRecord(name), HasSubstr(R"("chaptersRead":5,)")) << name;
    }

    player.tapText("Try again");
    finishLoading();
    EXPECT_EQ(state().chaptersRead, 3);
    SaveGameController::get()->finishWriting();
    EXPECT_THAT(savesWithChapters(folder, key, 5),
                ElementsAre("SetAside/Replaced/1/game_1.sav", "SetAside/Replaced/1/game_2.sav"));
}

TEST_F(SavegameLoading, TryingAgainReadsACopyThatWasMendedWhileTheAlertWasUpInPlaceOfTheOneReadFirst) {
    playAndClose();
    launch();
    playOnAnotherDevice(7, IosFunctions::getBundleVersion());
    // This device plays on later than the other one did, and its newest copy is then damaged, which leaves a copy
    // that is behind the server's save.
    server.ignore(Request::SavegameUpload);
    player.clock().advance(2000);
    state().chaptersRead = 5;
    SaveGameController::get()->save(SaveReason::kTimer);
    const std::string newest = SaveGameController::getSavegameFilename(false);
    kill();
    server.behave();
    const std::string mended = readWholeFile(newest).value();
    ASSERT_TRUE(writeFileSafely(newest, "damaged"));
    ASSERT_TRUE(writeFileSafely(folder + "SetAside", "in the way"));
    beginLaunch();
    player.waitForText("Something went wrong with your game.");

    ASSERT_TRUE(writeFileSafely(newest, mended));
    player.tapText("Try again");
    finishLoading();
    EXPECT_EQ(state().chaptersRead, 5) << "the mended copy is later than the server's save";
}

}  // namespace
