/*
 * Checks that string arguments are filled into a text whose conversions can all be met, and that
 * other texts come back unchanged.
 */
#include <gtest/gtest.h>

#include "core/text/TextArguments.h"

TEST(TextArguments, AreFilledInOnlyWhereEveryConversionIsSafe) {
    // The argument "%n" is inserted as plain text and not read as a conversion.
    const std::pair<const char*, const char*> filled[] = {
        {"plain", "plain"}, {"%s, %s, %s", "a, %n, c"}, {"%3$s%1$s%1$s", "caa"}, {"100%% %s", "100% a"}};
    for (const auto& [text, expected] : filled) EXPECT_EQ(withTextArguments(text, {"a", "%n", "c"}), expected);

    // One bad conversion spoils the whole text: in "%s %n" even the first stays unfilled.
    for (const char* text : {"%s %n", "%d", "%s%s%s%s", "%4$s", "%0$s", "%1$d", "%999s", "%s 5%"}) {
        EXPECT_EQ(withTextArguments(text, {"a", "b", "c"}), text);
    }
}
