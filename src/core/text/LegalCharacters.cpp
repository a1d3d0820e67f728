/*
 * Cleans typed text in three steps: bytes are decoded to code points, the unwanted ones are
 * dropped, and the rest is encoded as UTF-8 again. Working on whole code points keeps the filter
 * from cutting a multi-byte character apart.
 */
#include "core/text/LegalCharacters.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

constexpr CodePointRange kInvalidRanges[] = {
    {0x200D, 0x200D},    // zero-width joiner
    {0x2190, 0x21FF},    // arrows
    {0x2300, 0x2BFF},    // technical symbols, shapes, dingbats
    {0xFE00, 0xFE0F},    // variation selectors
    {0x1F000, 0x1FAFF},  // game tiles, emoji, pictographs
};

std::u32string decodeSkippingBadBytes(std::string_view text) {
    std::u32string codePoints;
    for (auto start = text.begin(); start != text.end();) {
        // The stretch before the first bad byte is known to be valid, so it can be decoded
        // unchecked. Then one byte is skipped and the search resumes: an "a", a byte 0xFF and a
        // "b" give "ab".
        const auto bad = utf8::find_invalid(start, text.end());
        utf8::unchecked::utf8to32(start, bad, std::back_inserter(codePoints));
        start = bad == text.end() ? bad : bad + 1;
    }
    return codePoints;
}

}  // namespace

bool checkForInvalidChar(char32_t codePoint) {
    return std::ranges::any_of(kInvalidRanges, [codePoint](CodePointRange range) {
        return codePoint >= range.first && codePoint <= range.last;
    });
}

std::string getStringWithLegalCharacters(std::string_view text, const std::function<bool(char32_t)>& isLegal) {
    const std::u32string typed = decodeSkippingBadBytes(text);
    std::u32string keptBackwards;
    // The walk goes from the end, so `isLegal` sees the last character first. Encoding in reverse
    // below restores the order.
    std::copy_if(typed.rbegin(), typed.rend(), std::back_inserter(keptBackwards),
                 [&](char32_t c) { return !checkForInvalidChar(c) && (!isLegal || isLegal(c)); });
    // This also holds when nothing was kept. Spaces around other characters stay.
    if (keptBackwards.find_first_not_of(U' ') == std::u32string::npos) return {};

    std::string legal;
    utf8::unchecked::utf32to8(keptBackwards.rbegin(), keptBackwards.rend(), std::back_inserter(legal));
    return legal;
}
