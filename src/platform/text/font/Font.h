#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawTypes.h"

struct ShapedGlyph;

/// How a glyph should be rasterised. Lengths are in framebuffer pixels.
struct GlyphStyle {
    /// The pen stands on one of this many places within a pixel.
    static constexpr int kSubpixelPlaces = 4;

    float size = 0;
    float outlineWidth = 0;
    int blurRadius = 0;
    int subpixel = 0;
};

/// Where a glyph's picture is kept.
struct GlyphImage {
    /// Null for a glyph without ink. Whoever keeps the image past the next request must retain the texture.
    EngineTexture* texture = nullptr;
    EnginePixelRect area;
    /// From the pen on the baseline to the picture's top left corner, y up.
    int left = 0;
    int top = 0;
};

/// A typeface, shared by all the labels that use it. Its measures are in ems. GL thread only.
class Font {
public:
    /// The default font when the file cannot be loaded; null only when that one is missing too.
    static std::shared_ptr<Font> findTrueType(const std::string& name);
    /// Null when the file or one of its images cannot be loaded.
    static std::shared_ptr<Font> findBitmap(const std::string& fileName);
    /// Forgets all fonts and rasterised glyphs. Labels keep those that they use.
    static void purgeCaches();

    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    /// From the top of a line down to its baseline.
    virtual float ascent() const = 0;
    /// The one size in pixels that a bitmap font's images have, whatever style is asked for; 0 for a font that scales.
    virtual float fixedSize() const = 0;

    virtual void shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const = 0;
    virtual GlyphImage imageOf(uint32_t glyphId, const GlyphStyle& style) = 0;
};
