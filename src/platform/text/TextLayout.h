#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/text/TextAlignment.h"

struct ShapedText;

/// The room that a text is given and how it should use it.
struct TextBox {
    /// An axis of 0 is free.
    EngineSize dimensions;
    float fontSize = 0;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    TextOverflow overflow = TextOverflow::None;
    bool wraps = true;
};

/// A shaped text broken into lines, shrunk to fit and aligned. Lengths are points, from the box's bottom left.
class TextLayout {
public:
    struct Line {
        size_t firstGlyph = 0;
        size_t endGlyph = 0;
        /// Up to the last glyph with ink.
        float width = 0;
        float widthWithBlanks = 0;
        float left = 0;
        float top = 0;
    };

    void layOut(const ShapedText& text, const TextBox& box);

    const std::vector<Line>& getLines() const { return lines; }
    /// After shrinking.
    float getFontSize() const { return fontSize; }
    const EngineSize& getSize() const { return size; }
    /// The widest line's ink and the lines' height, whatever the box.
    EngineSize getTextSize(const ShapedText& text) const;
    EngineRect caretRect(const ShapedText& text, const TextBox& box, size_t characterIndex) const;

private:
    void breakLines(const ShapedText& text, const TextBox& box, bool splitsWords);
    Line takeLine(const ShapedText& text, size_t firstGlyph, float maxWidth, bool splitsWords) const;
    void shrinkToFit(const ShapedText& text, const TextBox& box);
    bool fits(const ShapedText& text, const TextBox& box) const;
    void measure(const ShapedText& text, const TextBox& box);
    void align(const ShapedText& text, const TextBox& box);

    std::vector<Line> lines;
    float fontSize = 0;
    EngineSize size;
};
