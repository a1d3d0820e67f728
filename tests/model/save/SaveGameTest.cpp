/*
 * Checks the two alternating copies of the saved game from end to end: their format, which one
 * loads, what happens when a write or a read fails, and what is set aside before it is replaced.
 * Most tests number a state through chaptersRead, save it, harm the files or the disk, and ask
 * which number a relaunch loads. Writes are queued to a worker, so a test either waits for it or
 * holds it busy to see what happens to writes it has not begun. Helper classes take away
 * permissions, disk space or readability for as long as they live, and one records system calls
 * through strace.
 */
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <latch>
#include <random>
#include <thread>

#include "core/alerts/Alertcpp_obj.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/app/AppPaths.h"
#include "core/app/AppSettings.h"
#include "core/crypto/Base64.h"
#include "core/crypto/Cipher.h"
#include "core/crypto/Digests.h"
#include "core/files/Files.h"
#include "core/identity/OrbDataManager.h"
#include "core/threads/ThreadController.h"
#include "model/host/ModelScreens.h"
#include "model/save/SaveFormat.h"
#include "model/save/SetAside.h"
#include "model/state/StateNotifications.h"
#include "platform/base/Numbers.h"
#include "platform/files/FileAccess.h"
#include "platform/scene/EngineScheduler.h"
#include "support/GameStateTest.h"
#include "support/NotificationLog.h"
#include "support/StorageFailures.h"
#include "support/TestPaths.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

using StorageFailures::FullDisk;

/// The user whom this thread becomes for the files, so that permissions hold also for the superuser.
constexpr uid_t kNobody = 65534;

/// While it lives, nothing can be made or renamed in the player's folder, not even by the superuser, and what is there
/// can still be read.
class ReadOnlyFolder {
public:
    // The permissions are changed while the thread still has its own identity, since the new user
    // may not change them. Others get the right to enter and list the folder but not to write. The
    // file identity belongs to the thread alone, so a worker is not refused, and tests that need
    // the refusal must make the write on this thread.
    ReadOnlyFolder() {
        fs::permissions(folder + "..", fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        // In the superuser's group, the folder's group bits would decide instead.
        setfsgid(kNobody);
        setfsuid(kNobody);
    }
    ~ReadOnlyFolder() {
        // The identity comes back first, because the user taken on above has no right to change
        // the folder's mode.
        setfsuid(getuid());
        setfsgid(getgid());
        fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::remove);
    }

private:
    const std::string folder = AppPaths::get().rootPath;
};

/// While it lives, this thread may not open the file, which stays whole, and owns the rest of the player's folder.
class UnreadableFile {
public:
    // Hands the folder over first, so that the thread, once it is the other user, can still rename
    // and write there, while the file with no permission bits refuses even its owner.
    explicit UnreadableFile(const std::string& path) {
        fs::permissions(folder + "..", fs::perms::others_exec, fs::perm_options::add);
        giveFolderTo(kNobody);
        fs::permissions(path, fs::perms::none);
        // In the superuser's group, the folders above would be shut by their group's bits.
        setfsgid(kNobody);
        setfsuid(kNobody);
    }
    ~UnreadableFile() {
        setfsuid(getuid());
        setfsgid(getgid());
        // This also takes back the files that the game made in the meantime, which belong to the
        // other user.
        giveFolderTo(getuid());
    }

private:
    void giveFolderTo(uid_t user) const {
        // Without the superuser's rights the owner stays, and is shut out all the same.
        std::ignore = chown(folder.c_str(), user, -1);
        // The folder itself is handled above, as the iterator yields only what is in it. The group
        // stays as it is, which -1 asks for.
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            std::ignore = chown(entry.path().c_str(), user, -1);
        }
    }

    const std::string folder = AppPaths::get().rootPath;
};

/// Where folders stand in the way when the first copy is set aside: at the copy, or where one was set aside before.
struct FoldersInTheWay {
    // Labels a failing case: {true, false} gives "copy folder, set aside before file".
    std::string name() const {
        return std::string("copy ") + (atCopy ? "folder" : "file") + ", set aside before " +
               (atOneBefore ? "folder" : "file");
    }

    bool atCopy;
    bool atOneBefore;
};

/// What the process asks of these system calls while the object lives, as strace sees it from outside, each file
/// named by its path.
class TracedCalls {
public:
    explicit TracedCalls(const std::string& calls) : traced(getpid()) {
        // These strings are built before the fork, since the child of a process with several
        // threads should do little more than start the other program.
        const std::string trace = "trace=" + calls;
        const std::string process = std::to_string(traced);
        tracer = fork();
        if (tracer == 0) {
            execlp("strace", "strace", "-f", "-y", "-qq", "-e", trace.c_str(), "-o", output.c_str(), "-p",
                   process.c_str(), nullptr);
            // Reached only if strace could not be started. Leaving at once keeps the child from
            // running on as a second copy of the tests.
            std::_Exit(127);
        }
        // Calls made before strace has attached would be missing from the record, so the
        // constructor waits for it, up to 30 seconds. It does not report a failure itself; the
        // tests assert isTraced() afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isTraced() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~TracedCalls() { stop(); }
    TracedCalls(const TracedCalls&) = delete;
    TracedCalls& operator=(const TracedCalls&) = delete;

    static bool isTraced() {
        std::ifstream file("/proc/self/status");
        const std::string status{std::istreambuf_iterator<char>(file), {}};
        const std::size_t tracer = status.find("TracerPid:\t");
        // The label is 11 characters long, with its tab. A process without a tracer has "0" and a
        // line end after it, while a tracer such as 512 gives "51" there. Comparing two characters
        // thus tells no tracer from a number.
        return tracer != std::string::npos && status.compare(tracer + 11, 2, "0\n") != 0;
    }
    /// Everything traced, once the tracer has let go.
    std::string stop() {
        // The interrupt makes strace detach, and the wait lets it finish its output before that is
        // read. The number is set to 0, so the destructor, after an earlier stop(), signals nobody
        // and finds no file.
        if (tracer > 0) {
            ::kill(tracer, SIGINT);
            waitpid(std::exchange(tracer, 0), nullptr, 0);
        }
        std::string calls = readWholeFile(output).value_or(std::string());
        std::error_code ignored;
        fs::remove(output, ignored);
        return calls;
    }

private:
    pid_t traced;
    pid_t tracer = 0;
    // The process number keeps test processes that run at the same time from sharing one output.
    std::string output = fs::temp_directory_path() / ("calls." + std::to_string(getpid()));
};

// Each save goes over the older or damaged one of two files, so after two saves both are filled
// and the newest state has a predecessor to fall back on. The helpers number the states, damage
// the files, and read back records, so that a test can say which version is where.
class Saves : public GameStateTest {
protected:
    // What versionAfterRelaunch() gives when no copy loads; no saved version is negative.
    static constexpr int kNoSave = -1;
    // Seconds by which the clock must move for an upload that is not immediate to be due again.
    static constexpr double kPastUploadInterval = 1000;

