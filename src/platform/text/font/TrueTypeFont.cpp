/*
 * Loads a font file into FreeType and HarfBuzz, which both read the same bytes in `fileBytes`.
 * `shape` turns text into glyph ids with advances and offsets in ems, independent of any size.
 * `imageOf` takes such an id with a style, looks in the shared atlas and rasterises on a miss:
 * load, shift, thicken, render, blur. FreeType keeps one current size per face, which `faceSize`
 * mirrors.
 */
#include "platform/text/font/TrueTypeFont.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/files/EngineFileUtils.h"
#include "platform/text/ShapedText.h"
#include "platform/text/font/GlyphBitmap.h"

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;
/// Sizes that differ by less than a quarter of a pixel share their glyphs.
constexpr int kSizeStep = kUnitsPerPixel / 4;

/// With ligatures, a letter already shown would change when the typewriter adds the next one.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// Rounds to the nearest step: 20.1 pixels is 80.4 steps, so 80 * 16 = 1280 units, which is 20
// pixels.
int32_t toSizeUnits(float pixels) {
    return static_cast<int32_t>(std::lround(pixels * kUnitsPerPixel / kSizeStep)) * kSizeStep;
}

// The atlas may still hold glyphs of a font that is gone, so a new font must not take over its
// number: it would be given the old pictures.
uint32_t nextSerial() {
    static uint32_t last = 0;
    return ++last;
}

/// Replaces the glyph by its shape grown by `width` on every side.
void thicken(FT_Library library, FT_Glyph& glyph, FT_Fixed width) {
    FT_Stroker stroker = nullptr;
    // On failure the glyph keeps its plain shape.
    if (FT_Stroker_New(library, &stroker) != FT_Err_Ok) return;
    FT_Stroker_Set(stroker, width, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, so the filled result covers the letter as well as its outline.
    // The last argument frees the old glyph once the new one replaces it.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
    bitmap.coverage.reserve(static_cast<size_t>(source.width) * source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied one
        // by one.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
    }
    return bitmap;
}

}  // namespace

// This also closes the face that was opened from the library, so `face` needs no deleter.
void TrueTypeFont::Deleter::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}
void TrueTypeFont::Deleter::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}
void TrueTypeFont::Deleter::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

TrueTypeFont::TrueTypeFont() : serial(nextSerial()) {}

std::shared_ptr<TrueTypeFont> TrueTypeFont::load(const std::string& fullPath) {
    auto font = std::make_shared<TrueTypeFont>();
    // The face and the shaper point into these bytes without copying them, so the string must not
    // change after this. It is declared before both and so outlives them.
    font->fileBytes = EngineFileUtils::get().getStringFromFile(fullPath);
    if (!font->openFace()) return nullptr;
    font->openShaper();
    return font;
}

bool TrueTypeFont::openFace() {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != FT_Err_Ok) return false;
    library.reset(opened);

    const auto* bytes = reinterpret_cast<const FT_Byte*>(fileBytes.data());
    if (FT_New_Memory_Face(opened, bytes, static_cast<FT_Long>(fileBytes.size()), 0, &face) != FT_Err_Ok) return false;
    // `toEms` divides by `units_per_EM`, so a face without it is refused here.
    return FT_IS_SCALABLE(face) && FT_IS_SFNT(face) && face->units_per_EM > 0;
}

