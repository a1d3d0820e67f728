/*
 * Checks that long results are not cut short and that a failed conversion gives an empty text.
 */
#include <gtest/gtest.h>

#include "core/text/FormattedString.h"

TEST(FormattedString, HasExactlyTheFormattedLengthOrIsEmptyOnFailure) {
    EXPECT_EQ(getFormattedString("%d / %d", 3, 10), "3 / 10");
    EXPECT_EQ(getFormattedString("%5000d", 7), std::string(4999, ' ') + '7');
    // A lone surrogate cannot be converted, and the "a" before it is dropped too.
    EXPECT_EQ(getFormattedString("a%ls", L"\xD800"), "");
}
