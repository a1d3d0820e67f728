/*
 * Tests labels by what they report (lines, size, string) and by the pixels they leave on the
 * screen. Drawing tests put a label at a fixed corner with place and measure it with ink, which
 * counts from the same corner, so expected numbers are in the label's own coordinates. Box widths
 * come from widthOf, so they follow the font instead of being fixed numbers. The glyph atlas is
 * shared, and its counts show what was rasterised; tests that expect an exact count need it to be
 * empty when they start.
 */
#include "platform/base/EngineHooks.h"
#include "platform/base/Utf8.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineTexture.h"
#include "platform/scene/EngineLayerColor.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "platform/text/font/GlyphAtlas.h"
#include "platform/text/font/GlyphBitmap.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* kFont = "NotoSans-Regular";
constexpr const char* kSentence = "The sun sets over the lagoon, and nobody wants to be the first to leave.";
// Height of a line as a multiple of the font size: at size 30 a line takes 40.86.
constexpr float kLinePerSize = 1.362f;

// Takes effect as soon as it is constructed. Keys other than "Yes" come back unchanged, so other
// texts in the test are not affected.
struct FrenchHooks : EngineHooks {
    FrenchHooks() { install(this); }
    std::string translate(const std::string& key) override { return key == "Yes" ? "Oui" : key; }
};

class Label : public EngineTest {
protected:
    /// Shown with its lower left corner at (100, 100).
    EngineLabel* place(EngineLabel* label) {
        // Clears away earlier labels, whose pixels would otherwise be counted by ink. Don't use a
        // pointer to a label placed before this call.
        scene->removeAllChildren();
        label->setAnchorPoint(EngineVec2::ZERO);
        label->setPosition(100, 100);
        return show(label);
    }

    /// The box around all that is not black on the screen, from (100, 100).
    EngineRect ink() {
        const EngineImage screen = player.capture();
        std::optional<EngineRect> box;
        // Rows count from the top, so this looks at the lower half of the screen only. A label
        // that reaches above the middle would be measured too small.
        for (int y = screen.getHeight() / 2; y < screen.getHeight(); ++y) {
            for (int x = 0; x < screen.getWidth(); ++x) {
                if (screen.getPixel(x, y).rgb() == EngineColor3B::BLACK) continue;
                // Turns the row into a height above the corner: with y = height - 1 - 100 the
                // result is 0. One unit is taken to be one pixel.
                const EngineRect pixel(x - 100.f, screen.getHeight() - 1 - y - 100.f, 1, 1);
                box = box.value_or(pixel).unionWithRect(pixel);
            }
        }
        return box.value_or(EngineRect());
    }

    static float widthOf(const std::string& text, const std::string& font = kFont) {
        // Measured at size 30 and without a box, so the result suits labels of that size.
        return EngineLabel::createWithSystemFont(text, font, 30)->getContentSize().width;
    }
};

TEST_F(Label, OnlySetStringTranslates) {
    const FrenchHooks hooks;
    EngineLabel* label = createLabelTTF("Yes", kFont, 30);
    EXPECT_EQ(label->getString(), "Oui");
    label->setStringWithoutTranslation("Yes");
    EXPECT_EQ(label->getString(), "Yes");
    label->setValue(1.5f);
    EXPECT_EQ(label->getString(), "1.500000");
    // The limit counts characters, not bytes: é takes two bytes in UTF-8, so the 16384 that remain
    // fill 32768 bytes.
    label->setString(Utf8::encode(std::u32string(20000, U'é')));
    EXPECT_EQ(Utf8::length(label->getString()), 16384u);
}

TEST_F(Label, FontsAreNamedByFileAndFallBackToTheDefault) {
    EXPECT_EQ(createLabelTTF("", "A", 30)->getSystemFontName(), "A.ttf");
    EXPECT_EQ(createLabelTTF("", "A.ttf", 30)->getSystemFontName(), "A.ttf");
    // The ending is compared with its case, so ".TTF" doesn't count as one and ".ttf" is added.
    EXPECT_EQ(createLabelTTF("", "A.TTF", 30)->getSystemFontName(), "A.TTF.ttf");

    // Shows that the font's name does change the width. Without this, the equal widths below would
    // not prove a fall back to the default font.
    EXPECT_GT(widthOf(kSentence, "NotoSans-Black"), widthOf(kSentence));
    for (const std::string& font : {std::string(), std::string("Absent"), player.data().write("bad.ttf", "no font")}) {
        EXPECT_EQ(widthOf(kSentence, font), widthOf(kSentence)) << font;
    }
}

