/*
 * Compares, replaces, cuts and joins byte strings. The ASCII helpers at the top decide what a
 * letter or digit is without asking the locale, and the comparisons that ignore case are built on
 * them. Cutting rests on `substring`, which yields one piece at a time, and version comparison on
 * `split`.
 */
#include "core/text/StringUtils.h"

#include <algorithm>
#include <utility>

#include "platform/base/Numbers.h"

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return lowerCase(c) >= 'a' && lowerCase(c) <= 'z';
}

bool isEqual(std::string_view a, std::string_view b, bool caseSensitive) {
    return caseSensitive ? a == b : stringCaseInsensitiveIsEqual(a, b);
}

std::vector<int> versionComponents(std::string_view version) {
    std::vector<int> components;
    for (const std::string& piece : split(version, '.')) {
        const std::int64_t number = parseInt64(piece);
        // A component too large for `int` counts as 0 instead of being wrapped to some other
        // number.
        components.push_back(std::in_range<int>(number) ? static_cast<int>(number) : 0);
    }
    return components;
}

}  // namespace

bool stringIsNumber(std::string_view text) {
    return std::ranges::all_of(text, isDigit);
}

bool stringCaseInsensitiveIsEqual(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

bool startsWith(std::string_view text, std::string_view prefix, bool caseSensitive) {
    // `substr` stops at the end of the text, so a text shorter than the prefix simply compares as
    // unequal.
    return isEqual(text.substr(0, prefix.size()), prefix, caseSensitive);
}

bool endsWith(std::string_view text, std::string_view suffix, bool caseSensitive) {
    // The length must be tested first: for a longer suffix the subtraction would wrap round and
    // `substr` would throw.
    return text.size() >= suffix.size() && isEqual(text.substr(text.size() - suffix.size()), suffix, caseSensitive);
}

bool stringReplace(std::string& text, std::string_view what, std::string_view with) {
    const std::size_t position = text.find(what);
    if (position == kNotFound) return false;
    text.replace(position, what.size(), with);
    return true;
}

std::string stringReplaceCopy(std::string text, std::string_view what, std::string_view with) {
    stringReplace(text, what, with);
    return text;
}

void stringReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty `what` is found at any position, so the loop below would never end.
    if (what.empty()) return;
    // The search resumes behind the inserted text. Replacing "a" with "aa" in "aba" therefore
    // gives "aabaa" and stops.
    for (std::size_t at = text.find(what); at != kNotFound; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

void toAlphaNumeric(std::string& text) {
    std::erase_if(text, [](char c) { return !isLetter(c) && !isDigit(c); });
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

std::vector<std::string>& split(std::string_view text, char delimiter, std::vector<std::string>& out) {
    // The step passes the piece just added and its delimiter. "a,,b," is cut at 0, 2 and 3 into
    // "a", "" and "b"; the next start, 5, is the end, so no empty piece follows. Entries already
    // in `out` are kept. `text` must not view a string inside `out`, which may move as the vector
    // grows.
    for (std::size_t start = 0; start < text.size(); start += out.back().size() + 1) {
        out.push_back(veskutils::string::substring(text.substr(start), delimiter));
    }
    return out;
}

std::string concatenateFromVector(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        // Comparing addresses, not contents, finds the first element, so a later text equal to it
        // still gets its separator.
        if (&text != &texts.front()) joined += separator;
        joined += text;
    }
    return joined;
}

int compareVersions(std::string_view a, std::string_view b) {
    // Vectors compare number by number, and when one runs out first, the longer is the greater.
    // "1.10" against "1.9" is decided by 10 against 9.
    const auto order = versionComponents(a) <=> versionComponents(b);
    if (std::is_eq(order)) return 0;
    return std::is_lt(order) ? -1 : 1;
}

namespace veskutils::string {

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == kNotFound) return {};
    // Some character is not blank at this point, so the second search succeeds too.
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string toLower(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), lowerCase);
    return lowered;
}

std::string toUpper(std::string_view text) {
    std::string raised(text);
    for (char& character : raised) {
        if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
    }
    return raised;
}

std::string substring(std::string_view text, char delimiter) {
    // Without a delimiter `find` gives `npos`, and `substr` then takes everything.
    return std::string(text.substr(0, text.find(delimiter)));
}

std::size_t findFirstDigitLocation(std::string_view text) {
    return text.find_first_of(DIGITS);
}

int extractDigits(std::string_view text) {
    const std::size_t first = findFirstDigitLocation(text);
    // Reading starts at the digit itself, so a minus sign before it is lost: "-5" gives 5.
    return first == kNotFound ? 0 : parseInt(text.substr(first));
}

}  // namespace veskutils::string
