/*
 * Runs launches against a test server to check how changed design data and files that the device
 * lacks arrive before the game starts. A test first changes what the server offers or how it
 * fails, then lets the loading run, and afterwards looks at the loaded parameters, the files on
 * the device and the paths that were requested. The download tests share a fixture that publishes
 * extra files and can report them as arrived or given up by hand. Changes have to be published
 * before the launch that is meant to find them.
 */
#include <filesystem>
#include <functional>
#include <memory>

#include "app/LoadingTest.h"
#include "app/loading/RequiredItems.h"
#include "backend/downloads/DownloaderController.h"
#include "core/crypto/Digests.h"
#include "core/text/StringUtils.h"
#include "core/threads/ThreadController.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "platform/base/EngineBoxes.h"
#include "support/StorageFailures.h"

using namespace testing;

namespace {

using GameDataLoading = LoadingTest;

TEST_F(GameDataLoading, NewerDesignDataIsFetchedOnceAndApplies) {
    launchToMainScreen();
    enterBackground();
    std::string characters = readWholeFile(TestPaths::content() + "characters.json").value();
    // Fails here if the sample no longer holds the name; otherwise unchanged data would be
    // published and only the later checks would fail.
    ASSERT_TRUE(stringReplace(characters, "\"Imani\"", "\"Imogen\""));
    server.publishDesignData("characters", characters);
    publishChanged("parameters", R"({"notificationDelay": 7})");

    // The owning pointer keeps the old scene alive, so a new scene cannot get the same address and
    // pass for the old one.
    const AutoManagedPtr<GameScene> oldScene = GameScene::get();
    returnToForeground();
    EXPECT_NE(GameScene::get(), oldScene);
    EXPECT_EQ(intForKey(Parameters::getParameters(), "notificationDelay"), 7);

    relaunch();
    EXPECT_EQ(GameProfile::find<CharacterProfile>(Cast::Imani)->name, "Imogen");
    // Checked after the relaunch, and each path may occur just once, so a second fetch of either
    // file would fail here.
    EXPECT_THAT(server.fileRequests(), UnorderedElementsAre("/data/characters.json", "/data/parameters.json"));
}

TEST_F(GameDataLoading, AnUpdateThatNeverArrivesOffersAReload) {
    publishChanged("parameters", R"({"notificationDelay": 7})");
    // The losses have to be used up by the time the alert shows, as nothing mends the server
    // before the second attempt.
    server.loseFiles("parameters", 3);
    beginLaunch();
    player.waitForText("There was a problem verifying your download.");
    player.tapText("Try again");
    finishLoading();
    EXPECT_EQ(intForKey(Parameters::getParameters(), "notificationDelay"), 7);
}

TEST_F(GameDataLoading, AnUpdateThatTheDeviceCannotKeepSaysWhyUntilItCan) {
    launch();
    const std::string folder = AppPaths::get().profilesPath;
    close();
    publishChanged("parameters", R"({"notificationDelay": 7})");
    // Each case holds a function, so its failure begins only when called. A shared_ptr<void> still
    // destroys the real type, which lets both kinds of failure share one table.
    const struct {
        const char* name;
        std::function<std::shared_ptr<void>()> failure;
        std::string told;
    } cases[] = {
        {"update_no_room", [] { return std::make_shared<StorageFailures::FullDisk>(); },
         "Your device is out of space, so we can’t update your game. Free up some space and try again."},
        {"update_read_only", [&folder] { return std::make_shared<StorageFailures::ReadOnlyFolder>(folder); },
         "The game isn’t allowed to write to its folder, so we can’t update your game. Once it is, try again."},
    };
    for (const auto& [name, failure, told] : cases) {
        {
            // The failure lasts as long as this pointer: it ends with the block, before the last
            // "Try again".
            const std::shared_ptr<void> cause = failure();
            beginLaunch();
            player.waitForText(told);
            // As long as the device cannot keep it, trying again tells the same.
            player.tapText("Try again");
            // The first alert has to be gone before the text is awaited again, or the next wait
            // would be met by the old alert.
            player.waitUntil([&] { return !player.sees(told); });
            player.waitForText(told);
        }
        EXPECT_TRUE(player.sees("Game not updated")) << name;
        player.wait(2);
        player.screenshot(name);
        player.tapText("Try again");
        finishLoading();
        EXPECT_EQ(intForKey(Parameters::getParameters(), "notificationDelay"), 7) << name;
        close();
        // Without the stored update gone, the next case would have nothing to fetch and so nothing
        // to fail at.
        std::filesystem::remove(folder + "parameters.json");
    }
}

TEST_F(GameDataLoading, ANameThatLeadsOutOfTheFolderIsGivenUp) {
    using Object = veskwire::variant::object;
    const Object source{{"hash", "0"}, {"url", server.local().getContentAddress() + "/data/parameters.json"}};
    // One name climbs out by a relative path, the other is an absolute path. The url is that of a
    // file the server has, so the empty request list shows that the name is turned down before a
    // fetch.
    for (const std::string& name : {std::string("../escaped"), player.data().path("escaped")}) {
        server.answerWith(Request::Profiles, Response::Profiles, {{"profiles", Object{{name, source}}}});
        beginLaunch();
        player.waitForText("There was a problem verifying your download.");
        EXPECT_FALSE(player.data().holds("escaped.json"));
        EXPECT_THAT(server.fileRequests(), IsEmpty());
        kill();
    }
}

TEST_F(GameDataLoading, OnlyALateAnswerTakesTheGameOffTheScreen) {
    launchToMainScreen();
    const AutoManagedPtr<GameScene> scene = GameScene::get();
    // The limit lies between the two delays: at 0.6 the scene stays, at 1 it is gone before the
    // answer comes.
    server.beLate(0.6);
    enterBackground();
    returnToForeground();
    EXPECT_EQ(GameScene::get(), scene);

    server.beLate(1);
    enterBackground();
    // The bare phone event is used because the test looks at the loading screen before
    // finishLoading() sees it through.
    player.phone().enterForeground();
    player.waitUntil([] { return !GameScene::get(); });
    EXPECT_TRUE(player.find("logo") && player.sees("13 %"));
    finishLoading();
}

/// The downloads list gains four files that the device lacks, under an id that every start requires.
class DownloadLoading : public LoadingTest {
protected:
    DownloadLoading() {
        writeSave(beginSeason);
        std::vector<std::string> entries;
        for (const char* twin : {"seasons", "places", "episodes", "languages"}) {
            // Each extra file is a copy of a content file under another name, so its digest is
            // that of the content file.
            digests.push_back(fileMd5(TestPaths::content() + twin + ".json"));
            entries.push_back(R"({"f": "extra_)" + std::string(twin) + R"(.json", "h": ")" + digests.back() + "\"}");
        }
        publishChanged("downloads", R"({"extras": {"28999": [)" + concatenateFromVector(entries, ",") + "]}}");
    }

