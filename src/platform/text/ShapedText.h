#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
    /// The font's: a text cut before this glyph's character would be shaped differently on either side of the cut.
    bool unsafeToBreak = false;
};

/// A text as glyphs of one font, in reading order.
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    /// In ems.
    float lineHeight = 0;

    /// GL thread only.
    void shape(std::u32string_view text, const Font& font);

    /// Control characters are shaped as blanks, since fonts draw a box for them.
    static std::u32string printableOf(std::u32string_view text);
    /// Tells each glyph of `text`, as the font gave them, what line breaking needs to know.
    void classify(std::u32string_view text);
};

/// Shapes the texts of one label. Told a text ahead, it keeps that text's glyphs and hands out their start for a text
/// that begins like it, wherever the font says that the cut changes nothing: a typed text grows a letter at a time,
/// and its wrap is found from its start. GL thread only.
class TextShaper {
public:
    /// The text whose starts are shaped next; an empty one keeps nothing.
    void keep(std::u32string_view text);
    void shape(std::u32string_view text, const std::shared_ptr<Font>& font, ShapedText& shaped);

private:
    /// How many of the kept glyphs stand for the first `length` characters; none when that cut is unsafe.
    std::optional<size_t> glyphsBefore(size_t length) const;

    std::u32string kept;
    /// The font that `glyphs` were shaped in: null until the kept text is first needed.
    std::shared_ptr<Font> font;
    std::vector<ShapedGlyph> glyphs;
};
