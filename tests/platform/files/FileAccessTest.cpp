/*
 * Exercises writing, reading and clean-up of files in a real temporary folder made for each test.
 * A write is made to fail or is broken off by a guard object, an unusable path or a killed child
 * process. The test then reads the target to see whether the old or the new text is there, and
 * mostly also counts the folder's entries, since a leftover temporary file would raise the count.
 * A guard has to be gone before the checks, because its limit holds for the test's own thread too.
 */
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/files/FileAccess.h"
#include "support/StorageFailures.h"
#include "support/TemporaryFolder.h"

using namespace std::string_literals;

namespace {

using StorageFailures::FullDisk;

class FileAccess : public testing::Test {
protected:
    // Counts direct entries only: a subfolder is one entry, whatever it holds.
    auto fileCount() const { return std::ranges::distance(std::filesystem::directory_iterator(folder.path())); }

    TemporaryFolder folder;
    // Has to stay below folder, whose path its initialiser asks for.
    const std::string path = folder.path("game.sav");
};

TEST_F(FileAccess, AWriteReplacesTheFileAndCarriesTheClocksTime) {
    const ManualClock clock(1'234'567);
    folder.write("game.sav", "a longer old text");
    // The s suffix keeps the zero byte and what follows it, three bytes in all. The new text is
    // shorter than the old one, so a write over the old bytes without cutting the file would leave
    // a tail.
    ASSERT_TRUE(writeFileSafely(path, "a\0b"s));

    EXPECT_EQ(readWholeFile(path), "a\0b"s);
    EXPECT_EQ(fileCount(), 1);
    struct stat status {};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mtime, 1'234'567);
}

TEST_F(FileAccess, AWriteThatLeavesTheFlushIsInPlaceWhenTheProcessIsKilledAtOnce) {
    folder.write("game.sav", "a longer old text");
    const pid_t writer = fork();
    if (writer == 0) {
        // The kill follows directly, and SIGKILL lets no handler or destructor run. What the
        // parent finds is therefore what this call alone has done.
        static_cast<void>(writeFileLeavingFlush(path, "new"));
        raise(SIGKILL);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    // Shows that the child died by the signal and did not get as far as _Exit.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readWholeFile(path), "new");
    EXPECT_EQ(fileCount(), 1);

    flushToDisk(path);
    EXPECT_EQ(readWholeFile(path), "new");
}

TEST_F(FileAccess, ACutOffWriteIsReportedAndLeavesTheOldFile) {
    folder.write("game.sav", "old");
    // The lambda ends the life of the limit before the checks below, while its result is kept.
    const bool wasWritten = [&] {
        const FullDisk limit(100);
        return writeFileSafely(path, std::string(1000, 'x'));
    }();
    EXPECT_FALSE(wasWritten);
    EXPECT_EQ(folder.read("game.sav"), "old");
    EXPECT_EQ(fileCount(), 1);
}

/// While it lives, this thread may write nothing in the folder, though it runs as the superuser.
class ReadOnlyFolderForThisThread {
public:
    explicit ReadOnlyFolderForThisThread(const std::string& folder) : folder(folder) {
        // Must come before the change of identity, since only the owner or a privileged thread may
        // change permissions. Anyone but the owner can then create nothing here.
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::replace);
        // On Linux this changes the identity for file access of the calling thread alone, and
        // leaving the superuser's also drops its right to pass over permissions.
        setfsuid(kNobody);
    }
    ~ReadOnlyFolderForThisThread() {
        // The identity comes back first, or the thread could not restore the permissions.
        setfsuid(getuid());
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    }
    ReadOnlyFolderForThisThread(const ReadOnlyFolderForThisThread&) = delete;
    ReadOnlyFolderForThisThread& operator=(const ReadOnlyFolderForThisThread&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    // A copy, as the destructor needs the path after the constructor's argument may have gone.
    std::string folder;
};

TEST_F(FileAccess, AFailedWriteSaysWhyAndLeavesTheOldFileAlone) {
    folder.write("game.sav", "old");
    const auto outcomeOf = [&](auto failure) {
        // Holds the failure until the result has been made, then undoes it, so that each cause
        // acts alone.
        const auto cause = failure();
        return writeFileSafelyTellingWhy(path, std::string(1000, 'x'));
    };
    EXPECT_EQ(outcomeOf([] { return std::make_unique<FullDisk>(100); }), WriteOutcome::NoRoom);
    EXPECT_EQ(outcomeOf([&] { return std::make_unique<ReadOnlyFolderForThisThread>(folder.path()); }),
              WriteOutcome::NoPermission);
    EXPECT_EQ(writeFileSafelyTellingWhy(folder.path("missing/file"), "x"), WriteOutcome::Failed);
    EXPECT_EQ(folder.read("game.sav"), "old");
    EXPECT_EQ(fileCount(), 1);

    EXPECT_EQ(writeFileSafelyTellingWhy(path, "new", 1'234'567), WriteOutcome::Written);
    EXPECT_EQ(folder.read("game.sav"), "new");
}

TEST_F(FileAccess, AFolderOrAMissingPlaceIsNoFile) {
    ASSERT_TRUE(createDirectories(folder.path("a/b")));
    for (const std::string& bad : {""s, folder.path("a"), folder.path("missing/file")}) {
        EXPECT_FALSE(writeFileSafely(bad, "x")) << bad;
        EXPECT_FALSE(writeFileLeavingFlush(bad, "x")) << bad;
        EXPECT_EQ(readWholeFile(bad), std::nullopt) << bad;
    }
    // The one entry is "a"; "b" lies inside it and is not counted.
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(FileAccess, OnlyTheTemporaryFilesOfEndedProcessesAreRemoved) {
    const pid_t ended = fork();
    if (ended == 0) std::_Exit(0);
    // Until it is waited for, an ended child still occupies its process id. After this the id
    // belongs to no process.
    waitpid(ended, nullptr, 0);
    const std::string deadWriter = "." + std::to_string(ended) + "-3.partial";
    const std::string liveWriter = "." + std::to_string(getpid()) + "-4.partial";
    // These stay: a real file, a temporary file of this running process, one without a process id,
    // and one with letters where the numbers belong.
    const std::vector<std::string> kept{"game.sav", "orb/cache.orb" + liveWriter, "game.sav.partial", "a.b-c.partial"};
    for (const std::string& name : kept) folder.write(name, "x");
    folder.write("game.sav" + deadWriter, "half");
    folder.write("orb/cache.orb" + deadWriter, "half");

    removeAbandonedWrites(folder.path());
    for (const std::string& name : kept) EXPECT_TRUE(folder.holds(name)) << name;
    EXPECT_FALSE(folder.holds("game.sav" + deadWriter));
    EXPECT_FALSE(folder.holds("orb/cache.orb" + deadWriter));
}

TEST_F(FileAccess, RivalWritersNeverShowAMixedFile) {
    // The texts differ in letter and in length, so a mixture or a cut-off text equals neither.
    const std::string first(50'000, 'a');
    const std::string second(20'000, 'b');
    const auto writeAndCheck = [&](const std::string& text) {
        for (int round = 0; round < 20; ++round) {
            EXPECT_TRUE(writeFileSafely(path, text));
            const auto seen = readWholeFile(path);
            // Either text is right, because the rival may replace the file between this thread's
            // write and its read.
            EXPECT_TRUE(seen == first || seen == second);
        }
    };
    // Declared last, so it is joined before the lambda and the texts it refers to are gone.
    const std::jthread rival(writeAndCheck, first);
    writeAndCheck(second);
}

}  // namespace
