#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 texts by whole characters. Nothing here throws: a byte that begins no valid character counts as one
/// character, U+FFFD. Any thread.
struct Utf8 {
    static constexpr char32_t kReplacement = 0xFFFD;

    /// The character at the byte offset, which must lie inside the text and is moved past it.
    static char32_t next(std::string_view text, std::size_t& offset);
    static void append(std::string& text, char32_t character);

    static bool isValid(std::string_view text);
    static std::size_t length(std::string_view text);
    /// The first characters, or the whole text when it has fewer.
    static std::string_view prefix(std::string_view text, std::size_t characters);
    /// The longest run of whole characters from the start that fits the bytes.
    static std::string_view prefixWithinBytes(std::string_view text, std::size_t bytes);

    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view characters);
    static std::u16string toUtf16(std::string_view text);
    static std::string fromUtf16(std::u16string_view units);
};