// The font holds a reference to its face and the face to the blob, so the two local references can
// be dropped at the end. The font's scale is left at its default, the units per em, which is why
// `shape` can pass positions to `toEms`.
void TrueTypeFont::openShaper() {
    hb_blob_t* blob = hb_blob_create(fileBytes.data(), static_cast<unsigned>(fileBytes.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    hb_face_t* shaperFace = hb_face_create(blob, 0);
    shaper.reset(hb_font_create(shaperFace));
    buffer.reset(hb_buffer_create());
    hb_face_destroy(shaperFace);
    hb_blob_destroy(blob);
}

float TrueTypeFont::toEms(int fontUnits) const {
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

float TrueTypeFont::lineHeight() const {
    // Callers tell a wrap by the height that it adds, so a line is never lower than the font size.
    return std::max(1.f, toEms(face->height));
}

// Shares the gap equally above and below the letters. With ascender 0.8, descender -0.2 and line
// height 1.2 the gap is 0.2, and the baseline lies 0.8 + 0.1 = 0.9 ems down.
float TrueTypeFont::ascent() const {
    const float lineGap = lineHeight() - toEms(face->ascender - face->descender);
    return toEms(face->ascender) + lineGap / 2;
}

// Appends to `glyphs` and leaves what is there. The one buffer is reused, so it is cleared first.
void TrueTypeFont::shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* run = buffer.get();
    hb_buffer_clear_contents(run);
    // Without clusters of its own, each character gets its index in `text` as its cluster;
    // `character` and the script test below rely on that.
    hb_buffer_add_utf32(run, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(run, HB_DIRECTION_LTR);
    // Fills in only what is still unset, so the direction above stands and the script and language
    // are guessed.
    hb_buffer_guess_segment_properties(run);
    hb_shape(shaper.get(), run, &kNoLigatures, 1);

    // The script is guessed from the first letter that has one: a start of the text without it is shaped otherwise.
    const auto hasScript = [unicode = hb_unicode_funcs_get_default()](char32_t character) {
        const hb_script_t script = hb_unicode_script(unicode, character);
        return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
    };
    // Equals `text.size()` when no character has a script; then the test below adds no flags. In a
    // text that starts with a quotation mark and then a letter it is 1, so the glyphs of clusters
    // 0 and 1 are marked unsafe to break.
    const auto scriptLetter = static_cast<size_t>(std::ranges::find_if(text, hasScript) - text.begin());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(run, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(run, nullptr);
    for (unsigned index = 0; index < count; ++index) {
        const bool cutChangesShapes =
            (hb_glyph_info_get_glyph_flags(&infos[index]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) != 0;
        glyphs.push_back({.id = infos[index].codepoint,
                          .character = infos[index].cluster,
                          .advance = toEms(places[index].x_advance),
                          .offsetX = toEms(places[index].x_offset),
                          .offsetY = toEms(places[index].y_offset),
                          .unsafeToBreak = cutChangesShapes ||
                                           (scriptLetter < text.size() && infos[index].cluster <= scriptLetter)});
    }
}

GlyphImage TrueTypeFont::imageOf(uint32_t glyphId, const GlyphStyle& style) {
    const GlyphAtlas::Key key{.font = serial,
                              .glyph = glyphId,
                              .size = toSizeUnits(style.size),
                              .outlineWidth = toSizeUnits(style.outlineWidth),
                              .blurRadius = style.blurRadius,
                              .subpixel = style.subpixel};
    GlyphAtlas& atlas = GlyphAtlas::get();
    // Returned by value, because a later `add` may clear the atlas and the entry with it.
    if (const GlyphImage* known = atlas.find(key)) return *known;
    return atlas.add(key, rasterise(key));
}

// Works from the key and not from the style, so that styles which round to the same key get the
// same picture. An empty result stands for failure as well as for a glyph without ink.
GlyphBitmap TrueTypeFont::rasterise(const GlyphAtlas::Key& key) {
    if (key.size < kUnitsPerPixel) return {};
    // Resolution 0 means 72 dpi, where a point is a pixel, so the size in 64ths fits as it is.
    if (key.size != faceSize && FT_Set_Char_Size(face, 0, key.size, 0, 0) != FT_Err_Ok) return {};
    faceSize = key.size;

    // Light hinting sharpens the horizontal strokes and leaves the widths alone, which the layout has fixed already.
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != FT_Err_Ok) return {};
    // Moves the outline right by a fraction of a pixel before rendering, so the edges are smoothed
    // for that position.
    FT_Outline_Translate(&face->glyph->outline, key.subpixel * kUnitsPerPixel / GlyphStyle::kSubpixelPlaces, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != FT_Err_Ok) return {};
    if (key.outlineWidth > 0) thicken(library.get(), glyph, key.outlineWidth);

    GlyphBitmap bitmap;
    // On success the bitmap replaces the outline glyph, which is freed; on failure `glyph` stays
    // as it was. Either way one `FT_Done_Glyph` remains to be called.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == FT_Err_Ok) {
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    // Blurring an empty glyph would pad it into a block of clear pixels that takes up atlas room,
    // so it is passed through.
    return key.blurRadius > 0 && !bitmap.coverage.empty() ? bitmap.blurred(key.blurRadius) : bitmap;
}