TEST_F(Label, BreaksLinesWhereItShouldAndMeasuresWithoutRasterising) {
    // Blanks at the end don't count towards the width, and a line feed at the end opens one more
    // line. A word wider than the box is cut, but a line takes at least one character, so "mmm" in
    // a width of 1 gives three lines rather than looping or vanishing.
    const struct {
        const char* text;
        // Zero sets no limit, so such a text breaks at line feeds alone.
        float width;
        int lines;
    } cases[] = {
        {"", 100, 0},
        {"one two", 0, 1},
        {"one two", widthOf("one two"), 1},
        {"one two", widthOf("one two") - 2, 2},
        {"one two      ", widthOf("one two"), 1},
        {"one\n\ntwo\n", 0, 4},
        {"well-known", widthOf("well-kno"), 2},
        {"mmmmmm", widthOf("mm"), 3},
        {"mmm", 1, 3},
        {"bad \xFF\xC3 bytes", 0, 1},
    };
    for (const auto& each : cases) {
        const EngineLabel* label = createLabelTTF(each.text, kFont, 30, {each.width, 0});
        EXPECT_EQ(label->getLineCount(), each.lines) << each.text;
        EXPECT_NEAR(label->getContentSize().height, each.lines * 30 * kLinePerSize, 1) << each.text;
    }
    // Nothing has been drawn so far, so line counts and sizes must have been found without putting
    // a glyph into the atlas.
    EXPECT_EQ(GlyphAtlas::get().getGlyphCount(), 0u);
}

TEST_F(Label, WrappedTextIsDrawnInsideItsBoxAndAlignedOnBothAxes) {
    EngineLabel* label = place(createLabelTTF(kSentence, kFont, 30, {400, 300}));
    ASSERT_EQ(label->getLineCount(), 3);
    const EngineRect topLeft = ink();
    EXPECT_NEAR(topLeft.getMinX(), 0, 3);
    EXPECT_NEAR(topLeft.getMaxY(), 290, 4);
    EXPECT_LT(topLeft.size.width, 400);
    // Two steps of 40.86 from the first line to the third, and about 23 for the letters
    // themselves, give 104.7.
    EXPECT_NEAR(topLeft.size.height, 2 * 30 * kLinePerSize + 23, 3);

    label->setHorizontalAlignment(TextHAlignment::Center);
    label->setVerticalAlignment(TextVAlignment::Center);
    EXPECT_LT(ink().center().distance({200, 150}), 3);

    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setVerticalAlignment(TextVAlignment::Bottom);
    EXPECT_NEAR(ink().getMaxX(), 400, 3);
    EXPECT_NEAR(ink().getMinY(), 8, 3);
}

TEST_F(Label, ShrinksJustEnoughToFitAndKeepsWordsWhole) {
    EngineLabel* label = place(createLabelTTF(kSentence, kFont, 60, {400, 100}));
    label->setOverflow(TextOverflow::Shrink);
    EXPECT_EQ(label->getContentSize(), EngineSize(400, 100));
    // Joining the ink with the box leaves the box as it was, so no pixel lies outside it.
    EXPECT_EQ(ink().unionWithRect({0, 0, 400, 100}), EngineRect(0, 0, 400, 100));
    // The height is what limits the size here: three lines in 100 give 100 / (3 * 1.362), about
    // 24.5.
    EXPECT_NEAR(label->getRenderedFontSize(), 100 / (3 * kLinePerSize), 0.2);

    // On a single line the width becomes the limit instead, so the ink fills about 400.
    label->enableWrap(false);
    EXPECT_EQ(label->getLineCount(), 1);
    EXPECT_NEAR(ink().size.width, 400, 6);

    label->enableWrap(true);
    label->setDimensions(200, 400);
    // One long word must be made smaller instead of being cut in two to stay large.
    label->setString("Unforgettable");
    EXPECT_EQ(label->getLineCount(), 1);
    // A short text gets the full size back, so shrinking starts from the size asked for, not from
    // the last result.
    label->setString("Hi");
    EXPECT_EQ(label->getRenderedFontSize(), 60);
}