    /// Saves, and lets the worker write the files.
    void save(const std::string& reason, bool force = false, bool immediate = false) {
        game.saves->save(reason, force, immediate);
        threads.wait();
    }
    /// Saves a state that is known by its number.
    void saveVersion(int version, bool immediate = true) {
        game.state->chaptersRead = version;
        save(SaveReason::kEndStory, false, immediate);
    }
    /// Keeps the worker that writes the files busy until the latch is counted down.
    std::shared_ptr<std::latch> holdWriter() {
        // Returns only when the worker is inside the blocking job, so a later threads.clear()
        // cannot drop that job from the queue. The latches are shared because the job may outlast
        // this call. The caller must count the returned one down before threads.wait(), which
        // would otherwise never end.
        constexpr std::size_t kWriter = 1;
        auto entered = std::make_shared<std::latch>(1);
        auto opened = std::make_shared<std::latch>(1);
        runOnThread(kWriter, [entered, opened] {
            entered->count_down();
            opened->wait();
        });
        entered->wait();
        return opened;
    }
    /// Versions 1 and 2, in the files of those numbers.
    void saveBothCopies() {
        saveVersion(1);
        // The gap gives the second copy a clearly later time.
        clock.advance(5);
        saveVersion(2);
    }
    /// Both copies, the first damaged and one set aside before it, each in a file or in a folder by that name.
    void damageFirstCopy(FoldersInTheWay folders) {
        // Whatever the last case left in these two places goes first, files and folders alike.
        // With the first copy missing, version 1 goes there and version 2 into the second file.
        for (const std::string& path : {first, playerFile("SetAside")}) fs::remove_all(data.path(path));
        saveBothCopies();
        fs::remove(data.path(first));
        data.write(damaged(folders), "damaged");
        data.write(inside(before, folders.atOneBefore), "set aside before");
    }
    std::string damaged(FoldersInTheWay folders) const { return inside(first, folders.atCopy); }
    static std::string inside(const std::string& path, bool isFolder) { return isFolder ? path + "/inside" : path; }
    /// The names of what a folder of the player's holds, in order.
    std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data.path(playerFile(folder)))) {
            names.push_back(entry.path().filename());
        }
        // A directory is iterated in no fixed order, and the tests compare whole lists.
        std::ranges::sort(names);
        return names;
    }
    /// This device saves the versions from `version` on in both copies, and then a save of another game from the
    /// server takes their place.
    void switchDevices(int version) {
        // A call with 3 saves versions 3 and 4, then writes state 1003 over both. The pair 3 and 4
        // is what should end up in one rescue folder. A failed ASSERT leaves only this helper, not
        // the test that called it.
        saveVersion(version);
        clock.advance(5);
        saveVersion(version + 1);
        game.state->chaptersRead = 1000 + version;
        ASSERT_EQ(game.saves->writeBothCopies(), WriteOutcome::Written);
        threads.wait();
        clock.advance(5);
    }
    int versionAfterRelaunch() { return game.relaunch() ? game.state->chaptersRead : kNoSave; }
    std::string recordIn(const std::string& file) { return SaveGameController::getSavegameData(data.path(file)); }
    void writeRecord(const std::string& file, const std::string& record) {
        // Encrypted with the right key, so that a test can spoil the record while the encryption
        // around it stays in order.
        data.write(file, veskutils::encryption::encrypt(record, SaveGameController::getEncryptionKey()));
    }

    const std::string first = playerFile("game_1.sav");
    const std::string second = playerFile("game_2.sav");
    const std::string hashes = playerFile("saveHashes");
    const std::string root = AppPaths::get().rootPath;
    // Where a first copy goes when it is set aside, and so where an earlier one may already lie.
    const std::string before = playerFile("SetAside/Replaced/game_1.sav");
};

TEST_F(Saves, APlayedGameLoadsInANewProcessAndEncodesToTheSameBytes) {
    // The new process runs this test from its beginning, and learns the first one's folder from the environment.
    constexpr const char* kFolderVariable = "MARVANE_TEST_SAVED_FOLDER";
    // In this style the child starts the program again instead of continuing a fork, so nothing
    // the parent holds in memory can help it load the save.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!std::getenv(kFolderVariable)) {
        game.playSeason();
        save(SaveReason::kExitGame);
        data.write("expected.json", game.encoded());
        setenv(kFolderVariable, data.path().c_str(), 1);
    }
    const auto loadAndCompare = [&] {
        const std::string folder = std::getenv(kFolderVariable);
        // The writable path is changed before the player is set, so that the player's folder is
        // taken from the first process's files.
        EngineFileUtils::get().setWritablePath(folder);
        AppPaths::setPlayer(SampleGame::kUdid);
        const bool isSame = game.relaunch() && game.encoded() == readWholeFile(folder + "expected.json") &&
                            game.season()->allSeasonEndData.size() == 1;
        // The child ends through _Exit, which runs no destructors, so it removes its own temporary
        // folders by hand. The parent's folder is left for the parent.
        fs::remove_all(data.path());
        fs::remove_all(content.path());
        std::_Exit(isSame ? 0 : 1);
    };
    EXPECT_EXIT(loadAndCompare(), ExitedWithCode(0), "");
    // Otherwise a repeated run in this process would take itself for the child and skip the
    // playing.
    unsetenv(kFolderVariable);
}

TEST_F(Saves, TheRecordIsDigestTimeAndJsonOnTheDiskAndInTheUpload) {
    game.state->sessionNumAll = 7;
    saveVersion(1);

    const std::string json = game.encoded();
    const std::string startCount = R"("sessionNumAll":7,)";
    // The digest covers the JSON without the count of starts, so that merely starting the game
    // does not make a state count as changed. The count is set to 7 above so that its text can be
    // found and cut out.
    const std::string digest =
        veskutils::encryption::sha1(std::string(json).erase(json.find(startCount), startCount.size()), "salt");
    // The time in the record is two seconds after the save, which leaves the file's own time room
    // to be a little later than the clock at the save.
    const std::string record = digest + formatFixed(clock.wallSeconds() + 2) + '\n' + json;
    EXPECT_THAT(json, StartsWith(R"({"__class__":"SaveGame","GameState":{"__class__":"GameState","seasons":{},)"));
    EXPECT_EQ(veskutils::encryption::decrypt(data.read(first), "KeyOfTheTests"), record);
    // Until its answer comes, the upload is marked as unanswered.
    EXPECT_EQ(data.read(hashes), digest + ' ' + digest + SaveFormat::kUnansweredMark);
    ASSERT_THAT(server.saves, ElementsAre(FieldsAre(_, digest, clock.wallSeconds() + 2, "endStory", 0)));

    // Another implementation of zip must be able to read the upload.
    const std::string archive = data.write("upload.zip", veskutils::encryption::base64Decode(server.saves[0].payload));
    // Python's zipfile module unpacks the archive, so a mistake that the game's own packing and
    // unpacking share would still show.
    const std::string unzip = MARVANE_PYTHON " -m zipfile -e " + archive + ' ' + data.path("unzipped");
    ASSERT_EQ(std::system(unzip.c_str()), 0);
    EXPECT_EQ(data.read("unzipped/game.sav"), record);
    EXPECT_EQ(SaveGameController::decompressSavegame(archive), record);
}

