/*
 * Exercises reading, writing, hashing and naming of files inside a temporary folder. The fixture
 * makes that folder the default resource root, so bare names such as "save" resolve to it, while
 * writers are given full paths. The director and the file utilities are shared instances, so a
 * state changed on the director is put back within the test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/crypto/Base64.h"
#include "core/crypto/Digests.h"
#include "core/files/Files.h"
#include "platform/base/Clock.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/scene/EngineDirector.h"
#include "support/TemporaryFolder.h"

using namespace veskutils;

class Files : public testing::Test {
protected:
    // Members are built before the constructor body runs, so the folder already exists here.
    Files() { EngineFileUtils::get().setDefaultResourceRootPath(folder.path()); }

    TemporaryFolder folder;
};

TEST_F(Files, AreReadWholeThroughTheSearchPaths) {
    const std::string text(40000, 'x');
    const std::string path = folder.write("long.txt", text);
    EXPECT_EQ(file::getFullPath("long.txt"), path);
    EXPECT_EQ(file::readAll("long.txt"), text);

    // The explicit length of 3 gets the zero byte into the string. The text read ends at that
    // byte, the binary read keeps it.
    folder.write("binary", std::string("a\0b", 3));
    EXPECT_EQ(file::readAll("binary"), "a");
    EXPECT_EQ(file::readAllBinary("binary"), (std::vector<std::uint8_t>{'a', 0, 'b'}));
}

TEST_F(Files, AnEmptyNameOrAFolderReadsAsMissing) {
    for (const std::string& name : {std::string(), folder.path(), folder.path("missing")}) {
        // The old content shows that a failed read clears its target instead of leaving it
        // untouched.
        std::string text = "stale";
        readStringFromFile(text, name);
        EXPECT_EQ(text + file::readAll(name) + encryption::base64EncodeFromFile(name), "") << name;
        EXPECT_EQ(encryption::sha1OfFile(name, "key"), "") << name;
        // Here the result is the MD5 of no bytes, so a missing file cannot be told from an empty
        // one, whereas the keyed SHA-1 above gives an empty text.
        EXPECT_EQ(fileMd5(name), "d41d8cd98f00b204e9800998ecf8427e") << name;
    }
    EXPECT_FALSE(file::exists(folder.path("missing")));
    EXPECT_EQ(file::lastEditTime(folder.path("missing")), 0);
}

TEST_F(Files, ReadAsEmptyWhileTheDirectorIsPausedButNotInTheBackground) {
    folder.write("save", "progress");
    EngineDirector& director = EngineDirector::get();
    director.pause();
    EXPECT_EQ(file::readAll("save"), "");
    director.resume();

    // A stopped animation, unlike a pause, leaves reading possible.
    director.stopAnimation();
    EXPECT_EQ(file::readAll("save"), "progress");
    director.startAnimation();
}

TEST_F(Files, AWriteCarriesTheGamesTimeAndNeverWipesASave) {
    const ManualClock clock(1'700'000'000.75);
    const std::string path = folder.path("save");
    EXPECT_TRUE(file::write(path, "progress"));
    // An empty text is refused before it can replace the content, and the caller learns it from
    // the result.
    EXPECT_FALSE(file::write(path, ""));
    EXPECT_EQ(folder.read("save"), "progress");
    EXPECT_TRUE(file::exists(path));
    // The edit time comes from the manual clock and is cut to whole seconds, so the .75 is gone.
    EXPECT_EQ(file::lastEditTime(path), 1'700'000'000);
}

TEST_F(Files, EveryWriterReplacesTheFileInOneStepAndReportsFailure) {
    const std::function<bool(const std::string&)> writers[] = {
        [](const std::string& path) { return file::write(path, "new"); },
        [](const std::string& path) { return storeStringToFile("new", path); },
        [](const std::string& path) { return encryption::base64DecodeToFile("bmV3", path); },
    };
    for (const auto& write : writers) {
        const std::string path = folder.write("save", "old");
        // This stream stays on the old file. It can still read the 'o' of "old" if the new content
        // is swapped in under the name, but not if the file is overwritten in place.
        std::ifstream openedBefore(path);
        EXPECT_TRUE(write(path));
        EXPECT_EQ(folder.read("save"), "new");
        EXPECT_EQ(openedBefore.get(), 'o');
        // Missing parent folders are not created; the write reports false.
        EXPECT_FALSE(write(folder.path("no/such/folder")));
    }
}

TEST_F(Files, DigestsAreThePublishedOnes) {
    folder.write("ab", "ab");
    folder.write("abc", "abc");
    EXPECT_EQ(fileMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(encryption::sha1("abc", ""), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The key is appended to the content, so "ab" with key "c" hashes like "abc".
    EXPECT_EQ(encryption::sha1OfFile("ab", "c"), encryption::sha1("abc", ""));
}

TEST_F(Files, TheExtensionFollowsTheLastDot) {
    EXPECT_EQ(file::getExtension("a.tar.gz"), "gz");
    // Slashes play no part in the search for the dot, so a dotted folder name yields part of the
    // path.
    EXPECT_EQ(file::getExtension("a/b.c/file"), "c/file");
    EXPECT_EQ(file::getExtension("plain"), "");
}
