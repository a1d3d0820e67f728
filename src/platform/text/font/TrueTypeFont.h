#pragma once

#include "platform/text/font/Font.h"
#include "platform/text/font/GlyphAtlas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

/// A font file, shaped by HarfBuzz and rasterised by FreeType at any size into the glyph atlas. GL thread only.
class TrueTypeFont : public Font {
public:
    /// Null when the file is missing or is no scalable font.
    static std::shared_ptr<TrueTypeFont> load(const std::string& fullPath);

    TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    float lineHeight() const override;
    float ascent() const override;
    float fixedSize() const override { return 0; }
    void shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const override;
    GlyphImage imageOf(uint32_t glyphId, const GlyphStyle& style) override;

private:
    struct Deleter {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(hb_font_t* font) const;
        void operator()(hb_buffer_t* buffer) const;
    };

    bool openFace();
    void openShaper();
    float toEms(int fontUnits) const;
    GlyphBitmap rasterise(const GlyphAtlas::Key& key);

    uint32_t serial;
    std::string fileBytes;
    std::unique_ptr<FT_LibraryRec_, Deleter> library;
    FT_FaceRec_* face = nullptr;  ///< Owned by the library.
    int32_t faceSize = 0;
    std::unique_ptr<hb_font_t, Deleter> shaper;
    std::unique_ptr<hb_buffer_t, Deleter> buffer;
};