TEST_F(Saves, AnUnchangedSaveTouchesNeitherDiskNorServerEvenAfterARelaunch) {
    game.playSeason();
    save(SaveReason::kEndStory, false, true);
    ASSERT_TRUE(game.relaunch());
    // With the folder emptied, any write at all would show as a file in it.
    fs::remove_all(root);
    fs::create_directory(root);

    // Only the count of starts changes. Even a forced, immediate save past the upload interval
    // must then do nothing, and the single upload is still the one from before the relaunch.
    ++game.state->sessionNumAll;
    clock.advance(kPastUploadInterval);
    save(SaveReason::kExitGame, true, true);
    EXPECT_TRUE(fs::is_empty(root));
    EXPECT_THAT(server.saves, SizeIs(1));
}

TEST_F(Saves, NothingIsSavedBeforeTheStartUnlessForcedAndNeverWithoutAState) {
    game.shell.started = false;
    saveVersion(1);
    EXPECT_FALSE(SaveGameController::saveGameExists());
    // The forced save also writes version 1, still unsaved, into the first file.
    save(SaveReason::kNewGame, true, true);
    EXPECT_TRUE(SaveGameController::saveGameExists());

    game.state.reset();
    save(SaveReason::kNewGame, true, true);
    // A save without a state would have gone into the second file, so its absence shows that
    // nothing was written.
    EXPECT_FALSE(data.holds(second));
    EXPECT_THAT(server.saves, SizeIs(1));
}

TEST_F(Saves, TheNewestLoadsAndTheOneBeforeIsKeptHoweverTheClockMoves) {
    int version = 0;
    // The steps cover plain progress, differences below a second, a clock that stands still, one
    // set back by a day or by a fraction, and one set forward by a day. The order of the copies
    // must hold through them all.
    for (const double step : {5.0, 5.0, 0.1, 0.1, 0.1, 0.0, 0.0, 0.0, -86400.0, 1.0, 1.0, -0.5, -0.25, 86400.0}) {
        SCOPED_TRACE(++version);
        clock.setWallSeconds(clock.wallSeconds() + step);
        saveVersion(version);
        EXPECT_EQ(versionAfterRelaunch(), version);
        if (version == 1) continue;
        // The comma after the number matters: without it, version 1 would also be found in a
        // record of version 10.
        EXPECT_THAT(SaveGameController::getSavegameData(SaveGameController::getSavegameFilename(true)),
                    HasSubstr("\"chaptersRead\":" + std::to_string(version - 1) + ','));
    }
}

TEST_F(Saves, EqualFileTimesAreSettledByTheRecords) {
    saveBothCopies();
    // The two lines leave both files with one time, five seconds before the second was written, so
    // that the file times cannot decide.
    fs::last_write_time(data.path(first), fs::last_write_time(data.path(second)) - std::chrono::seconds(5));
    fs::last_write_time(data.path(second), fs::last_write_time(data.path(first)));
    EXPECT_EQ(SaveGameController::getSavegameFilename(false), data.path(second));
    EXPECT_EQ(SaveGameController::getSavegameFilename(true), data.path(first));
}

TEST_F(Saves, AWriteThatIsCutOffAtAnyByteHarmsNothingAndIsTriedAgain) {
    saveBothCopies();
    const std::string older = data.read(first);
    const std::string newer = data.read(second);

    // The room grows from nothing to one byte less than the first copy has, so each write breaks
    // off at another place. The same state is tried each time, which also shows that a failure
    // does not count as saved.
    for (std::size_t room = 0; room < older.size(); ++room) {
        {
            const FullDisk disk(room);
            saveVersion(3);
        }
        ASSERT_EQ(data.read(first), older) << room;
        ASSERT_EQ(data.read(second), newer) << room;
        // The frame after learns of the failure.
        runFrame();
        threads.wait();
    }
    EXPECT_THAT(server.saves, SizeIs(3)) << "the upload needs no room on the disk";
    // The three entries are the two copies and the file of hashes.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 3) << "no partial file is left";

    // The state has not changed since the last failure, yet this plain save must write it.
    save(SaveReason::kTimer);
    EXPECT_EQ(versionAfterRelaunch(), 3);
}

TEST_F(Saves, TheFrameLeavesTheWritesToAWorkerInOrderAndNoneIsLostWhenItsJobIsDropped) {
    const auto versionIn = [&](const std::string& file, int version) {
        return recordIn(file).find("\"chaptersRead\":" + std::to_string(version) + ',') != std::string::npos;
    };
    const auto saveUnwritten = [&](int version) {
        // Unlike saveVersion(), this does not wait for the worker, so the write is still queued
        // when it returns.
        clock.advance(5);
        game.state->chaptersRead = version;
        game.saves->save(SaveReason::kEndStory, false, true);
    };

    // The saves return before their files are written; these come in the order of the saves.
    auto held = holdWriter();
    saveUnwritten(1);
    saveUnwritten(2);
    // The worker is held, so neither file may be there yet, although both saves have returned.
    EXPECT_FALSE(data.holds(first));
    EXPECT_FALSE(data.holds(second));
    held->count_down();
    threads.wait();
    EXPECT_TRUE(versionIn(first, 1));
    EXPECT_TRUE(versionIn(second, 2));
    // A SHA-1 digest in hexadecimal has 40 characters, and the record begins with it.
    constexpr std::size_t kDigestLength = 40;
    const std::string digest = recordIn(second).substr(0, kDigestLength);
    EXPECT_EQ(data.read(hashes), digest + ' ' + digest + SaveFormat::kUnansweredMark);

    // Dropped, as when the game goes to the background, the job writes as it goes.
    held = holdWriter();
    saveUnwritten(3);
    // Version 3 is due over version 1 in the first file. It must be there right after the queue is
    // cleared, while the worker is still held.
    threads.clear();
    EXPECT_TRUE(versionIn(first, 3));
    held->count_down();

    // Whoever reads the copies makes the writes that no worker has begun.
    held = holdWriter();
    saveUnwritten(4);
    // Version 4 is due over version 2, which still lies there until the copies are read. Reading
    // them first makes the queued write, on this thread.
    EXPECT_TRUE(versionIn(second, 2));
    const std::optional<SavegameInfo> newest = game.saves->loadLocalSaveGameInfo();
    ASSERT_TRUE(newest);
    EXPECT_THAT(newest->data, HasSubstr(R"("chaptersRead":4,)"));
    held->count_down();
    threads.wait();

    // A write that fails on the worker is made again by the next save, though the state has not changed.
    {
        // The disk must stay full until the worker is done, so the wait is inside this scope.
        // Version 5 then fails, and the first file keeps version 3.
        const FullDisk disk(0);
        saveUnwritten(5);
        threads.wait();
    }
    EXPECT_TRUE(versionIn(first, 3));
    runFrame();
    save(SaveReason::kTimer);
    EXPECT_TRUE(versionIn(first, 5));
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 3) << "no partial file is left";
}

