#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class Font;

/// A glyph with what line breaking needs to know of it. Lengths are in ems, so they hold for every font size.
struct ShapedGlyph {
    enum class Kind : uint8_t { Ink, Blank, LineFeed };

    uint32_t id = 0;
    /// Index of the first character that it stands for. A letter and its accents share one.
    uint32_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
    Kind kind = Kind::Ink;
    bool mayStartLine = false;
};

/// A text as glyphs of one font, in reading order.
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    /// In ems.
    float lineHeight = 0;

    /// GL thread only.
    void shape(std::u32string_view text, const Font& font);
};
