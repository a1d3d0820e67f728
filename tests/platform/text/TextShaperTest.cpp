/*
 * Checks that TextShaper, which is told a whole text and then asked for its starts, gives the same
 * glyphs as shaping each start by itself, and does so with far fewer calls to the font.
 * ShapedText::shape supplies the expected result, and expectSameGlyphs compares the two field by
 * field. CountingFont wraps a real font to count the calls. The order matters: keep comes first,
 * then shape with growing starts, and another text or font must not be answered from what was
 * kept.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf8.h"
#include "platform/text/ShapedText.h"
#include "platform/text/font/Font.h"
#include "support/EngineTest.h"

namespace {

/// Counts how often the font is asked to shape.
class CountingFont : public Font {
public:
    explicit CountingFont(std::shared_ptr<Font> font) : inner(std::move(font)) {}

    float lineHeight() const override { return inner->lineHeight(); }
    float ascent() const override { return inner->ascent(); }
    float fixedSize() const override { return inner->fixedSize(); }
    // Counts calls, not letters, so shaping a long text once costs the same as shaping a short
    // one.
    void shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const override {
        ++shapes;
        inner->shape(text, glyphs);
    }
    GlyphImage imageOf(uint32_t glyphId, const GlyphStyle& style) override { return inner->imageOf(glyphId, style); }

    mutable int shapes = 0;

private:
    std::shared_ptr<Font> inner;
};

void expectSameGlyphs(const ShapedText& actual, const ShapedText& expected, const std::string& text) {
    // Stops this function when the numbers differ, since the loop would read past the end of the
    // shorter list. The caller goes on.
    ASSERT_EQ(actual.glyphs.size(), expected.glyphs.size()) << text;
    EXPECT_EQ(actual.lineHeight, expected.lineHeight) << text;
    for (size_t index = 0; index < actual.glyphs.size(); ++index) {
        const ShapedGlyph& a = actual.glyphs[index];
        const ShapedGlyph& e = expected.glyphs[index];
        // Positions are compared exactly, with no tolerance: reused glyphs have to be the same,
        // not just look alike.
        const bool same = a.id == e.id && a.character == e.character && a.advance == e.advance &&
                          a.offsetX == e.offsetX && a.offsetY == e.offsetY && a.kind == e.kind &&
                          a.mayStartLine == e.mayStartLine;
        EXPECT_TRUE(same) << "glyph " << index << " of \"" << text << "\"";
    }
}

class TextShaperTest : public EngineTest {};

// Kerned pairs, a start without letters, accents that are marks of their own, another script, controls, a word
// that is cut where wrapping puts a line feed in place of a blank.
TEST_F(TextShaperTest, EveryStartOfAKeptTextIsShapedAsIfItStoodAlone) {
    const std::vector<std::string> texts = {
        "AVATAR? To Yvonne: \"Wait, LT...\" Ty, Fa, P.J. r, y.",
        "\u201C... 12 \u00AB ok \u00BB",
        "Cafe\u0301 ne\u0301e, a\u0308 \u00E9t\u00E9",
        "\u041F\u0440\u0438\u0432\u0435\u0442, world; \u03B3\u03B5\u03B9\u03B1!",
        "tab\there\nand a line feed,\x01 a control",
    };
    const std::shared_ptr<Font> font = Font::findTrueType("NotoSans-Regular");
    ASSERT_TRUE(font);

    for (const std::string& text : texts) {
        for (const bool withLineFeed : {false, true}) {
            std::u32string whole = Utf8::decode(text);
            TextShaper shaper;
            shaper.keep(whole);
            // Done after keep, so from here on the text differs from the kept one. Each text needs
            // a blank, as find would otherwise give an index outside the string.
            if (withLineFeed) whole[whole.find(U' ')] = U'\n';
            // Used again for each length, so glyphs left over from an earlier start would show up
            // as a difference.
            ShapedText shaped;

            for (size_t length = 1; length <= whole.size(); ++length) {
                // A start may end between a letter and the accent that follows it as a character
                // of its own. The letter must then be shaped bare, although the kept text joins
                // the two.
                const std::u32string_view start = std::u32string_view(whole).substr(0, length);
                ShapedText alone;
                alone.shape(start, *font);
                shaper.shape(start, font, shaped);
                expectSameGlyphs(shaped, alone, Utf8::encode(start));
            }
        }
    }
}

TEST_F(TextShaperTest, TypingATextDoesNotShapeItAgainForEachLetter) {
    const std::shared_ptr<Font> noto = Font::findTrueType("NotoSans-Regular");
    const auto font = std::make_shared<CountingFont>(noto);
    const std::u32string text =
        Utf8::decode("The sun sets over the lagoon, and nobody wants to be the first to leave.");
    TextShaper shaper;
    ShapedText shaped;
    shaper.keep(text);
    for (size_t length = 1; length <= text.size(); ++length) shaper.shape(text.substr(0, length), font, shaped);
    // The sentence has 72 characters and is asked for 72 times, yet fewer than 18 calls may reach
    // the font.
    EXPECT_LT(font->shapes, static_cast<int>(text.size() / 4));

    // Another text is shaped afresh, and so is everything once the kept text is dropped.
    font->shapes = 0;
    // This is no start of the kept sentence, so it takes a call of its own.
    shaper.shape(U"Another text", font, shaped);
    EXPECT_EQ(font->shapes, 1);
    shaper.keep(U"");
    shaper.shape(text.substr(0, 3), font, shaped);
    EXPECT_EQ(font->shapes, 2);

    // Another font shapes the kept text anew.
    shaper.keep(text);
    shaper.shape(text.substr(0, 3), font, shaped);
    const std::shared_ptr<Font> bold = Font::findTrueType("NotoSans-Bold");
    // If both names led to the same font, the comparison below would prove nothing.
    ASSERT_NE(bold, noto);
    // The shaper has just worked with the other font, whose advances must not be reused here.
    shaper.shape(text.substr(0, 40), bold, shaped);
    ShapedText alone;
    alone.shape(text.substr(0, 40), *bold);
    expectSameGlyphs(shaped, alone, "in bold");
}

}  // namespace