TEST_F(Saves, ACopyWrittenLateKeepsTheTimeOfItsSaveAndIsNotTakenForAnEditedOne) {
    const NotificationLog altered{kNotificationSavegameAltered};
    // The worker is busy with other jobs for longer than a write is allowed to take.
    auto held = holdWriter();
    game.state->chaptersRead = 1;
    game.saves->save(SaveReason::kEndStory, false, true);
    const double madeAt = clock.wallSeconds();
    // The record says two seconds after the save, and the write comes five seconds after it. With
    // the time of the write, the file would be newer than its record, and the save would lose its
    // time.
    clock.advance(5);
    held->count_down();
    threads.wait();

    EXPECT_LE(veskutils::file::lastEditTime(data.path(first)), madeAt);
    const std::optional<SavegameInfo> saved = game.saves->loadLocalSaveGameInfo();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->timestamp, madeAt + 2) << "a save without its time gives way to any older one on the server";
    EXPECT_THAT(altered.names(), IsEmpty());
}

TEST_F(Saves, AWriteThatFailsJustBeforeTheGameGoesToTheBackgroundIsMadeByTheNextSave) {
    saveVersion(1);
    {
        const FullDisk disk(0);
        game.state->chaptersRead = 2;
        game.saves->save(SaveReason::kExitGame, false, true);
        threads.wait();
    }
    // Going to the background drops every job that waits for the next frame.
    threads.clear();
    runFrame();
    save(SaveReason::kTimer);
    EXPECT_EQ(versionAfterRelaunch(), 2);
}

TEST_F(Saves, AControllerThatGoesWithWritesQueuedMakesThemAsItGoes) {
    saveVersion(1);
    const auto held = holdWriter();
    game.state->chaptersRead = 2;
    game.saves->save(SaveReason::kEndStory, false, true);
    // The relaunch replaces the controller while its worker is still busy.
    EXPECT_EQ(versionAfterRelaunch(), 2);
    held->count_down();
    threads.wait();
    // The worker is free again here. Whatever was left in its queue must neither write an old
    // state nor leave a partial file.
    EXPECT_EQ(versionAfterRelaunch(), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 3) << "no partial file is left";
}

TEST_F(Saves, AReadOnlyFolderKeepsTheOldSaveUntilItCanBeWrittenAgain) {
    saveBothCopies();
    {
        // The write is made by this thread, which is the one that the folder refuses.
        const auto held = holdWriter();
        const ReadOnlyFolder folder;
        game.state->chaptersRead = 3;
        game.saves->save(SaveReason::kEndStory, false, true);
        // The outcome is not Written, since nothing can be moved out of the folder, and both
        // copies must still be in place for the checks below.
        EXPECT_NE(game.saves->setSavegameAside(root), WriteOutcome::Written);
        held->count_down();
    }
    threads.wait();
    EXPECT_THAT(recordIn(first), HasSubstr(R"("chaptersRead":1,)"));
    runFrame();
    // The same version 3 is written once the folder is open again, without a change of state.
    save(SaveReason::kTimer);
    EXPECT_EQ(versionAfterRelaunch(), 3);
}

TEST_F(Saves, ThePlayerIsToldOnceWhyNothingCanBeSavedAndNothingOnceASaveIsWrittenAgain) {
    const auto alerts = makeManaged<NativeAlertHandler>();
    const auto dialogs = [&] {
        runFrame();
        std::vector<std::string> texts;
        // These are all calls since the last forgetCalls(), not only those of the latest frame, so
        // a count that stays at 1 means that nothing new was shown.
        for (const auto& [joined, number] : java.calls(JavaFunctions::veskDialogSpawner)) texts.push_back(joined);
        return texts;
    };
    const auto answerDialog = [&] {
        runFrame();
        // The number that came with the dialog names it to the delegate. The frames before and
        // after let the alert be shown and its answer be worked off.
        Alertcpp_obj::processDelegate(std::get<int>(java.calls(JavaFunctions::veskDialogSpawner).back()), 0);
        runFrame();
    };
    // The writes are made on this thread, which is the one that a read-only folder refuses.
    const auto saveFailing = [&](const std::function<std::shared_ptr<void>()>& failure, int version) {
        const auto held = holdWriter();
        {
            // Held as a pointer to void, either kind of failure keeps its own destructor, which
            // runs at the end of this scope. finishWriting() is called before that, so the write
            // meets the failure.
            const std::shared_ptr<void> cause = failure();
            game.state->chaptersRead = version;
            game.saves->save(SaveReason::kEndStory, false, true);
            game.saves->finishWriting();
        }
        held->count_down();
        threads.wait();
    };
    const struct {
        std::function<std::shared_ptr<void>()> failure;
        const char* why;
    } cases[] = {
        {[] { return std::make_shared<FullDisk>(); },
         "Progress not saved;Your device is out of space, so we can’t save"},
        {[] { return std::make_shared<ReadOnlyFolder>(); },
         "Progress not saved;The game isn’t allowed to write to its folder, so we can’t save"},
    };
    for (const auto& [failure, why] : cases) {
        // Each case is a run of its own.
        saveBothCopies();
        // What the player has been told is remembered for a run, so the second kind of failure
        // needs a new one to be announced.
        ASSERT_TRUE(game.relaunch());
        java.forgetCalls();
        const std::string older = data.read(first);
        const std::string newer = data.read(second);

        saveFailing(failure, 3);
        ASSERT_THAT(dialogs(), ElementsAre(StartsWith(why)));
        // The alert is answered before the next failure, so that an open dialog cannot be the
        // reason for there being no second one.
        answerDialog();
        saveFailing(failure, 4);
        EXPECT_THAT(dialogs(), SizeIs(1)) << why << ": the player has been told";
        EXPECT_EQ(data.read(first), older) << why;
        EXPECT_EQ(data.read(second), newer) << why;
        EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 3) << why << ": no partial file is left";

        save(SaveReason::kTimer);
        const std::optional<SavegameInfo> newest = game.saves->loadLocalSaveGameInfo();
        ASSERT_TRUE(newest);
        EXPECT_THAT(newest->data, HasSubstr(R"("chaptersRead":4,)")) << why;
        EXPECT_THAT(dialogs(), SizeIs(1)) << why << ": a write that succeeds again says nothing";
        // Both kinds of failure come again after a save that worked. Still nothing may be said,
        // which shows that success does not start the telling anew.
        saveFailing(cases[0].failure, 5);
        saveFailing(cases[1].failure, 6);
        EXPECT_THAT(dialogs(), SizeIs(1)) << why << ": the run has told the player already";
    }
}

TEST_F(Saves, ACopyThatEndsAtAnyByteGivesWayToTheOther) {
    saveBothCopies();
    const std::string whole = data.read(second);
    // The padding at the very end holds nothing.
    for (std::size_t length = 0; length < whole.find('=') && length < whole.size(); ++length) {
        data.write(second, whole.substr(0, length));
        ASSERT_EQ(versionAfterRelaunch(), 1) << length;
    }
}

