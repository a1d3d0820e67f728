/*
 * Reads numbers from text and writes them, whatever the process locale. A scanner holds the unread
 * rest and a matched flag: a step that succeeds moves the rest forward, and after the first
 * failure later steps do nothing, so calls can be chained. The parse functions make a single read,
 * and the format functions share one helper.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

/// Skips blanks, and a plus sign, which `from_chars` does not take.
std::string_view startOfNumber(std::string_view text) {
    // For text that is all blanks the search gives `npos`, which `min` turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // The plus in "+-5" stays, so that the text is refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// What stands for a number that its type cannot hold: the nearer limit, or for a real number infinity or zero.
template <class T>
T outOfRangeValue(std::string_view number) {
    if constexpr (std::integral<T>) {
        return number.starts_with('-') ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    } else {
        static const locale_t neutralLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        // The copy supplies the terminating zero that `strtod_l` needs and a view lacks.
        return static_cast<T>(strtod_l(std::string(number).c_str(), nullptr, neutralLocale));
    }
}

template <class T>
T leadingNumber(std::string_view text) {
    T value = 0;
    // A failed read leaves the 0 in place, and text after the number is ignored: "12px" gives 12.
    NumberScanner(text).read(value);
    return value;
}

std::string format(double value, std::chars_format form, int precision) {
    constexpr std::size_t kUsualLength = 64;
    constexpr std::size_t kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 8;

    char usual[kUsualLength];
    const auto [end, error] = std::to_chars(usual, usual + kUsualLength, value, form, precision);
    if (error == std::errc()) return {usual, end};

    // `to_chars` fails when short of room, as for 1e300 in fixed form with its 301 whole digits.
    // This buffer holds the largest double's 309, with sign, point and decimals.
    std::string text(kLongestWholePart + std::abs(precision), '\0');
    text.resize(std::to_chars(text.data(), text.data() + text.size(), value, form, precision).ptr - text.data());
    return text;
}

}  // namespace

template <class T>
NumberScanner& NumberScanner::scan(T& value) {
    if (!matched) return *this;

    const std::string_view text = startOfNumber(rest);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of range still matches, so scanning goes on behind it.
    matched = error != std::errc::invalid_argument;
    if (!matched) return *this;

    const std::size_t length = end - text.data();
    if (error == std::errc::result_out_of_range) value = outOfRangeValue<T>(text.substr(0, length));
    rest = text.substr(length);
    return *this;
}

NumberScanner& NumberScanner::read(int& value) {
    return scan(value);
}
NumberScanner& NumberScanner::read(std::int64_t& value) {
    return scan(value);
}
NumberScanner& NumberScanner::read(float& value) {
    return scan(value);
}
NumberScanner& NumberScanner::read(double& value) {
    return scan(value);
}

NumberScanner& NumberScanner::read(std::uint8_t& value) {
    std::int64_t wide = value;
    scan(wide);
    // Keeps the low eight bits, so "300" gives 44; after a failed scan `wide` still holds the old
    // value.
    value = static_cast<std::uint8_t>(wide);
    return *this;
}

NumberScanner& NumberScanner::expect(char separator) {
    // Blanks are not skipped here: "1, 2" passes, "1 ,2" does not.
    matched = matched && rest.starts_with(separator);
    if (matched) rest.remove_prefix(1);
    return *this;
}

int parseInt(std::string_view text) {
    return leadingNumber<int>(text);
}
std::int64_t parseInt64(std::string_view text) {
    return leadingNumber<std::int64_t>(text);
}
float parseFloat(std::string_view text) {
    return leadingNumber<float>(text);
}
double parseDouble(std::string_view text) {
    return leadingNumber<double>(text);
}

std::string formatFixed(double value, int decimals) {
    return format(value, std::chars_format::fixed, decimals);
}
std::string formatExponent(double value, int decimals) {
    return format(value, std::chars_format::scientific, decimals);
}
std::string formatGeneral(double value, int digits) {
    return format(value, std::chars_format::general, digits);
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamping would let it through, and its cast to int is undefined.
    // 3e9 gives 2147483647, and -2.9 gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
