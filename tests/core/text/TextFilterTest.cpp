/*
 * Checks a word filter that ignores case, skips blanks and reads certain digits as letters. The
 * list helper writes the word list into a temporary resource folder, where the filter finds it by
 * name. The filter member exists before the list does, so the words have to be loaded on use and
 * not on construction.
 */
#include <gtest/gtest.h>

#include "core/text/TextFilter.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/PropertyList.h"
#include "support/TemporaryFolder.h"
#include "support/TestPaths.h"

class TextFilterTest : public testing::Test {
protected:
    TextFilterTest() { EngineFileUtils::get().setDefaultResourceRootPath(folder.path()); }

    void list(EngineValueVector words) {
        folder.write("55000-profanity_list.plist", PropertyList::serialize(std::move(words)));
    }

    TemporaryFolder folder;
    TextFilter filter;
};

TEST_F(TextFilterTest, SeesThroughCaseBlanksAndDigits) {
    // Words with a common beginning test that the search follows both branches. The empty word
    // must not match everything.
    list({"darn", "darned", "heck", "hecate", ""});
    // In the last text "dar" and "he" are false starts, and giving them up must not lose the
    // "h3ck" that follows.
    for (const char* text : {"That is DARN good", "d a\tr n", "d4rn", "Darning", "dar-heh3ck"}) {
        EXPECT_FALSE(filter.isTextAllowed(text)) << text;
    }
    for (const char* text : {"", "dam", "dar", "hecat", "zebra"}) EXPECT_TRUE(filter.isTextAllowed(text)) << text;
}

TEST_F(TextFilterTest, StarsAllButTheFirstLetterOfEachMatch) {
    list({"darn", "heck", "x"});
    // Blanks right after the first letter stay, and from the second letter to the end of the match
    // everything is starred, inner blanks included. "d a r n" thus becomes "d *****" with its
    // length kept, and the one-letter word "x" has nothing to star.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"fine words", "fine words"},
        {"DaRn it", "D*** it"},
        {"d a r n", "d *****"},
        {"heck, darn, heck", "h***, d***, h***"},
        {"heck d arn", "h*** d ***"},
        {"da  rn  darn h3ck x", "d*****  d*** h*** x"},
    };
    for (const auto& [text, censored] : cases) EXPECT_EQ(filter.censor(text), censored);
}

TEST_F(TextFilterTest, AllowsEverythingUntilThereIsAList) {
    // The missing list must not be remembered as an empty one, since the same filter has to pick
    // up the list written next.
    EXPECT_TRUE(filter.isTextAllowed("darn"));
    list({"darn"});
    EXPECT_FALSE(filter.isTextAllowed("darn"));
}

TEST_F(TextFilterTest, TheSampleListHoldsOnlyWordsThatCanMatch) {
    // This replaces the temporary folder that the fixture has set as root.
    EngineFileUtils::get().setDefaultResourceRootPath(TestPaths::content());
    EngineFileUtils::get().addSearchPath("common");
    // Without words the loop below would pass without checking anything.
    ASSERT_FALSE(filter.getBlacklistedWords().empty());
    for (const std::string& word : filter.getBlacklistedWords()) EXPECT_FALSE(filter.isTextAllowed(word)) << word;
}