TEST_F(Saves, ADamagedCopyIsPassedOverAndIsTheNextToBeOverwritten) {
    // The damages go deeper one by one: no file, a file that does not decrypt, a record with no
    // line before its JSON, and two readable records that hold no game.
    const std::function<void(const std::string&)> damages[] = {
        [&](const std::string& file) { fs::remove(data.path(file)); },
        [&](const std::string& file) { data.write(file, std::string(4096, '\0')); },
        [&](const std::string& file) { writeRecord(file, game.encoded()); },
        [&](const std::string& file) { writeRecord(file, "digest\n{\"__class__\":\"SaveGame\"}"); },
        [&](const std::string& file) { writeRecord(file, "digest\n{\"GameState\":5}"); },
    };
    for (const auto& damage : damages) {
        // With the first copy damaged, the second one and so version 2 must load, and the other
        // way round version 1.
        for (const auto& [damaged, intact, version] : {std::tuple(first, second, 2), std::tuple(second, first, 1)}) {
            SCOPED_TRACE("damage " + std::to_string(&damage - damages) + " to " + damaged);
            game.saves->deleteSavegame(root);
            saveBothCopies();
            const std::string survivor = data.read(intact);
            damage(damaged);

            EXPECT_EQ(versionAfterRelaunch(), version);
            saveVersion(3);
            // The new save must go over the damaged copy. Over the intact one, a failed write
            // would leave no copy to load.
            EXPECT_EQ(data.read(intact), survivor);
            EXPECT_EQ(versionAfterRelaunch(), 3);
        }
    }
}

TEST_F(Saves, ACopyThatCannotBeReadIsSetAsideAndTheOtherTakesItsPlaceAtOnce) {
    // The fixed seed makes a failure come back with the same bytes when the test is run again.
    std::mt19937 random(24);
    const auto randomBytes = [&](std::size_t length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        return bytes;
    };
    const std::function<void(const std::string&)> damages[] = {
        [&](const std::string& file) {
            const std::string whole = data.read(file);
            data.write(file, whole.substr(0, std::uniform_int_distribution<std::size_t>(0, whole.find('='))(random)));
        },
        [&](const std::string& file) { data.write(file, std::string(data.read(file).size(), '\0')); },
        [&](const std::string& file) { data.write(file, randomBytes(data.read(file).size())); },
        // Whole, and shut to the game: it is opened in the relaunch.
        [](const std::string&) {},
    };
    const std::string setAside = playerFile("SetAside/Replaced/");
    for (const auto& damage : damages) {
        // The last entry does nothing to the file, so its address marks the case in which the file
        // is shut during the relaunch.
        const bool isShut = &damage == std::end(damages) - 1;
        for (const auto& [damaged, intact, version] : {std::tuple(first, second, 2), std::tuple(second, first, 1)}) {
            // The second time shows that only the latest of each file is kept.
            for (int time = 0; time < 2; ++time) {
                SCOPED_TRACE("damage " + std::to_string(&damage - damages) + " to " + damaged + ", time " +
                             std::to_string(time));
                game.saves->deleteSavegame(root);
                clock.advance(5);
                saveBothCopies();
                const std::string survivor = data.read(intact);
                damage(damaged);
                // Read before the relaunch, and before the file may be shut, for comparison with
                // what is set aside.
                const std::string bad = data.read(damaged);
                {
                    // The file is shut for the relaunch alone, so the checks below run under the
                    // thread's own identity.
                    std::optional<UnreadableFile> shut;
                    if (isShut) shut.emplace(data.path(damaged));
                    ASSERT_EQ(versionAfterRelaunch(), version);
                }

                EXPECT_EQ(data.read(setAside + fs::path(damaged).filename().string()), bad);
                EXPECT_EQ(recordIn(damaged), recordIn(intact)) << "the bad copy is whole again";
                EXPECT_EQ(data.read(intact), survivor);
                saveVersion(3);
                EXPECT_EQ(data.read(intact), survivor) << "the copy that was read is the last to go";
                EXPECT_EQ(versionAfterRelaunch(), 3);
            }
        }
    }
    // Sixteen rounds, from four damages, two files and two times each, leave one file for each of
    // the two names.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path(setAside)), {}), 2);
}

TEST_F(Saves, ACopyDamagedDuringPlayIsSetAsideBeforeASaveGoesOverIt) {
    saveBothCopies();
    data.write(second, "damaged while the game ran");
    // By age, version 3 would go over the first copy. It goes over the damaged second one instead,
    // and what lay there is moved away first.
    saveVersion(3);
    EXPECT_EQ(data.read(playerFile("SetAside/Replaced/game_2.sav")), "damaged while the game ran");
    EXPECT_EQ(versionAfterRelaunch(), 3);
}

TEST_F(Saves, ACopyThatCannotBeSetAsideStaysAsItIsAndSoDoesTheOneSetAsideBefore) {
    const auto alerts = makeManaged<NativeAlertHandler>();
    const std::string other = playerFile("other");
    for (const FoldersInTheWay folders : {FoldersInTheWay{false, false}, FoldersInTheWay{true, false},
                                          FoldersInTheWay{false, true}, FoldersInTheWay{true, true}}) {
        SCOPED_TRACE(folders.name());
        damageFirstCopy(folders);
        fs::remove(data.path(other));
        // This file only gives UnreadableFile something to shut. What the test needs from that
        // class is that the thread becomes the owner of the folder.
        data.write(other, "");
        {
            // The game owns its folder but may no longer change it, while the folder of copies set aside stays open.
            const UnreadableFile owner(data.path(other));
            // Taking the write permission from the folder itself stops renames in it, while
            // folders further down keep theirs.
            fs::permissions(root, fs::perms::owner_write, fs::perm_options::remove);
            ASSERT_EQ(versionAfterRelaunch(), 2);
            // Dialogs from the relaunch are not counted; the one expected below must come from the
            // save.
            java.forgetCalls();
            const auto held = holdWriter();
            game.state->chaptersRead = 3;
            game.saves->save(SaveReason::kEndStory, false, true);
            // The worker has its own file identity, so the write is made on this thread while the
            // folder is still shut.
            game.saves->finishWriting();
            held->count_down();
            fs::permissions(root, fs::perms::owner_write, fs::perm_options::add);
        }
        threads.wait();
        runFrame();

        std::vector<std::string> dialogs;
        for (const auto& [joined, number] : java.calls(JavaFunctions::veskDialogSpawner)) dialogs.push_back(joined);
        EXPECT_THAT(dialogs,
                    ElementsAre(StartsWith("Progress not saved;The game isn’t allowed to write to its folder")));
        EXPECT_EQ(data.read(damaged(folders)), "damaged");
        EXPECT_EQ(data.read(inside(before, folders.atOneBefore)), "set aside before");
        // No file under a temporary name may stay behind after the attempt.
        EXPECT_THAT(namesIn("SetAside/Replaced"), ElementsAre("game_1.sav"));
        // The next case's alert waits for this one to be answered.
        for (const auto& [joined, number] : java.calls(JavaFunctions::veskDialogSpawner)) {
            Alertcpp_obj::processDelegate(number, 0);
        }
        runFrame();
    }
}

