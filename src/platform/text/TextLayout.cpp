/*
 * Breaks shaped glyphs into lines, shrinks the font if asked to, and places the lines in their
 * box. layOut keeps a fixed order: lines depend on fontSize, the size on the final lines, and the
 * alignment on both. Lines are index ranges into the glyphs, so later calls for the text size or a
 * caret need the same shaped text. Heights count up from the bottom of the box, so the first line
 * has the largest top.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/text/ShapedText.h"

namespace {

/// Rounding must not wrap or shrink a text in a box that was made to its measure.
constexpr float kTolerance = 0.01f;
constexpr float kSmallestFontSize = 1;
constexpr float kShrinkPrecision = 0.1f;

}  // namespace

void TextLayout::layOut(const ShapedText& text, const TextBox& box) {
    const bool shrinks = box.overflow == TextOverflow::Shrink;
    // With a fixed height, a word wider than the box stays whole at first, so that fits fails and
    // the font shrinks. With a free height the word is split instead.
    const bool shrinksLongWords = shrinks && box.dimensions.height > 0;

    fontSize = box.fontSize;
    breakLines(text, box, !shrinksLongWords);
    if (shrinks && !fits(text, box)) shrinkToFit(text, box);
    measure(text, box);
    align(text, box);
}

void TextLayout::breakLines(const ShapedText& text, const TextBox& box, bool splitsWords) {
    const bool wraps = box.wraps && box.dimensions.width > 0;
    const float maxWidth = wraps ? box.dimensions.width + kTolerance : std::numeric_limits<float>::infinity();
    const size_t glyphCount = text.glyphs.size();

    lines.clear();
    // takeLine takes at least one glyph, so this loop ends.
    for (size_t next = 0; next < glyphCount; next = lines.back().endGlyph) {
        lines.push_back(takeLine(text, next, maxWidth, splitsWords));
    }
    // A line feed belongs to the line that it ends. One at the end of the text therefore needs an
    // empty line after it, which adds height and gives the caret a place.
    if (glyphCount > 0 && text.glyphs.back().kind == ShapedGlyph::Kind::LineFeed) {
        lines.push_back({.firstGlyph = glyphCount, .endGlyph = glyphCount});
    }
}

TextLayout::Line TextLayout::takeLine(const ShapedText& text, size_t firstGlyph, float maxWidth,
                                      bool splitsWords) const {
    Line line{.firstGlyph = firstGlyph, .endGlyph = firstGlyph};
    std::optional<Line> upToLastWord;
    std::optional<Line> upToLastLetter;

    for (size_t index = firstGlyph; index < text.glyphs.size(); ++index) {
        const ShapedGlyph& glyph = text.glyphs[index];
        // Both cuts are saved before this glyph is added, so they end just ahead of it. A width
        // above 0 means that ink came before, so a cut line is not empty and index - 1 is valid.
        if (line.width > 0 && glyph.mayStartLine) upToLastWord = line;
        if (line.width > 0 && glyph.character != text.glyphs[index - 1].character) upToLastLetter = line;

        line.endGlyph = index + 1;
        line.widthWithBlanks += glyph.advance * fontSize;
        if (glyph.kind == ShapedGlyph::Kind::LineFeed) break;
        // Blanks may hang over the edge. At a limit of 100, a word of 95 and a blank of 10 stay on
        // the line with width 95, and the next word's first letter makes the cut.
        if (glyph.kind == ShapedGlyph::Kind::Blank) continue;

        line.width = line.widthWithBlanks;
        if (line.width <= maxWidth) continue;
        if (upToLastWord) return *upToLastWord;
        // With neither cut the word runs on past the limit, and the line ends ahead of the next
        // glyph that may start one.
        if (upToLastLetter && splitsWords) return *upToLastLetter;
    }
    return line;
}

// Halves the range between a size taken as fitting and one known to be too large. From 40 down to
// 1 this takes nine rounds. The lower end is not tested, so text may still overflow at the
// smallest size.
void TextLayout::shrinkToFit(const ShapedText& text, const TextBox& box) {
    float fitting = std::min(kSmallestFontSize, box.fontSize);
    float tooLarge = box.fontSize;
    while (tooLarge - fitting > kShrinkPrecision) {
        fontSize = (fitting + tooLarge) / 2;
        breakLines(text, box, false);
        (fits(text, box) ? fitting : tooLarge) = fontSize;
    }
    fontSize = fitting;
    // The last size tried may have been too large, so the lines are broken again. Words may be
    // split now, for those too wide even at this size.
    breakLines(text, box, true);
}

bool TextLayout::fits(const ShapedText& text, const TextBox& box) const {
    const EngineSize& room = box.dimensions;
    const float height = static_cast<float>(lines.size()) * text.lineHeight * fontSize;
    if (room.height > 0 && height > room.height + kTolerance) return false;
    return room.width <= 0 ||
           std::ranges::all_of(lines, [&](const Line& line) { return line.width <= room.width + kTolerance; });
}

void TextLayout::measure(const ShapedText& text, const TextBox& box) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.widthWithBlanks);
    const float height = static_cast<float>(lines.size()) * text.lineHeight * fontSize;

    // Rounds up to whole points but forgives a tiny excess: 50.003 gives 50, and 50.3 gives 51.
    const auto wholePoints = [](float length) { return std::max(0.f, std::ceil(length - kTolerance / 2)); };
    size.width = box.dimensions.width > 0 ? box.dimensions.width : wholePoints(width);
    size.height = box.dimensions.height > 0 ? box.dimensions.height : wholePoints(height);
}

EngineSize TextLayout::getTextSize(const ShapedText& text) const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * text.lineHeight * fontSize};
}

void TextLayout::align(const ShapedText& text, const TextBox& box) {
    const float lineHeight = text.lineHeight * fontSize;
    // A text taller than its box gives a negative share, so centred lines stick out equally above
    // and below. Two lines of 20 centred in 100 leave 60 to spare and get their tops at 70 and 50.
    const float spareHeight =
        box.dimensions.height > 0 ? size.height - static_cast<float>(lines.size()) * lineHeight : 0;
    float top = size.height - spareHeight * shareAbove(box.vAlignment);
    for (Line& line : lines) {
        // Uses the width without trailing blanks, so these do not push centred or right-aligned
        // text aside.
        line.left = (size.width - line.width) * shareBefore(box.hAlignment);
        line.top = top;
        top -= lineHeight;
    }
}

EngineRect TextLayout::caretRect(const ShapedText& text, const TextBox& box, size_t characterIndex) const {
    const float lineHeight = text.lineHeight * fontSize;
    // An empty text has no lines, so the caret stands where a single line would be aligned.
    if (lines.empty()) {
        const float top = size.height - (size.height - lineHeight) * shareAbove(box.vAlignment);
        return {size.width * shareBefore(box.hAlignment), top - lineHeight, 0, lineHeight};
    }

    const auto isBeforeCaret = [&](const ShapedGlyph& glyph) { return glyph.character < characterIndex; };
    // Glyphs are in reading order, so this count is the index of the first glyph behind the caret.
    // A caret within a cluster lands after the whole cluster.
    const auto caretGlyph = static_cast<size_t>(std::ranges::count_if(text.glyphs, isBeforeCaret));
    // At a wrap the caret goes to the start of the lower line. The last line is left out of the
    // search and is the answer when no other matches, also for an index past the end.
    const Line& line =
        *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& each) { return caretGlyph < each.endGlyph; });

    float x = line.left;
    for (size_t index = line.firstGlyph; index < caretGlyph; ++index) x += text.glyphs[index].advance * fontSize;
    return {x, line.top - lineHeight, 0, lineHeight};
}
