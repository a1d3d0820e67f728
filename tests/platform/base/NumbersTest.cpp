/*
 * Checks number parsing at its limits, and compares the formatting functions with what printf
 * produces.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Numbers.h"

namespace {

TEST(Numbers, ParsingTakesTheLeadingNumberAndStopsAtTheLimits) {
    EXPECT_EQ(parseInt("\t -12px"), -12);
    // Only one sign is accepted, so no digits follow it and the result is 0.
    EXPECT_EQ(parseInt("+-3"), 0);
    EXPECT_EQ(parseInt(" "), 0);
    EXPECT_EQ(parseInt("99999999999"), INT_MAX);
    EXPECT_EQ(parseInt("-99999999999"), INT_MIN);
    EXPECT_EQ(parseInt64("99999999999"), 99'999'999'999);
    EXPECT_EQ(parseDouble("+.5e1x"), 5);
    // The comma ends the number; a decimal point is expected whatever the locale.
    EXPECT_EQ(parseDouble("1,5"), 1);
    EXPECT_EQ(parseDouble("-1e999"), -INFINITY);
    EXPECT_EQ(parseFloat("1e-99"), 0);
    EXPECT_EQ(truncateToInt(NAN), 0);
}

TEST(Numbers, PrintingMatchesPrintf) {
    const auto printed = [](const char* pattern, double value) {
        // The longest text is -1.7e308 with %f: a sign, 309 digits, a point and six decimals, 317
        // characters in all.
        char text[400];
        std::snprintf(text, sizeof text, pattern, value);
        return std::string(text);
    };
    for (const double value : {0.0, -0.0, 0.1, -2.5, 0.0000005, 123456.789, 1e21, -1.7e308}) {
        EXPECT_EQ(formatFixed(value), printed("%f", value));
        EXPECT_EQ(formatFixed(value, 0), printed("%.0f", value));
        EXPECT_EQ(formatExponent(value), printed("%e", value));
        EXPECT_EQ(formatGeneral(value), printed("%g", value));
    }
}

}  // namespace