TEST_F(Saves, AFolderInTheWayIsSetAsideAndTheOneSetAsideBeforeGoesOnlyOnceItHasTakenItsPlace) {
    for (const FoldersInTheWay folders :
         {FoldersInTheWay{true, false}, FoldersInTheWay{false, true}, FoldersInTheWay{true, true}}) {
        SCOPED_TRACE(folders.name());
        damageFirstCopy(folders);
        saveVersion(3);
        // What is set aside keeps its form: a folder at the copy's place arrives as a folder with
        // the same file inside.
        EXPECT_EQ(data.read(inside(before, folders.atCopy)), "damaged");
        EXPECT_THAT(namesIn("SetAside/Replaced"), ElementsAre("game_1.sav"));
        EXPECT_EQ(versionAfterRelaunch(), 3);
    }
}

TEST_F(Saves, AStateWhoseFileIsLostIsWrittenAgainThoughItsDigestIsRemembered) {
    saveVersion(1);
    data.write(first, "damaged");
    // The only copy is damaged, so the relaunch finds no game, and the server's save supplies the
    // same state again.
    ASSERT_FALSE(game.relaunch());
    ASSERT_TRUE(game.saves->loadServer(server.saves.back().payload));
    // The digest equals the remembered one, which would normally mean that there is nothing to
    // write. The damaged file makes the write necessary all the same.
    save(SaveReason::kLoadServerSave);
    EXPECT_EQ(versionAfterRelaunch(), 1);
}

TEST_F(Saves, UnreadableSavesAreSetAsideUnharmedEachTimeInAFolderOfTheirOwn) {
    ASSERT_TRUE(SaveGameController::createSaveDirectories());
    EXPECT_EQ(game.saves->setSavegameAside(root), WriteOutcome::Written);
    EXPECT_FALSE(data.holds(playerFile("SetAside"))) << "a first launch has nothing to keep";

    const std::string chapter = "ChapterSaves/3/3_7_ChapterSave.sav";
    for (const std::string round : {"1", "2"}) {
        // Each file holds the round and its own path, so a mix-up of rounds or names would show
        // below.
        for (const std::string& file : {first, second, playerFile(chapter)}) data.write(file, round + file);
        ASSERT_FALSE(game.relaunch());
        ASSERT_EQ(game.saves->setSavegameAside(root), WriteOutcome::Written);
        EXPECT_FALSE(SaveGameController::saveGameExists());
        // Deleting the saved game must leave the rescues alone. The new copies then give the next
        // round something to replace.
        game.saves->deleteSavegame(root);
        saveBothCopies();
    }
    for (const std::string round : {"1", "2"}) {
        for (const std::string name : {"game_1.sav", "game_2.sav", chapter.c_str()}) {
            EXPECT_EQ(data.read(playerFile("SetAside/" + round + '/' + name)), round + playerFile(name));
        }
    }
}

TEST_F(Saves, ASetAsideForANewGameThatFailsSaysWhyAndLeavesNoEmptyFolder) {
    data.write(first, "damaged");
    // The shelter is open to everyone, so a folder for the rescue can be made there. The failure
    // comes only when the copies are to leave the read-only folder, and the new folder must then
    // go again.
    ASSERT_TRUE(createDirectories(data.path(playerFile("SetAside"))));
    fs::permissions(data.path(playerFile("SetAside")), fs::perms::all);
    {
        const ReadOnlyFolder folder;
        EXPECT_EQ(game.saves->setSavegameAside(root), WriteOutcome::NoPermission);
    }
    EXPECT_THAT(namesIn("SetAside"), IsEmpty());
    EXPECT_EQ(data.read(first), "damaged");
}

// As a kill between making a rescue's folder and the first move into it leaves.
TEST_F(Saves, AnEmptyFolderAmongTheRescuesIsNoneAndTheNextRescueTakesIt) {
    ASSERT_TRUE(createDirectories(data.path(playerFile("SetAside/1/ServerChapterSaves"))));
    data.write(first, "damaged");
    ASSERT_EQ(game.saves->setSavegameAside(root), WriteOutcome::Written);
    EXPECT_THAT(namesIn("SetAside"), ElementsAre("1"));
    EXPECT_EQ(data.read(playerFile("SetAside/1/game_1.sav")), "damaged");

    switchDevices(1);
    // Makes as many empty folders as rescues are kept. If they counted, the next rescue would push
    // out the first one, which holds a game.
    for (int number = 2; number <= 1 + SetAside::kKeptRescues; ++number) {
        ASSERT_TRUE(createDirectories(data.path(playerFile("SetAside/Replaced/" + std::to_string(number)))));
    }
    switchDevices(3);
    EXPECT_THAT(namesIn("SetAside/Replaced"), ElementsAre("1", "2")) << "none that holds a game makes room for them";
    // The first rescue took versions 1 and 2, the second one versions 3 and 4, and the newer of
    // each pair lies in the second file.
    EXPECT_THAT(recordIn(playerFile("SetAside/Replaced/1/game_2.sav")), HasSubstr(R"("chaptersRead":2,)"));
    EXPECT_THAT(recordIn(playerFile("SetAside/Replaced/2/game_2.sav")), HasSubstr(R"("chaptersRead":4,)"));
}

// Else a loss of power could take the folder, and the copies in it, away again.
TEST_F(Saves, TheFolderOfANewRescueIsSyncedInItsParent) {
    saveBothCopies();
    const std::string shelter = data.path(playerFile("SetAside/Replaced"));
    // With the shelter already there, the folder of the rescue is what is new in it.
    ASSERT_TRUE(createDirectories(shelter));
    game.state->chaptersRead = 1000;
    TracedCalls traced("fsync");
    // Without a tracer the record would be empty, and the check at the end would fail for a reason
    // that has nothing to do with syncing.
    ASSERT_TRUE(TracedCalls::isTraced());
    ASSERT_EQ(game.saves->writeBothCopies(), WriteOutcome::Written);
    threads.wait();
    const std::string calls = traced.stop();
    // strace names a synced file as its path in angle brackets before the closing parenthesis.
    // With both in the search, a path further down does not match, and canonical() gives the
    // resolved path that strace shows.
    EXPECT_THAT(calls, HasSubstr("<" + fs::canonical(shelter).native() + ">)"));
}

