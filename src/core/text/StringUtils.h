#pragma once

/// Small operations on byte strings. Character classes are ASCII's, whatever the device's language: bytes of 128 and
/// above belong to none, so UTF-8 passes through unharmed. Any thread.

#include <cstddef>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// True when every byte is a digit, and so for the empty text.
bool stringIsNumber(std::string_view text);
bool stringCaseInsensitiveIsEqual(std::string_view a, std::string_view b);
bool startsWith(std::string_view text, std::string_view prefix, bool caseSensitive = true);
bool endsWith(std::string_view text, std::string_view suffix, bool caseSensitive = true);

/// Replaces the first occurrence only, and tells whether there was one. An empty `what` is found at the start.
bool stringReplace(std::string& text, std::string_view what, std::string_view with);
std::string stringReplaceCopy(std::string text, std::string_view what, std::string_view with);
/// Replaces every occurrence, without looking into what it has put in. An empty `what` changes nothing.
void stringReplaceAll(std::string& text, std::string_view what, std::string_view with);

/// Removes every byte that is not a letter or a digit.
void toAlphaNumeric(std::string& text);

/// Cuts at every delimiter. Empty pieces count, except after a delimiter at the very end.
std::vector<std::string> split(std::string_view text, char delimiter);
std::vector<std::string>& split(std::string_view text, char delimiter, std::vector<std::string>& out);
std::string concatenateFromVector(const std::vector<std::string>& texts, std::string_view separator);

/// -1, 0 or 1 as `a` is older than, the same as or newer than `b`. "1.10" is newer than "1.9", "1.2.0" than "1.2".
int compareVersions(std::string_view a, std::string_view b);

namespace veskutils::string {

inline constexpr std::string_view DIGITS = "0123456789";
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string trim(std::string_view text);
/// These two change only ASCII letters.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// The text before the first delimiter, or all of it.
std::string substring(std::string_view text, char delimiter);
/// `std::string::npos` when there is no digit.
std::size_t findFirstDigitLocation(std::string_view text);
/// The first run of digits as a number: 12 for "level12b3", 0 when there is none.
int extractDigits(std::string_view text);

/// The first value in the text, as a stream reads it: for a string, the first run of non-blank characters.
template <typename T>
std::optional<T> tryTo(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    T value{};
    if (stream >> value) return value;
    return std::nullopt;
}

/// As `tryTo`, with 0 or the empty text when nothing can be read.
template <typename T>
T to(std::string_view text) {
    return tryTo<T>(text).value_or(T{});
}

/// The value as a stream prints it.
template <typename T>
std::string from(const T& value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return std::move(stream).str();
}

/// Reads each piece as a T, which drops the blanks around it, and stops at the first piece that holds none.
template <typename T>
std::vector<T> split(std::string_view text, char delimiter) {
    std::vector<T> values;
    for (const std::string& piece : ::split(text, delimiter)) {
        std::optional<T> value = tryTo<T>(piece);
        if (!value) break;
        values.push_back(std::move(*value));
    }
    return values;
}

template <typename T>
std::string join(const std::vector<T>& values, std::string_view separator) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const T& value : values) texts.push_back(from(value));
    return concatenateFromVector(texts, separator);
}

}  // namespace veskutils::string
