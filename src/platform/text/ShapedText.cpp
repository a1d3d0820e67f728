/*
 * Has a font turn text into glyphs and then marks each glyph for line breaking. The font gets a
 * copy in which control characters are replaced one for one, so glyph indices still fit the
 * original text, which classify reads afterwards. TextShaper can instead copy the start of a kept
 * text's glyphs, which it shapes when they are first needed.
 */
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
    // The extra entry is for the end of the text, which the iterator reports as a boundary too.
    std::vector<bool> starts(text.size() + 1);
    icu::BreakIterator* breaker = lineBreaker();
    if (!breaker) return starts;

    const icu::UnicodeString utf16 =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    breaker->setText(utf16);

    size_t index = 0;
    int32_t previous = 0;
    for (int32_t next = breaker->next(); next != icu::BreakIterator::DONE; next = breaker->next()) {
        // ICU counts UTF-16 units, the glyphs count characters. After an emoji and a blank the
        // boundary is at unit 3 but at character 2.
        index += static_cast<size_t>(utf16.countChar32(previous, next - previous));
        starts[index] = true;
        previous = next;
    }
    return starts;
}

}  // namespace

void ShapedText::shape(std::u32string_view text, const Font& font) {
    glyphs.clear();
    font.shape(printableOf(text), glyphs);
    lineHeight = font.lineHeight();
    classify(text);
}

std::u32string ShapedText::printableOf(std::u32string_view text) {
    std::u32string printable(text);
    std::ranges::replace_if(
        printable, [](char32_t character) { return character < U' '; }, U' ');
    return printable;
}

void ShapedText::classify(std::u32string_view text) {
    std::vector<bool> lineStarts = findLineStarts(text);
    for (ShapedGlyph& glyph : glyphs) {
        const char32_t character = text[glyph.character];
        glyph.kind = kindOf(character);
        // The font measured a blank in place of these characters, so that width is taken away
        // again. A line feed thus adds nothing to its line.
        if (character < U' ' && character != U'\t') glyph.advance = 0;
        glyph.mayStartLine = lineStarts[glyph.character];
        // Glyphs that share a character must stay together, so the first of them alone may start a
        // line.
        lineStarts[glyph.character] = false;
    }
}

void TextShaper::keep(std::u32string_view text) {
    std::u32string printable = ShapedText::printableOf(text);
    if (printable == kept) return;
    kept = std::move(printable);
    // A null font makes the next shape call that can use the kept text shape it afresh.
    font = nullptr;
    glyphs.clear();
}

void TextShaper::shape(std::u32string_view text, const std::shared_ptr<Font>& textFont, ShapedText& shaped) {
    const std::u32string wanted = ShapedText::printableOf(text);
    shaped.glyphs.clear();
    shaped.lineHeight = textFont->lineHeight();

    std::optional<size_t> keptGlyphs;
    // Both sides are in printable form, so a line feed matches a blank here; classify tells them
    // apart later.
    if (!kept.empty() && std::u32string_view(kept).starts_with(wanted)) {
        if (font != textFont) {
            glyphs.clear();
            textFont->shape(kept, glyphs);
            font = textFont;
        }
        keptGlyphs = glyphsBefore(wanted.size());
    }
    if (keptGlyphs) {
        shaped.glyphs.assign(glyphs.begin(), glyphs.begin() + static_cast<std::ptrdiff_t>(*keptGlyphs));
    } else {
        textFont->shape(wanted, shaped.glyphs);
    }
    // Works on the copy, so the kept glyphs stay as the font gave them.
    shaped.classify(text);
}

std::optional<size_t> TextShaper::glyphsBefore(size_t length) const {
    if (length == kept.size()) return glyphs.size();

    // Clusters run in reading order, since all text is shaped left to right.
    const auto cut = std::ranges::find_if(glyphs, [&](const ShapedGlyph& glyph) { return glyph.character >= length; });
    // Refuses a cut inside a cluster: if one glyph stands for characters 2 to 4, the next has
    // character 5, so a length of 3 finds 5 and the text is shaped on its own.
    if (cut == glyphs.end() || cut->character != length || cut->unsafeToBreak) return std::nullopt;
    return static_cast<size_t>(cut - glyphs.begin());
}