    /// Has given-up files count as failures. The ids that the sample does not list are excused.
    void demandEveryFile() {
        // The required ids can only be read while the game is loaded. This launch also brings all
        // four files, so removing one afterwards leaves exactly that one to fetch.
        launch();
        const std::set<int> required = getAllRequiredItems();
        close();
        std::filesystem::remove(player.data().path("downloads/extra_seasons.json"));
        publishChanged("parameters", R"({"downloadPlistVerification": true, "downloadPlistVerificationExceptions": [)" +
                                         veskutils::string::join(std::vector(required.begin(), required.end()), ",") +
                                         "]}");
    }

    // Posts the notification by hand, so a test decides when a file is given up and whether it was
    // ever asked for.
    static void giveUp(const std::string& file) {
        EngineNotificationCenter::get().postNotification(kNotificationFileDownloadDismissed,
                                                         EngineString::create(file));
    }

    static void arrive(const std::string& file) {
        EngineNotificationCenter::get().postNotification(kNotificationFileDownloaded, EngineString::create(file));
    }

    // In the order of the names above: front() belongs to extra_seasons.json. The server's files
    // are lost by digest, not by name.
    std::vector<std::string> digests;
};

TEST_F(DownloadLoading, MissingStartItemsArrive) {
    launch();
    EXPECT_THAT(progress, IsSupersetOf({45, 95}));
    EXPECT_TRUE(player.data().holds("downloads/extra_places.json"));
    EXPECT_FALSE(state().needsDownloadCheck);

    // Leaves only the requests of the relaunch to be counted; none means that the files were found
    // on the device.
    server.forgetRequests();
    relaunch();
    EXPECT_THAT(server.fileRequests(), IsEmpty());
}

// However slow the check, the files are held until it has ended.
TEST_F(DownloadLoading, TheBarFollowsTheFilesThatArriveAfterTheCheck) {
    beginLaunch();
    // Savegame comes before the downloads, so the Java call is taken over before the first file is
    // asked for. From then on nothing arrives unless the test posts it.
    player.waitUntil([] { return machine().getStateIndex() == State::Savegame; });
    java().accept(JavaFileDownloader::downloadFromURL);
    java().forgetCalls();
    player.waitUntil([&] { return java().calls(JavaFileDownloader::downloadFromURL).size() == digests.size(); });
    // The requests alone do not show that the check is over. The worker has to end, and one step
    // lets the main thread take up its result.
    waitForThread(ThreadController::kLoadingWorker);
    player.step();

    for (const char* twin : {"seasons", "places", "episodes"}) arrive("extra_" + std::string(twin) + ".json");
    // Three of four files move the bar but leave the state at Download; the fourth starts the
    // game.
    EXPECT_THAT(progress, IsSupersetOf({45, 63, 67, 71}));
    EXPECT_EQ(machine().getStateIndex(), State::Download);
    arrive("extra_languages.json");
    EXPECT_EQ(machine().getStateIndex(), State::StartGame);
    EXPECT_FALSE(state().needsDownloadCheck);
}

