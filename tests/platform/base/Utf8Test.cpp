/*
 * Tests conversion between UTF-8, UTF-16 and code points, cutting at character boundaries, and the
 * handling of damaged input.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf8.h"

namespace {

// The characters take 1, 2, 3 and 4 bytes, so they end at bytes 1, 3, 6 and 10.
constexpr std::string_view kMixed = "aé€😀";

TEST(Utf8, ConvertsCharactersOfEveryLength) {
    EXPECT_EQ(Utf8::decode(kMixed), U"aé€😀");
    EXPECT_EQ(Utf8::encode(U"aé€😀"), kMixed);
    EXPECT_EQ(Utf8::toUtf16(kMixed), u"aé€😀");
    EXPECT_EQ(Utf8::fromUtf16(u"aé€😀"), kMixed);
}

TEST(Utf8, CutsOnlyBetweenCharacters) {
    EXPECT_EQ(Utf8::length(kMixed), 4u);
    EXPECT_EQ(Utf8::prefix(kMixed, 2), "aé");
    EXPECT_EQ(Utf8::prefix(kMixed, 9), kMixed);
    // The euro sign would need byte 6, so a limit of 5 falls back to 3 bytes.
    EXPECT_EQ(Utf8::prefixWithinBytes(kMixed, 5), "aé");
    EXPECT_EQ(Utf8::prefixWithinBytes(kMixed, 6), "aé€");
    EXPECT_EQ(Utf8::prefixWithinBytes(kMixed, 9), "aé€");
}

TEST(Utf8, DamageBecomesReplacementCharacters) {
    EXPECT_FALSE(Utf8::isValid("\xC0\x80"));
    // The cut-off sequence gives one replacement for each of its two bytes.
    EXPECT_EQ(Utf8::decode("\xFFx\xE2\x82"), U"\uFFFDx\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::fromUtf16(std::u16string{0xD83D, u'x', 0xD83D}), "\uFFFDx\uFFFD");
}

}  // namespace
