/*
 * Tests how file names resolve to paths through an ordered list of search folders, and how cached
 * results keep up with files that change. Files are set up in a content folder, the last resort,
 * and in a data folder.
 */
#include <filesystem>

#include "platform/files/FileAccess.h"
#include "support/FileTest.h"

namespace {

using SearchPaths = FileTest;

TEST_F(SearchPaths, AreTriedInOrderWithTheContentFolderLast) {
    const std::string last = content.write("a.png", "");
    const std::string relative = content.write("menus/a.png", "");
    const std::string absolute = data.write("a.png", "");

    files.setSearchPaths({"missing", "menus"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), relative);
    // With true the folder goes to the front of the list, ahead of "menus".
    files.addSearchPath(data.path(), true);
    EXPECT_EQ(files.fullPathForFilename("a.png"), absolute);
    files.removeSearchPath(data.path());
    // The entry was added as a relative name and is removed by its absolute path, so both forms
    // must count as the same folder.
    files.removeSearchPath(content.path("menus"));
    EXPECT_EQ(files.fullPathForFilename("a.png"), last);
}

TEST_F(SearchPaths, OnlyFilesAreFoundAndAbsoluteNamesPass) {
    content.write("menus/a.png", "");
    for (const char* name : {"", "menus", "menus/A.png"}) EXPECT_FALSE(files.isFileExist(name)) << name;
    // An absolute name comes back unchanged, without a check that it exists.
    EXPECT_EQ(files.fullPathForFilename("/no/such/file"), "/no/such/file");
    EXPECT_FALSE(files.isFileExist("/no/such/file"));
}

TEST_F(SearchPaths, FollowFilesThatComeAndGo) {
    files.setSearchPaths({data.path()});
    // This miss must not be remembered, or the file written next would not be found.
    EXPECT_EQ(files.readFile("a.txt"), std::nullopt);
    content.write("a.txt", "shipped");
    EXPECT_EQ(files.readFile("a.txt"), "shipped");

    ASSERT_TRUE(writeFileSafely(data.path("a.txt"), "updated"));
    EXPECT_EQ(files.readFile("a.txt"), "updated");
    std::filesystem::remove(data.path("a.txt"));
    EXPECT_EQ(files.readFile("a.txt"), "shipped");

    data.write("a.txt", "downloaded");
    // The file was written without writeFileSafely(), so the cached path to the shipped one has to
    // be dropped by hand.
    files.removeCachedEntry("a.txt");
    EXPECT_EQ(files.readFile("a.txt"), "downloaded");
}

}  // namespace
