/*
 * Turns numbers into display text and ratios into percentages. Commas come from a private locale
 * set on the stream, and abbreviated numbers use the same stream function unless they are large
 * enough to lose their decimals.
 */
#include "core/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = 1000000;
constexpr std::size_t kGroupSize = 3;
constexpr float kWholePercent = 100.0f;

class CommaNumpunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return ','; }
    // The facet reads group sizes as character values, so this is the value 3 and not the digit
    // '3'. The last size repeats for all further groups.
    std::string do_grouping() const override { return {static_cast<char>(kGroupSize)}; }
};

}  // namespace

std::string stringFromFloat(float value, int decimals) {
    static const std::locale withCommas(std::locale::classic(), new CommaNumpunct);  // A locale owns its facets.
    std::ostringstream stream;
    stream.imbue(withCommas);
    stream << std::fixed << std::setprecision(decimals) << value;
    return std::move(stream).str();
}

std::string prettyStringFromInt(int value, int fullLimit, int decimals, bool plus) {
    // Widened first, because the magnitude of the lowest `int` does not fit an `int`.
    const std::int64_t magnitude = std::abs(std::int64_t{value});
    if (magnitude <= fullLimit || magnitude < kThousand) return std::to_string(value);

    const bool inMillions = magnitude > kMillion;
    const float scaled = static_cast<float>(value) / static_cast<float>(inMillions ? kMillion : kThousand);
    // Decimals go once the scaled number exceeds 10 to the power of `decimals`. With one decimal,
    // 1500 becomes "1.5K", while 15900 scales to 15.9, which is above 10, and is cut to "15K".
    const bool dropsDecimals = std::pow(10.0, decimals) < std::abs(scaled);

    std::string text = dropsDecimals ? std::to_string(static_cast<int>(scaled)) : stringFromFloat(scaled, decimals);
    text += inMillions ? 'M' : 'K';
    if (plus) text += '+';
    return text;
}

std::string stringWithSeparatorFromInt(int value, std::string_view separator) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come valid. For "-123456" `end` starts at
    // 7 and a separator goes in at 4; then `end` is 4, which is not above 1 + 3, so none follows
    // the minus sign.
    for (std::size_t end = text.size(); end > firstDigit + kGroupSize; end -= kGroupSize) {
        text.insert(end - kGroupSize, separator);
    }
    return text;
}

float toPercent(int value, int total) {
    if (total == 0) return kWholePercent;
    // The product is formed in `float`, where it cannot overflow as an `int` could. 5 of 4 gives
    // 125, capped to 100; a negative share is not raised to 0.
    return std::min(static_cast<float>(value) * kWholePercent / static_cast<float>(total), kWholePercent);
}
