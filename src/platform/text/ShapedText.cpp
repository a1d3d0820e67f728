#include "platform/text/ShapedText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/text/font/Font.h"

namespace {

ShapedGlyph::Kind kindOf(char32_t character) {
    if (character == U'\n') return ShapedGlyph::Kind::LineFeed;
    const auto code = static_cast<UChar32>(character);
    return u_isWhitespace(code) || u_iscntrl(code) ? ShapedGlyph::Kind::Blank : ShapedGlyph::Kind::Ink;
}

/// Null when ICU's data is not installed.
icu::BreakIterator* lineBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    }();
    return breaker.get();
}

/// For each character, whether a line may start with it.
std::vector<bool> findLineStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size() + 1);
    icu::BreakIterator* breaker = lineBreaker();
    if (!breaker) return starts;

    icu::UnicodeString utf16;
    for (const char32_t character : text) utf16.append(static_cast<UChar32>(character));
    breaker->setText(utf16);

    size_t index = 0;
    int32_t previous = 0;
    for (int32_t next = breaker->next(); next != icu::BreakIterator::DONE; next = breaker->next()) {
        index += static_cast<size_t>(utf16.countChar32(previous, next - previous));
        starts[index] = true;
        previous = next;
    }
    return starts;
}

}  // namespace

void ShapedText::shape(std::u32string_view text, const Font& font) {
    // Fonts draw a box for control characters, so they are shaped as blanks.
    std::u32string printable(text);
    std::ranges::replace_if(
        printable, [](char32_t character) { return character < U' '; }, U' ');

    glyphs.clear();
    font.shape(printable, glyphs);
    lineHeight = font.lineHeight();

    std::vector<bool> lineStarts = findLineStarts(text);
    for (ShapedGlyph& glyph : glyphs) {
        const char32_t character = text[glyph.character];
        glyph.kind = kindOf(character);
        if (character < U' ' && character != U'\t') glyph.advance = 0;
        glyph.mayStartLine = lineStarts[glyph.character];
        lineStarts[glyph.character] = false;
    }
}
