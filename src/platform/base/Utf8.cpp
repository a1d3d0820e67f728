/*
 * Walks UTF-8 text one character at a time and converts it to and from UTF-32 and UTF-16. Reading
 * goes through next() and writing through append(), which both turn what is no character into
 * U+FFFD. The loops that count, cut and decode need no error path of their own, and they end
 * because next() moves on by at least one byte.
 */
#include "platform/base/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace {

constexpr std::size_t kLongestCharacter = 4;
constexpr char32_t kFirstMultiByte = 0x80;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kAfterSurrogates = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kBitsPerSurrogate = 10;

bool isHighSurrogate(char32_t unit) {
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= kFirstLowSurrogate && unit < kAfterSurrogates;
}

}  // namespace

char32_t Utf8::next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < kFirstMultiByte) {
        ++offset;
        return lead;
    }
    // Four bytes hold the longest character, so the check need not run through the rest of the
    // text. A later character that the window cuts in half does not matter, since only a fault at
    // the very first byte counts.
    const std::string_view window = text.substr(offset, kLongestCharacter);
    auto position = window.begin();
    if (utf8::find_invalid(position, window.end()) == position) {
        // Only one byte is given up, so a valid character after a broken one survives: E2 82 41
        // reads as U+FFFD, U+FFFD, 'A'.
        ++offset;
        return kReplacement;
    }
    const char32_t character = utf8::unchecked::next(position);
    offset += position - window.begin();
    return character;
}

void Utf8::append(std::string& text, char32_t character) {
    // The unchecked append would encode surrogates and values above U+10FFFF as malformed UTF-8.
    const bool isCharacter = character <= kLastCharacter && !isHighSurrogate(character) && !isLowSurrogate(character);
    utf8::unchecked::append(isCharacter ? character : kReplacement, std::back_inserter(text));
}

bool Utf8::isValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::size_t Utf8::length(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < text.size(); ++characters) next(text, offset);
    return characters;
}

std::string_view Utf8::prefix(std::string_view text, std::size_t characters) {
    std::size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) next(text, offset);
    return text.substr(0, offset);
}

std::string_view Utf8::prefixWithinBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t fitting = 0;
    // The text is longer than the limit here, so next() has a byte to read. For 61 C3 A9 62 and a
    // limit of 2 the offsets run 0, 1, 3, and the cut falls at 1, before the two-byte character.
    for (std::size_t offset = 0; offset <= bytes; next(text, offset)) fitting = offset;
    return text.substr(0, fitting);
}

std::u32string Utf8::decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string Utf8::encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) append(text, character);
    return text;
}

std::u16string Utf8::toUtf16(std::string_view text) {
    // Decoding and encoding again replaces broken bytes, because the unchecked conversion below
    // needs valid input.
    const std::string valid = encode(decode(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string Utf8::fromUtf16(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isHighSurrogate(character) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            const char32_t high = character - kFirstHighSurrogate;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and ++i steps over the low
            // half. A surrogate without its partner skips this branch and becomes U+FFFD in
            // append().
            character = kFirstPaired + (high << kBitsPerSurrogate) + (units[++i] - kFirstLowSurrogate);
        }
        append(text, character);
    }
    return text;
}