TEST_F(Saves, WhatASetAsideForANewGameMovesIsSyncedWhereItGoes) {
    saveBothCopies();
    TracedCalls traced("fsync");
    ASSERT_TRUE(TracedCalls::isTraced());
    ASSERT_EQ(game.saves->setSavegameAside(root), WriteOutcome::Written);
    const std::string calls = traced.stop();
    // Both the files and the folders that name them must be synced, up to the shelter, whose own
    // entry for the rescue is new.
    for (const char* synced : {"SetAside/1/game_1.sav", "SetAside/1/game_2.sav", "SetAside/1", "SetAside"}) {
        EXPECT_THAT(calls, HasSubstr("<" + fs::canonical(data.path(playerFile(synced))).native() + ">)")) << synced;
    }
}

TEST_F(Saves, ASaveUnderTheDefaultKeyStillLoadsOnceThePlayerHasAName) {
    saveVersion(1);
    // From now on the name is the key, so the copy above opens only if the default key is tried
    // too. The next save uses the name.
    OrbDataManager::username = "robin42";
    EXPECT_EQ(versionAfterRelaunch(), 1);
    saveVersion(2);
    EXPECT_THAT(veskutils::encryption::decrypt(data.read(second), "robin42"), HasSubstr(R"("veskId":"robin42")"));
}

TEST_F(Saves, ASaveOfAnEarlierReleaseOpensUnderTheShippedSettings) {
    // A whole first copy as an earlier release wrote it, before the server had named the player.
    constexpr std::string_view kEarlierCopy =
        "8S1WzGEd8jV3qHoKDcszxHLPy776c1Jjcebli50H7n9T2oaCNupOsesf0chh3rk6WdSdGh20sCOrFggNNZCGLg5TNetxEGVkk6xhcymPL9c "
        "SQR6SiZr6K4O9IyT33YNB3qlp8pTy 3tZWl6949j3GBac2Nz8TxQkMAonUaTnb6fi9jLbg2hmEO=";
    EngineFileUtils& files = EngineFileUtils::get();
    const std::string resources = files.getDefaultResourceRootPath();
    // Kept so that the tests' own settings can be put back; AppSettings is shared by the whole
    // process.
    const AppSettings forTests = AppSettings::get();
    files.setDefaultResourceRootPath(TestPaths::content());
    std::string problem;
    ASSERT_TRUE(AppSettings::load(problem)) << problem;
    // Only the settings are to come from the other folder, so the resources are switched back
    // before the game relaunches.
    files.setDefaultResourceRootPath(resources);

    data.write(first, std::string(kEarlierCopy));
    const NotificationLog altered{kNotificationSavegameAltered};
    const int version = versionAfterRelaunch();
    AppSettings::set(forTests);
    EXPECT_EQ(version, 7);
    // The stored digest must match the one worked out under these settings, or the copy would be
    // announced as altered.
    EXPECT_THAT(altered.names(), IsEmpty());
}

TEST_F(Saves, AFileNewerThanItsRecordLosesItsTimeAndAnEditedOneIsAnnounced) {
    const NotificationLog log{kNotificationSavegameAltered};
    saveVersion(1);
    const SavegameInfo written = *game.saves->loadLocalSaveGameInfo();
    EXPECT_EQ(written.timestamp, clock.wallSeconds() + 2);

    clock.advance(3);
    // The record says two seconds after the first save, and the file is now written three seconds
    // after it. It keeps its hash and data but gets the time 0, and nothing is announced.
    ASSERT_TRUE(SaveFormat::writeRecord(data.path(first), written));
    EXPECT_THAT(game.saves->loadLocalSaveGameInfo(), Optional(FieldsAre(written.hash, written.data, 0)));
    EXPECT_THAT(log.names(), IsEmpty());

    game.state->chaptersRead = 99;
    // New content under the old hash: the hash given back is worked out from the content, the time
    // is 0, and the change is announced once.
    ASSERT_TRUE(SaveFormat::writeRecord(data.path(first), {written.hash, game.encoded(), written.timestamp}));
    EXPECT_THAT(game.saves->loadLocalSaveGameInfo(), Optional(FieldsAre(Ne(written.hash), game.encoded(), 0)));
    EXPECT_THAT(log.names(), SizeIs(1));
}

TEST_F(Saves, ATextWithoutAGameStateFailsToLoadAndChangesNothing) {
    game.playSeason();
    const std::string played = game.encoded();
    for (const char* json : {R"({"__class__":"SaveGame"})", R"({"GameState":null})", "[]", R"({"GameState":{)"}) {
        // A good load comes first each time, so that the flag is set before the bad text has to
        // clear it.
        ASSERT_TRUE(game.saves->load(played));
        EXPECT_FALSE(game.saves->load(json)) << json;
        EXPECT_FALSE(game.saves->isSaveLoaded()) << json;
        EXPECT_EQ(game.encoded(), played) << json;
    }
}

TEST_F(Saves, TheServersCopyLoadsAndADamagedOneNeverLoadsAsSomethingElse) {
    saveVersion(1);
    const std::string archive = veskutils::encryption::base64Decode(server.saves[0].payload);
    // Loading it notes that the game was taken over from it.
    ASSERT_TRUE(game.saves->loadServer(server.saves[0].payload));
    const std::string saved = game.encoded();
    EXPECT_FALSE(game.saves->loadServer(""));
    EXPECT_FALSE(game.saves->loadServer(SaveGameController::compressSavegame("no JSON")));

    for (std::size_t index = 0; index < archive.size(); ++index) {
        std::string damaged = archive;
        damaged[index] ^= 1;
        // The result is not checked, because a flipped bit in a part of the archive that carries
        // no content may still load. What counts is that the state is never a different one.
        game.saves->loadServer(veskutils::encryption::base64Encode(damaged));
        ASSERT_EQ(game.encoded(), saved) << index;
    }
    // The loop ends with the last byte, so that archive is the one expected among the files set
    // aside.
    std::string lastDamaged = archive;
    lastDamaged.back() ^= 1;
    EXPECT_EQ(data.read(playerFile("SetAside/Replaced/server.sav")), veskutils::encryption::base64Encode(lastDamaged));
    const fs::directory_iterator replaced(data.path(playerFile("SetAside/Replaced")));
    EXPECT_EQ(std::distance(replaced, fs::directory_iterator()), 1) << "only the latest is kept";
    // Changes the state, so that the check below can tell a real load from one that did nothing.
    game.state->chaptersRead = 0;
    EXPECT_TRUE(game.saves->loadServer(server.saves[0].payload));
    EXPECT_EQ(game.encoded(), saved);
}

TEST_F(Saves, AnUploadWaitsForItsIntervalAndARefusedOneIsOfferedAgain) {
    saveVersion(1, false);
    saveVersion(2, false);
    // The interval has not passed, so version 2 stays on the device for now, though its file is
    // written.
    EXPECT_THAT(server.saves, SizeIs(1));
    EXPECT_TRUE(data.holds(second));

    clock.advance(kPastUploadInterval);
    server.acceptsSaves = false;
    saveVersion(2, false);
    server.acceptsSaves = true;
    ASSERT_EQ(versionAfterRelaunch(), 2);
    // The state is unchanged and was saved before the relaunch, yet it must be uploaded, because
    // the server refused it.
    saveVersion(2, false);
    ASSERT_THAT(server.saves, SizeIs(2));
    EXPECT_EQ(SaveGameController::extractSavegame(server.saves[1].payload).substr(0, 40),
              recordIn(second).substr(0, 40));
}