TEST_F(DownloadLoading, AFileThatIsGivenUpDoesNotStopTheGameByDefault) {
    server.loseFiles(digests.front(), 100);
    launch();
    EXPECT_FALSE(player.data().holds("downloads/extra_seasons.json"));
}

TEST_F(DownloadLoading, EndsWhenEveryMissingFileWasGivenUpDuringTheCheck) {
    beginLaunch();
    // Takes over while the bar is still at 45, so that the files are given up before the check has
    // ended.
    player.waitUntil([] { return machine().getStateIndex() == State::Download && percentage() == 45; });
    java().accept(JavaFileDownloader::downloadFromURL);
    // The last name is not on the list: a file left from another loading must not upset the count
    // of missing ones.
    for (const char* twin : {"seasons", "places", "episodes", "languages", "from_an_earlier_loading"}) {
        giveUp("extra_" + std::string(twin) + ".json");
    }
    finishLoading();
}

TEST_F(DownloadLoading, WithVerificationFourPassesEndInAnAlertThatTriesAgain) {
    demandEveryFile();
    server.loseFiles(digests.front(), 100);
    beginLaunch();
    player.waitForText("There was a problem updating your game.");
    const std::tuple<std::string> breadcrumb("Download verification dismissed errors, files: extra_seasons.json,");
    // Each pass leaves one breadcrumb, so four equal entries stand for four passes before the
    // alert.
    EXPECT_THAT(java().calls(JavaPalvex::leaveBreadcrumb), Contains(breadcrumb).Times(4));

    server.behave();
    player.tapText("Try again");
    finishLoading();
    EXPECT_TRUE(player.data().holds("downloads/extra_seasons.json"));
}

TEST_F(DownloadLoading, WithVerificationFilesThatTheDeviceCannotKeepSayWhyUntilItCan) {
    demandEveryFile();
    // From then on the parameters that demand every file are on the device, and the design data asks for nothing.
    launch();
    close();
    std::filesystem::remove(player.data().path("downloads/extra_seasons.json"));
    const std::string told = "Your device is out of space, so we can’t update your game. Free up some space and try "
                             "again.";
    {
        const StorageFailures::FullDisk full;
        beginLaunch();
        player.waitForText(told);
        // The Download state shows that the alert comes from the missing file and not from storing
        // design data.
        EXPECT_EQ(machine().getStateIndex(), State::Download);
        player.tapText("Try again");
        player.waitUntil([&] { return !player.sees(told); });
        player.waitForText(told);
    }
    player.wait(2);
    player.screenshot("start_items_no_room");
    player.tapText("Try again");
    finishLoading();
    EXPECT_TRUE(player.data().holds("downloads/extra_seasons.json"));
}

TEST_F(DownloadLoading, WithVerificationAnUnlistedItemStopsTheLoading) {
    // The avatar option makes 4242424 a required id that the downloads list does not have, and no
    // exception excuses it.
    publishChanged("parameters", R"({"downloadPlistVerification": true,
                                    "avatarOptions": {"looks": {"f": {"eyePatches": [4242424]}}}})");
    beginLaunch();
    player.waitForText("There was a problem verifying your download.");
    player.wait(2);
    EXPECT_EQ(machine().getStateIndex(), State::Download);
}

using RequiredItems = LoadingTest;

TEST_F(RequiredItems, GrowWithTheSeasonTheCollectionAndTheLanguage) {
    constexpr int kCollected = 4242424;
    beginLaunch();
    player.waitForText("Mature Content");
    const int largeCover = largeCoverIdOfEpisode(GameProfile::find<SeasonProfile>(Sample::kSeason)->episodes.at(1));
    EXPECT_THAT(getAllRequiredItems(), IsSupersetOf({64000, 64006, 28996, 28999, 23000, 24000, 97000, 2999}));
    // The cover belongs to the second episode, which a new player does not need yet. The second
    // launch, with a season under way, has to add it.
    EXPECT_THAT(getAllRequiredItems(), Not(Contains(largeCover)));
    kill();

    launchToMainScreen([](GameState& state) {
        season().updateCollectedLook(kCollected, CharacterGender::Male, ChangeLookType::Outfit);
        state.languageCode = "es";
    });
    const int spanish = LocalizationController::getLanguageProfile("es")->profileId;
    EXPECT_THAT(getAllRequiredItems(), IsSupersetOf({largeCover, kCollected, spanish}));
}

}  // namespace
