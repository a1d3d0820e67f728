/*
 * Tries the forms in a fixed order, null, int, whole, then decimals or exponent, and hands the
 * text to cJSON as raw output.
 */
#include "core/codec/JsonNumberFormat.h"

#include <cJSON.h>

#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"

namespace {

constexpr double kSmallestWithDecimals = 1e-6;
constexpr double kEndOfDecimals = 1e15;

}  // namespace

std::string formatJsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    if (const int whole = truncateToInt(value); whole == value) return std::to_string(whole);
    // Whole values beyond int end here: 1e20 has fraction 0, so it never reaches the exponent
    // branch.
    if (value - std::floor(value) <= std::numeric_limits<double>::epsilon()) return formatFixed(value, 0);

    const double magnitude = std::abs(value);
    const bool isOrdinary = magnitude >= kSmallestWithDecimals && magnitude < kEndOfDecimals;
    return isOrdinary ? formatFixed(value) : formatExponent(value);
}

cJSON* createJsonNumber(double value) {
    return cJSON_CreateRaw(formatJsonNumber(value).c_str());
}