TEST_F(Saves, TheTimerSavesAfterTenSecondsThenEveryMinuteWithTheOpenChapterRefreshed) {
    struct Reader : ModelScreens {
        int getActiveSeasonId() override { return Sample::kSeason; }
        // Each timed save refreshes the open chapter once, so chaptersRead counts the saves.
        void refreshReadingState() override { ++GameState::get()->chaptersRead; }
    } reader;
    ModelScreens::install(&reader);
    game.state->isReading = true;
    const auto savesAfter = [&](int seconds) {
        for (; seconds > 0; --seconds) EngineScheduler::get().update(1);
        return game.state->chaptersRead;
    };

    game.saves->scheduleSaving();
    // Traced in seconds: nothing after 9, one save by 11, still one at 69, a second by 71. The
    // first thus falls due at 10 and the next a minute later.
    EXPECT_EQ(savesAfter(9), 0);
    EXPECT_EQ(savesAfter(2), 1);
    EXPECT_EQ(savesAfter(58), 1);
    EXPECT_EQ(savesAfter(2), 2);
    game.saves->unscheduleSaving();
    EXPECT_EQ(savesAfter(200), 2);
    // Two saves were made but one upload, since the second came before the upload interval had
    // passed.
    EXPECT_THAT(server.saves, ElementsAre(Field(&FakeModelServer::Upload::reason, "timer")));
    EXPECT_EQ(versionAfterRelaunch(), 2);
}

}  // namespace

namespace {

// The count of starts is all that tells the newer copy from the server's save, and its bytes are the device's own.
TEST_F(Saves, ACopyThatDiffersFromTheServersSaveOnlyInItsCountOfStartsIsKeptToo) {
    saveBothCopies();
    // The count of starts is not part of the digest, so the digests are equal here and cannot
    // decide whether a copy is kept.
    ++game.state->sessionNumAll;
    ASSERT_EQ(game.saves->writeBothCopies(), WriteOutcome::Written);
    threads.wait();
    EXPECT_THAT(namesIn("SetAside/Replaced/1"), ElementsAre("game_1.sav", "game_2.sav"));
}

// An earlier release kept another game's copies in the shelter itself, one of each name.
TEST_F(Saves, ACopyOfAnotherGameThatAnEarlierReleaseSetAsideOutlastsAnUnreadableCopyOfItsName) {
    saveBothCopies();
    const std::string rescued = recordIn(first);
    // A readable record in the very place where the unreadable first copy has to go. It must move
    // on to a numbered folder instead of being replaced.
    writeRecord(before, rescued);
    data.write(first, "damaged");
    saveVersion(3);
    threads.wait();
    EXPECT_EQ(data.read(before), "damaged");
    EXPECT_EQ(recordIn(playerFile("SetAside/Replaced/1/game_1.sav")), rescued);
    EXPECT_EQ(versionAfterRelaunch(), 3);
}

TEST_F(Saves, EachGameThatAServerSaveReplacesIsKeptApartAndOnlyTheNewestRescuesStay) {
    const int switches = SetAside::kKeptRescues + 2;
    // Rescue 1 gets versions 1 and 2, rescue 2 gets 3 and 4, and so on. Two more are made than are
    // kept.
    for (int rescue = 1; rescue <= switches; ++rescue) switchDevices(2 * rescue - 1);

    std::vector<std::string> kept;
    for (int rescue = 3; rescue <= switches; ++rescue) kept.push_back(std::to_string(rescue));
    // The names are compared as text, in which "10" comes before "3".
    std::ranges::sort(kept);
    EXPECT_EQ(namesIn("SetAside/Replaced"), kept) << "the two oldest make room";
    for (int rescue = 3; rescue <= switches; ++rescue) {
        const std::string folder = "SetAside/Replaced/" + std::to_string(rescue) + '/';
        const std::string older = std::to_string(2 * rescue - 1);
        const std::string newer = std::to_string(2 * rescue);
        EXPECT_THAT(recordIn(playerFile(folder + "game_1.sav")), HasSubstr(R"("chaptersRead":)" + older + ','));
        EXPECT_THAT(recordIn(playerFile(folder + "game_2.sav")), HasSubstr(R"("chaptersRead":)" + newer + ','));
    }

    // Neither the server's own game nor one that is kept already is kept again.
    game.state->chaptersRead = 1000 + 2 * switches - 1;
    ASSERT_EQ(game.saves->writeBothCopies(), WriteOutcome::Written);
    threads.wait();
    const std::string newest = "SetAside/Replaced/" + std::to_string(switches) + '/';
    // Puts the newest rescue back as the current copies, so that the next write replaces a game
    // that has been kept before.
    for (const char* name : {"game_1.sav", "game_2.sav"}) {
        fs::copy_file(data.path(playerFile(newest + name)), data.path(playerFile(name)),
                      fs::copy_options::overwrite_existing);
    }
    game.state->chaptersRead = 2000;
    ASSERT_EQ(game.saves->writeBothCopies(), WriteOutcome::Written);
    threads.wait();
    EXPECT_EQ(namesIn("SetAside/Replaced"), kept);
    EXPECT_EQ(versionAfterRelaunch(), 2000);
}

TEST_F(Saves, WhatASetAsideCutOffBetweenItsRenamesLeftIsSettledAtTheNextLaunch) {
    saveBothCopies();
    // Cut off once the copy had taken its place, the one set aside before is left; before that, the target is empty.
    data.write(playerFile("SetAside/Replaced/game_1.sav"), "set aside last");
    data.write(playerFile("SetAside/Replaced/game_1.sav.before-1/inside"), "set aside before");
    // Nothing lies under the name game_2.sav itself, so one of these two has to take it: the one
    // with the higher number, which is the later.
    data.write(playerFile("SetAside/Replaced/game_2.sav.before-1"), "set aside long before");
    data.write(playerFile("SetAside/Replaced/game_2.sav.before-2"), "set aside before");

    EXPECT_EQ(versionAfterRelaunch(), 2);
    EXPECT_THAT(namesIn("SetAside/Replaced"), ElementsAre("game_1.sav", "game_2.sav"));
    EXPECT_EQ(data.read(playerFile("SetAside/Replaced/game_1.sav")), "set aside last");
    EXPECT_EQ(data.read(playerFile("SetAside/Replaced/game_2.sav")), "set aside before");
}

TEST_F(Saves, ACopyOfAnotherGameThatCannotBeSetAsideSaysWhy) {
    saveBothCopies();
    game.state->chaptersRead = 1000;
    {
        const ReadOnlyFolder folder;
        // The write must stop when the copies cannot be moved away, or the other game would
        // replace the only ones there are.
        EXPECT_EQ(game.saves->writeBothCopies(), WriteOutcome::NoPermission);
    }
    EXPECT_EQ(versionAfterRelaunch(), 2);
}

}  // namespace