TEST_F(Label, ShortensBeforeABlankOrAWholeCharacter) {
    // The height of 50 has room for one line of 40.86 but not for two, so a text that is too wide
    // has to be shortened.
    EngineLabel* label = createLabelTTF("", kFont, 30, {widthOf("one two..."), 50});
    // Latin words are cut at a blank, and without one nothing is left. Accented letters may be
    // parted from each other, but a cut must not fall between the two bytes of an é.
    const std::pair<const char*, const char*> cases[] = {
        {"one", "one"}, {"one two three", "one two..."}, {"onetwothreefour", ""}, {"ééééééééééééé", "éééééé..."}};
    for (const auto& [text, shown] : cases) {
        label->setShortString(text);
        EXPECT_EQ(label->getString(), shown);
    }
}

TEST_F(Label, LettersOutlineAndShadowHaveTheirOwnColoursAndFadeTogether) {
    EngineLabel* label = place(createLabelTTF("I", "NotoSans-Black", 200));
    // Measured before the effects are added, so that it holds the bare letter, from which the
    // outline and shadow are located.
    const EngineRect stem = ink();
    const auto at = [&](float x) { return player.pixel({100 + x, 100 + stem.getMidY()}); };
    label->setColor(EngineColor3B::RED);
    label->enableOutline({0, 255, 0, 255}, 4);
    label->enableShadow({0, 0, 255, 255}, {150, 0}, 3);

    EXPECT_THAT(at(stem.getMidX()), IsColor(255, 0, 0));
    // The shadow is moved sideways only, so its top is the letter's plus 4 of outline and 3 of
    // blur.
    EXPECT_NEAR(ink().getMaxY(), stem.getMaxY() + 4 + 3, 1);
    EXPECT_THAT(player.pixel({100 + stem.getMidX(), 100 + stem.getMaxY() + 1}), IsColor(0, 255, 0));
    EXPECT_THAT(at(stem.getMidX() + 150), IsColor(0, 0, 255));
    label->setOpacity(128);
    // Half of the blue over black: 255 * 128 / 255 = 128.
    EXPECT_THAT(at(stem.getMidX() + 150), IsColor(0, 0, 128));
}

TEST_F(Label, GlyphPagesKeepOneByteAPixel) {
    const GlyphImage image = GlyphAtlas::get().add({.glyph = 1}, {.width = 2, .height = 1, .coverage = {255, 128}});
    ASSERT_TRUE(image.texture);
    EXPECT_TRUE(image.texture->isCoverage());
}

TEST_F(Label, ScaledTextIsAsCrispAsTextOfThatSize) {
    place(createLabelTTF("Lagoon", kFont, 90, {600, 150}));
    const EngineImage plain = player.capture();
    EngineLabel* scaled = place(createLabelTTF("Lagoon", kFont, 30, {200, 50}));
    // Drawing once at the plain size puts the small glyphs into the atlas, so the scaled label
    // could wrongly stretch them.
    player.capture();
    scaled->setScale(3);
    // Both coordinates are a fraction off 100. The bytes can be equal only if the glyphs are moved
    // to whole pixels.
    scaled->setPosition(100.3f, 99.8f);
    EXPECT_TRUE(std::ranges::equal(player.capture().getBytes(), plain.getBytes()));
}

TEST_F(Label, GlyphsAreRasterisedForTheWindowsPixels) {
    place(createLabelTTF("I", kFont, 30));
    player.capture();
    // On half the frame, size 60 covers 30 pixels, the same as the label before, so the glyph is
    // reused. Back at the full frame it needs 60 pixels and a second glyph.
    player.phone().setFrameSize(TestPlayer::kReferenceScreen / 2);
    place(createLabelTTF("I", kFont, 60));
    player.phone().runFrame();
    EXPECT_EQ(GlyphAtlas::get().getGlyphCount(), 1u);

    player.phone().setFrameSize(TestPlayer::kReferenceScreen);
    player.phone().runFrame();
    EXPECT_EQ(GlyphAtlas::get().getGlyphCount(), 2u);
}

TEST_F(Label, AScaleAnimationRasterisesOnlyAFewSizes) {
    EngineLabel* label = place(createLabelTTF("I", kFont, 30));
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty scales run from 1 to about 1.97. A glyph for each would soon fill the atlas, so
        // neighbouring scales have to share one.
        label->setScale(1 + frame / 30.f);
        player.capture();
    }
    EXPECT_LE(GlyphAtlas::get().getGlyphCount(), 5u);
}

