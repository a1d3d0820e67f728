/*
 * Covers the small text helpers: comparing, replacing, splitting, parsing, ordering versions,
 * formatting numbers and filtering what a player may type. Two families of functions are in play,
 * free ones and those in the strings namespace, and their split functions follow different rules.
 * Most expectations sit on edges such as empty input, overflow or broken UTF-8.
 */
#include <gmock/gmock.h>

#include "core/text/LegalCharacters.h"
#include "core/text/NumberFormat.h"
#include "core/text/StringUtils.h"

namespace strings = veskutils::string;
using testing::ElementsAre;

TEST(StringUtils, ComparesByAsciiRules) {
    // An empty text has no character that is not a digit, so it passes as a number, while a sign
    // does not.
    EXPECT_TRUE(stringIsNumber("") && stringIsNumber("0123"));
    EXPECT_FALSE(stringIsNumber("-5"));
    EXPECT_TRUE(stringCaseInsensitiveIsEqual("AbZ", "aBz"));
    // Case folding covers ASCII letters, so the bytes of accented ones have to match exactly.
    EXPECT_FALSE(stringCaseInsensitiveIsEqual("É", "é"));
    EXPECT_TRUE(startsWith("Hello", "he", false) && endsWith("a.PNG", ".png", false));
    EXPECT_FALSE(startsWith("Hello", "he", true) || endsWith("a.PNG", ".png", true));
    // A prefix or suffix longer than the text must be ruled out by length first.
    EXPECT_FALSE(startsWith("a", "ab", false) || endsWith("a", "ab", false));
}

TEST(StringUtils, ReplacesTheFirstOccurrenceUnlessAskedForAll) {
    std::string text = "a-b-c";
    EXPECT_FALSE(stringReplace(text, "x", "y"));
    EXPECT_TRUE(stringReplace(text, "-", "+"));
    // An empty search text is found at position 0, so the replacement lands in front. The "+"
    // comes from the in-place call above.
    EXPECT_EQ(stringReplaceCopy(text, "", ">"), ">a+b-c");

    text = "-a-";
    // The search goes on behind the inserted text; starting again at it would find the new dashes
    // without end.
    stringReplaceAll(text, "-", "--");
    EXPECT_EQ(text, "--a--");
}

TEST(StringUtils, SplitsAndJoins) {
    // Empty pieces are kept inside the text, but none is added after a final delimiter, and blanks
    // are left in place.
    EXPECT_THAT(split("a,, b,", ','), ElementsAre("a", "", " b"));
    EXPECT_THAT(split("", ','), ElementsAre());
    std::vector<std::string> pieces{"first"};
    EXPECT_THAT(split(",a", ',', pieces), ElementsAre("first", "", "a"));
    EXPECT_EQ(concatenateFromVector({"", "a", ""}, ", "), ", a, ");

    // This split reads one value from the front of a piece, so " a x" gives "a". It stops at the
    // first piece without a value: "c" is not reached, nor is the 3 after "x" below.
    EXPECT_THAT(strings::split<std::string>(" a x,b\n,,c", ','), ElementsAre("a", "b"));
    EXPECT_THAT(strings::split<int>("1, 2,x,3", ','), ElementsAre(1, 2));
    EXPECT_EQ(strings::join(std::vector{1.5, 2.0}, " "), "1.5 2");
}

TEST(StringUtils, PicksPartsOfAText) {
    EXPECT_EQ(strings::trim("\tab c\n"), "ab c");
    EXPECT_EQ(strings::trim(" \v"), "");
    EXPECT_EQ(strings::substring("abc/def", '/'), "abc");
    EXPECT_EQ(strings::extractDigits("level12b3"), 12);
    // The sign is skipped like any other text before the digits, so the result is positive.
    EXPECT_EQ(strings::extractDigits("-5"), 5);
    EXPECT_EQ(strings::extractDigits("abc"), 0);
    EXPECT_EQ(strings::to<double>(" 1750000000.25 x"), 1750000000.25);
    EXPECT_EQ(strings::to<std::string>(" two words"), "two");

    std::string name = "a-B cé_1";
    toAlphaNumeric(name);
    EXPECT_EQ(name, "aBc1");
}

TEST(StringUtils, ComparesVersionsByTheirNumbers) {
    // Parts compare as numbers, so 1.10 is above 1.9. With equal parts the longer version is
    // greater, as in 1.2.0 against 1.2. A part that is no number or overflows counts as 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.0", -1}, {"1.10", "1.9", 1}, {"2", "10", -1}, {"2", "1.9.9", 1},
        {"1.a", "1.0", 0},    {"", "", 0},        {"0", "", 1},    {"1.99999999999", "1. +0", 0},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(compareVersions(a, b), order) << a << " to " << b;
        // Swapping the two versions must flip the sign, so both directions are checked.
        EXPECT_EQ(compareVersions(b, a), -order) << b << " to " << a;
    }
}

TEST(NumberFormat, GroupsAndAbbreviates) {
    // With 10000 as the second argument 5000 stays unabbreviated. Exactly 1000 turns into "1.0K",
    // yet exactly 1000000 is still "1000K". INT32_MIN is included because its positive counterpart
    // does not fit an int.
    const std::pair<std::string, const char*> cases[] = {
        {stringFromFloat(1234.5f, 2), "1,234.50"},
        {stringFromFloat(1234567.0f, 0), "1,234,567"},
        {prettyStringFromInt(-1500000, 0, 1, false), "-1.5M"},
        {prettyStringFromInt(15000000, 0, 1, true), "15M+"},
        {prettyStringFromInt(2500, 0, 0, false), "2K"},
        {prettyStringFromInt(999, 0, 1, true), "999"},
        {prettyStringFromInt(1000, 0, 1, false), "1.0K"},
        {prettyStringFromInt(5000, 10000, 1, false), "5000"},
        {prettyStringFromInt(1000000, 0, 1, false), "1000K"},
        {prettyStringFromInt(INT32_MIN, 0, 1, false), "-2147M"},
        {stringWithSeparatorFromInt(123, ","), "123"},
        {stringWithSeparatorFromInt(-123456, ","), "-123,456"},
        {stringWithSeparatorFromInt(1234567, ". "), "1. 234. 567"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberFormat, APercentageIsCappedOnlyAbove) {
    // A total of zero counts as complete instead of being divided by.
    EXPECT_EQ(toPercent(3, 0), 100);
    EXPECT_EQ(toPercent(5, 4), 100);
    EXPECT_EQ(toPercent(-1, 4), -25);
    EXPECT_FLOAT_EQ(toPercent(1, 3), 100.0f / 3);
}

TEST(LegalCharacters, DropsSymbolsBadBytesAndWhatTheFieldRefuses) {
    EXPECT_EQ(getStringWithLegalCharacters("Zoë\U0001F600\u200D\u2764\uFE0F\u2192"), "Zoë");
    // A broken sequence is dropped without taking the valid 'z' behind it along.
    EXPECT_EQ(getStringWithLegalCharacters("a\xFF\xE2\x82z\xC3"), "az");
    // Blanks left over once the symbols are gone count as empty, whereas beside a letter they are
    // kept, as below.
    EXPECT_EQ(getStringWithLegalCharacters(" \U0001F600 "), "");
    EXPECT_EQ(getStringWithLegalCharacters(" a1 ", [](char32_t c) { return c != U'1'; }), " a ");
}
