/*
 * Checks how listed files are compared with what is on the device, fetched, retried and reported,
 * and how a chapter's loading builds on that. A test loads a list, asks the downloader for ids,
 * and steps the player frame by frame while worker threads and the simulated Java side do the
 * work. It then compares the calls made to Java, the files on disk and the notifications. Because
 * listed files share one digest, the server's scripted faults count for all of them, and a test
 * must finish one item before it sets faults for the next.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "backend/downloads/DownloadChapterController.h"
#include "backend/downloads/DownloadItemsHelper.h"
#include "backend/downloads/DownloaderController.h"
#include "backend/downloads/DownloadsProfile.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/app/AppPaths.h"
#include "core/crypto/Digests.h"
#include "core/device/JavaClasses.h"
#include "core/identity/OrbDataManager.h"
#include "desktop/java/DesktopJava.h"
#include "model/season/SeasonState.h"
#include "platform/base/EngineBoxes.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/files/FileAccess.h"
#include "platform/scene/EngineDirector.h"
#include "server/ContentHost.h"
#include "support/EngineTest.h"
#include "support/FrameThreads.h"
#include "support/GameStateTest.h"
#include "support/Json.h"
#include "support/NotificationLog.h"
#include "support/TestPaths.h"
#include "support/TestServer.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The server has every shipped file by its digest, so this one stands in for content under any other name.
constexpr char kShippedFile[] = "2900_interface_click.m4a";

class Downloads : public EngineTest {
protected:
    Downloads() {
        // The player's time stands still while workers are busy, so a number of frames means the
        // same on a slow machine as on a fast one.
        player.holdTimeWhile("the workers' jobs", [this] { return !threads.areWorkersIdle(); });
        for (const std::string& folder : {AppPaths::get().downloadsPath, AppPaths::get().profilesPath}) {
            std::filesystem::create_directories(folder);
            EngineFileUtils::get().addSearchPath(folder, true);
        }
    }

    using Items = std::map<int, std::vector<std::string>>;

    /// Makes a list of one category, in which every file has the content of the shipped one.
    void listItems(const Items& items) { listCategories({{"things", items}}); }

    // Builds the nested form that load() reads: category, id as text, then a vector of files with
    // name "f" and digest "h".
    void listCategories(const std::map<std::string, Items>& categories) {
        EngineValueMap downloads;
        for (const auto& [name, items] : categories) {
            EngineValueMap category;
            for (const auto& [id, names] : items) {
                EngineValueVector files;
                for (const std::string& file : names)
                    files.emplace_back(EngineValueMap{{"f", EngineValue(file)}, {"h", EngineValue(digest)}});
                category[std::to_string(id)] = EngineValue(files);
            }
            downloads[name] = EngineValue(category);
        }
        list.load(downloads);
    }

    // Lists the one int argument of each download call in the order of the calls. It numbers the
    // attempt, from 0 for the first try.
    std::vector<int> retriesAsked() {
        std::vector<int> retries;
        for (const auto& call : java().calls(JavaFileDownloader::downloadFromURL))
            retries.push_back(std::get<int>(call));
        return retries;
    }

    void turnVerificationOn() {
        player.data().write("JsonFormat/parameters.json",
                            R"({"downloadPlistVerification": true, "downloadPlistVerificationExceptions": [77]})");
        // The new file must be found by the next lookup, so remembered ones are dropped before the
        // parameters are read again.
        EngineFileUtils::get().purgeCachedEntries();
        game.parameters.loadLocal();
    }

    DesktopJava& java() { return player.phone().java(); }

    SampleGame game;
    TestServer server{player};
    DownloadsProfile list;
    DownloaderController downloader;
    FrameThreads threads{2};
    const std::string digest = fileMd5(EngineFileUtils::get().fullPathForFilename(kShippedFile));
    // Both ways a file can end go into one log, which keeps their order.
    NotificationLog reports{kNotificationFileDownloaded, kNotificationFileDownloadDismissed};
};

TEST_F(Downloads, TheListKeepsOneVariantSkipsWhatIsInvalidAndAddressesFilesByDigest) {
    // Loaded apart from the rest to show that a later load adds to the list and does not replace
    // it.
    list.load(jsonMap(R"({"old": {"1": []}})"));
    OrbDataManager::workerVersion = "7";
    // The key "x" is no number, and {} and 3 are no files, so all three are skipped. Of the
    // variants only "0" is kept, which leaves 501 listed without files.
    list.load(jsonMap(R"({"new": {"x": [], "12": [{}, 3, {"f": "a.tar.gz", "h": "ab"}, {"f": "README", "h": "cd"}],
                                  "500": {"v": {"0": [{"f": "a.b.", "h": "ef"}], "2": [{"f": "other.png"}]}},
                                  "501": {"v": {"2": [{"f": "other.png"}]}}}})"));
    // The version is shared state and must not reach other tests. The addresses read below still
    // contain 7, so they took it when the list was loaded.
    OrbDataManager::workerVersion.clear();

    const auto map = list.getDownloadsMap();
    std::vector<std::string> addresses;
    for (const int id : {12, 500, 501}) {
        for (const auto& file : map->at("new").at(id).files)
            addresses.push_back(file.getUrl().substr(file.getUrl().find("/mq/")));
    }
    // An address is the digest with the last part of the name: a.tar.gz gives gz, README has no
    // dot and is used whole, and the final dot of "a.b." is passed over to give b.
    EXPECT_THAT(addresses, ElementsAre("/mq/7/ab.gz", "/mq/7/cd.README", "/mq/7/ef.b"));
    EXPECT_EQ(map->at("new").size(), 3u);
    EXPECT_TRUE(map->at("old").contains(1));
}

TEST_F(Downloads, ABrokenUpdateGivesWayToTheShippedListWhoseDigestTheServerAgreesWith) {
    const NotificationLog loads{DownloadsProfile::kLoadedNotification};
    player.data().write("JsonFormat/downloads.json", "{\"cut");
    list.loadLocalInBackground();
    player.step();

    EXPECT_EQ(loads.names().size(), 1u);
    EXPECT_TRUE(list.getDownloadsMap()->at("places").contains(Sample::kBeach));
    // The hash has to equal the one the server computes for the same content; otherwise the list
    // would look outdated.
    EXPECT_EQ(list.getHash(), ContentHost(TestPaths::content(), "").findDesignData("downloads")->hash);
}

TEST_F(Downloads, APausedGameDoesNotTakeTheListForEmpty) {
    EngineDirector::get().pause();
    list.loadLocalInBackground();
    // The worker has finished, but a paused director has not taken over its result. The list must
    // then say that it is not loaded, since an empty one would mean that nothing needs fetching.
    waitForThread(ThreadController::kLoadingWorker);
    EXPECT_FALSE(list.isLoaded());

    EngineDirector::get().resume();
    list.loadLocal();
    EXPECT_FALSE(list.getDownloadsMap()->empty());
}

TEST_F(Downloads, AnUpdatedListIsDeletedOnceForEachInstallation) {
    // The fixture's own list has been constructed already, so the settings are wiped to make the
    // next construction the first of an installation.
    EngineSettingsStore::get().wipe();
    for (const bool survives : {false, true}) {
        player.data().write("JsonFormat/downloads.json", "{}");
        // Construction alone deletes the updated file in the first round and spares it in the
        // second.
        const DownloadsProfile atLaunch;
        EXPECT_EQ(player.data().holds("JsonFormat/downloads.json"), survives);
    }
}

TEST_F(Downloads, FetchesWhatIsMissingOrDamagedTenAFrameAndLeavesShippedFilesAlone) {
    constexpr int kMissing = 23;
    std::vector<std::string> many;
    many.reserve(kMissing);
    for (int index = 0; index < kMissing; ++index) many.push_back("missing" + std::to_string(index) + ".m4a");
    player.data().write("downloads/damaged.m4a", "damaged");
    const std::string otherShippedFile = "2999_mainmenu.m4a";
    const std::string shippedPath = EngineFileUtils::get().fullPathForFilename(otherShippedFile);
    // The shipped file in item 2 matches its digest and is left out. The one in item 3 is listed
    // under another file's digest, so it counts as damaged.
    listItems({{1, many}, {2, {"damaged.m4a", kShippedFile}}, {3, {otherShippedFile}}});
    EXPECT_FALSE(downloader.areDownloadItemsDownloaded({2}));

    // 23 missing, one damaged and one with the wrong digest make 25. Item 4 is not listed and adds
    // nothing.
    EXPECT_EQ(downloader.downloadItemsWithIds({1, 2, 3, 4}, false).size(), 25u);
    // Ten requests go out in each frame, so the third has only five left.
    for (const std::size_t asked : {10u, 20u, 25u}) {
        player.step();
        EXPECT_EQ(retriesAsked().size(), asked);
    }
    player.step(2);

    EXPECT_EQ(reports.names(), std::vector<std::string>(25, kNotificationFileDownloaded));
    EXPECT_TRUE(downloader.areDownloadItemsDownloaded({1, 2, 3, 4}));
    // The file with the wrong digest was fetched anew, but the shipped copy was not deleted for
    // it.
    EXPECT_TRUE(std::filesystem::exists(shippedPath));
}

TEST_F(Downloads, AFileDamagedAfterItWasFoundWholeIsFoundDamaged) {
    const std::string whole = EngineFileUtils::get().getStringFromFile(kShippedFile);
    const std::string path = player.data().write("downloads/kept.m4a", whole);
    listItems({{1, {"kept.m4a"}}});
    // Only files that have stood unchanged for a moment are taken at their word afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // This check finds the file whole, a result that may be remembered. The writes below must not
    // be hidden by it.
    ASSERT_TRUE(downloader.areDownloadItemsDownloaded({1}));

    std::string damaged = whole;
    // Flips one bit, so the size stays the same.
    damaged[damaged.size() / 2] ^= 1;
    const auto time = std::filesystem::last_write_time(path);
    // The file is changed once in place and once through writeFileSafely(), since the two may
    // leave different traces on disk.
    const std::function<void(const std::string&)> writes[] = {
        [&](const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; },
        [&](const std::string& bytes) { ASSERT_TRUE(writeFileSafely(path, bytes)); },
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(&write - writes);
        write(damaged);
        // With the old time put back, neither size nor modification time gives the damage away.
        std::filesystem::last_write_time(path, time);
        EXPECT_FALSE(downloader.areDownloadItemsDownloaded({1}));
        write(whole);
        EXPECT_TRUE(downloader.areDownloadItemsDownloaded({1}));
    }
}

TEST_F(Downloads, AnIdInSeveralCategoriesIsSoughtInTheNextOnlyWhileOtherWantedIdsRemain) {
    listCategories({{"a", {{5, {"x.png"}}, {6, {"z.png"}}}}, {"b", {{5, {"y.png"}}, {6, {"w.png"}}}}});
    // With {5, 6}, 5 is looked up while 6 is still wanted, so both categories are searched and
    // give x.png and y.png. 6 is then the last one, and the search ends with z.png in the first
    // category, leaving out w.png.
    const std::pair<std::set<int>, std::set<std::string>> cases[] = {
        {{5}, {"x.png"}},
        {{5, 6}, {"x.png", "y.png", "z.png"}},
        {{6, 7000}, {"w.png", "z.png"}},
        // An id that no category lists is not found, whether it is asked for before or after the others.
        {{4, 5}, {"x.png", "y.png"}},
    };
    for (const auto& [ids, missing] : cases) {
        EXPECT_EQ(downloader.downloadItemsWithIds(ids, false), missing) << testing::PrintToString(ids);
    }
}

TEST_F(Downloads, AFileIsTriedThreeTimes) {
    listItems({{1, {"flaky.m4a"}}, {2, {"lost.m4a"}}});
    // Two damaged deliveries leave the third try to succeed. The three losses set below use up all
    // tries of the other file.
    server.damageFiles(digest, 2);
    downloader.downloadItemsWithIds({1}, false);
    player.step(10);
    server.loseFiles(digest, 3);
    downloader.downloadItemsWithIds({2}, false);
    player.step(10);

    // Both files take attempts 0, 1 and 2, and there is no fourth.
    EXPECT_THAT(retriesAsked(), ElementsAre(0, 1, 2, 0, 1, 2));
    EXPECT_THAT(reports.names(), ElementsAre(kNotificationFileDownloaded, kNotificationFileDownloadDismissed));
    EXPECT_FALSE(player.data().holds("downloads/lost.m4a"));
}

TEST_F(Downloads, UnsafeNamesAndAMissingJavaMethodEndInGivingUp) {
    const std::string victim = player.data().write("victim.m4a", "precious");
    // One name climbs out of the folder and the other is an absolute path to the same file.
    listItems({{1, {"../victim.m4a", victim}}, {2, {"fine.m4a"}}});
    // Both still count as missing, but they are dismissed before Java is asked for anything.
    EXPECT_EQ(downloader.downloadItemsWithIds({1}, false).size(), 2u);
    player.step(3);
    EXPECT_THAT(retriesAsked(), IsEmpty());
    EXPECT_EQ(player.data().read("victim.m4a"), "precious");

    java().setMissing(JavaFileDownloader::downloadFromURL);
    downloader.downloadItemsWithIds({2}, false);
    player.step(6);
    // Two for the unsafe names and one for the file that Java could not be asked to fetch.
    EXPECT_EQ(reports.names(), std::vector<std::string>(3, kNotificationFileDownloadDismissed));
}

TEST_F(Downloads, VerificationReportsOnlyIdsThatShouldBeListed) {
    const NotificationLog failures{kNotificationVerificationFailed};
    listItems({{42, {kShippedFile}}});
    // Asked before verification is on, so even an unlisted id goes unreported.
    downloader.downloadItemsWithIds({7000}, false);
    turnVerificationOn();
    // 42 is listed and 77 is among the exceptions. The others are not listed either, and must
    // still pass without a report.
    downloader.downloadItemsWithIds({42, 77, 1500, 6030999, 6097700, 6098000}, false);
    EXPECT_THAT(failures.names(), IsEmpty());

    // Runs on a worker thread and waits for it, so the notification must arrive from there too.
    // Only 7000 is named, as 42 is listed.
    threads.waitForThread(threads.runOnThread(0, [this] { downloader.downloadItemsWithIds({42, 7000}, true); }));
    EXPECT_EQ(failures.names().size(), 1u);
    EXPECT_THAT(std::get<0>(java().calls(JavaPalvex::leaveBreadcrumb).back()), HasSubstr("Ids: 7000,"));
}

TEST_F(Downloads, ASetOfItemsEndsInOneOfTwoNotifications) {
    const NotificationLog endings{"arrived", "failed"};
    listItems({{1, {"a.m4a", "b.m4a"}}, {2, {"c.m4a"}}});
    const auto items = makeManaged<DownloadItemsHelper>("arrived", "failed", "token");
    items->downloadNecessaryItems({1});
    player.step(5);
    // Enough losses for all three tries of c.m4a, so the second set fails.
    server.loseFiles(digest, 3);
    items->downloadNecessaryItems({2});
    player.step(10);

    // The first set has two files and still ends in a single notification.
    EXPECT_THAT(endings.names(), ElementsAre("arrived", "failed"));
    EXPECT_EQ(endings.lastObject<EngineString>()->getString(), "token");
}

// Writes each notification of a chapter's loading into one text, so a single comparison checks
// which came, in what order and with what percentage.
class ChapterDownloads : public Downloads {
protected:
    static constexpr int kThirdChapter = Sample::kFirstChapter + 2;
    static constexpr int kNextEpisodeCover = 8021;

    ChapterDownloads() {
        // Index 2 is the third chapter, in step with kThirdChapter and with the 2 that start()
        // passes.
        game.beginSeason()->conversationIndex = 2;
        EngineNotificationCenter& center = EngineNotificationCenter::get();
        center.addObserver(this, kNotificationNewInstructionDownloaded, [this] { heard += "script "; });
        center.addObserver(this, kNotificationStoryLoadingDismissed, [this] { heard += "dismissed "; });
        center.addObserver(this, kNotificationStoryLoadingProgress, [this](EngineRef* percent) {
            heard += std::to_string(static_cast<EngineInteger*>(percent)->getValue()) + ' ';
        });
        // The script is listed under the chapter's own id and its three assets under another, so
        // progress moves in thirds.
        listItems({{kThirdChapter, {"script.m4a"}}, {kNextEpisodeCover, {"a.m4a", "b.m4a", "c.m4a"}}});
    }
    // The observers hold this object, so they must be gone before it is.
    ~ChapterDownloads() override { EngineNotificationCenter::get().removeAllObservers(this); }

    void start() { chapters->startChapterDownloading(kThirdChapter, Sample::kSeason, 2); }

    AutoManagedPtr<DownloadChapterController> chapters = makeManaged<DownloadChapterController>();
    std::string heard;
};

TEST_F(ChapterDownloads, FetchTheScriptAndThenItsAssetsAndLaterNothing) {
    start();
    player.step(10);
    // One, two and three of three files give 33, 66 and 100. The exchange empties the text for the
    // second start.
    EXPECT_EQ(std::exchange(heard, ""), "script 33 66 100 ");
    start();
    // No frame has passed: with all files present, both steps are reported during the call itself.
    EXPECT_EQ(heard, "script 100 ");
}

TEST_F(ChapterDownloads, StopAtAFileThatIsGivenUpAndWhenTheScreenCloses) {
    // Covers all tries for the script, so the first start ends in a dismissal before any asset is
    // sought.
    server.loseFiles(digest, 3);
    start();
    player.step(10);
    start();
    // The second start could succeed, as the losses are used up. Closing the screen ends it
    // silently, so the text keeps only the first dismissal.
    EngineNotificationCenter::get().postNotification(kNotificationStoryLoadingMenusClosed);
    player.step(10);
    EXPECT_EQ(heard, "dismissed ");
}

TEST_F(ChapterDownloads, AskToTryAgainWhenTheListLacksWantedItems) {
    const auto alerts = makeManaged<NativeAlertHandler>();
    // Must come before the start, since unlisted items are only reported while verification is on.
    turnVerificationOn();
    start();
    player.waitForText("There was a problem verifying your download.");
    // The loading must not claim to be complete when wanted items are missing from the list.
    EXPECT_EQ(heard.find("100"), std::string::npos);
}

}  // namespace