TEST_F(Label, AFullAtlasStartsAfreshAndEarlierLabelsStayIntact) {
    place(createLabelTTF("Lagoon", kFont, 30));
    const EngineImage before = player.capture();
    // Added beside the first label, not in its place, so that "Lagoon" is still on the screen
    // while the atlas fills up.
    EngineLabel* filler = show(createLabelTTF("ABCDEFGHIJKLMNOPQRSTUVWXYZ", kFont, 30));
    for (float size = 300; size < 310; ++size) {
        // Ten sizes of 26 letters ask for 260 large glyphs, and the number of pages must stay
        // within its limit after each of them.
        filler->setSystemFontSize(size);
        player.capture();
        ASSERT_LE(GlyphAtlas::get().getPageCount(), GlyphAtlas::kMaxPages);
    }
    filler->removeFromParent();
    EXPECT_TRUE(std::ranges::equal(player.capture().getBytes(), before.getBytes()));
}

TEST_F(Label, ABitmapFontPlacesItsPicturesByOffsetsAndKerning) {
    EngineImage page(20, 10);
    for (int index = 0; index < 200; ++index) {
        // The left half, used by A, is red and the right half, used by B, is white.
        page.setPixel(index % 20, index / 20, index % 20 < 10 ? EngineColor4B(255, 0, 0, 255) : EngineColor4B::WHITE);
    }
    ASSERT_TRUE(page.saveToFile(player.data().path("page.png")));
    const std::string head = "info size=16\ncommon lineHeight=20 base=15\n";
    const std::string characters = "char id=65 x=0 y=0 width=10 height=10 xoffset=1 yoffset=5 xadvance=14 page=0\n"
                                   "char id=66 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12 page=0\n"
                                   "kerning first=65 second=66 amount=-2\n";

    const std::string font = player.data().write("a.fnt", head + "page id=0 file=\"page.png\"\n" + characters);
    // The width is 14 - 2 + 12 = 24 from the advances and the kerning, and the unknown "?" adds
    // nothing.
    EXPECT_EQ(place(EngineLabel::createWithBMFont(font, "AB?"))->getContentSize(), EngineSize(24, 20));
    // A covers x from 1 to 11, and B starts at 14 - 2 = 12 and ends at 22. Offsets count down from
    // the top of the line at 20, so A reaches from 15 to 5 and B from 20 to 10.
    EXPECT_EQ(ink(), EngineRect::fromEdges(1, 5, 22, 20));
    EXPECT_THAT(player.pixel({105, 108}), IsColor(255, 0, 0));

    allowMissingImages();
    // In turn: no font at all, no page line, and a page whose picture doesn't exist.
    for (const std::string& broken :
         {std::string("no font"), head + characters, head + "page file=x.png\n" + characters}) {
        EXPECT_EQ(EngineLabel::createWithBMFont(player.data().write("broken.fnt", broken), "A"), nullptr);
    }
    EXPECT_EQ(EngineLabel::createWithBMFont("absent.fnt", "A"), nullptr);
}

TEST_F(Label, FontsSizesAndEffectsShareOneDrawCall) {
    show(EngineLayerColor::create({0x2B, 0x12, 0x42, 255}));
    float top = 1400;
    const auto add = [&](EngineLabel* label) {
        label->setAnchorPoint({0, 1});
        label->setPosition(32, top);
        // Uses the label's height before the caller adds an outline or shadow; the gap of 28
        // leaves room for those.
        top -= label->getContentSize().height + 28;
        return show(label);
    };
    add(createLabelTTF("Summer at Marvane", "NotoSans-Black", 64))->enableOutline({0xFF, 0x5E, 0x7E, 255}, 4);
    add(createLabelTTF("Déjà vu, señor? Größe, Привет!", "NotoSans-Italic", 40))
        ->enableShadow({0, 0, 0, 255}, {3, -3}, 3);
    for (const auto alignment : {TextHAlignment::Left, TextHAlignment::Center, TextHAlignment::Right}) {
        add(createLabelTTF(kSentence, kFont, 34, {686, 0}, alignment))->setColor({0xFF, 0xB0, 0x88});
    }
    for (const float size : {12.f, 18.f, 26.f}) add(createLabelTTF(kSentence, kFont, size, {686, 0}));
    add(EngineLabel::createWithBMFont("counter.fnt", "1,234,567"));

    player.screenshot("labels");
    // One for the backdrop, one shared by the TrueType labels whatever their font, size or
    // effects, and one for the bitmap font's own picture.
    constexpr int kBackdropTrueTypeAndBitmap = 3;
    EXPECT_LE(EngineDirector::get().getRenderer().getLastFrameStats().drawCalls, kBackdropTrueTypeAndBitmap);
}

}  // namespace
