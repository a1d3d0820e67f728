#pragma once

#include <cstdint>
#include <vector>

/// A rasterised glyph: how much of each pixel it covers, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;

    /// Adds clear pixels on every side.
    GlyphBitmap padded(int border) const;
    /// Spreads the ink `radius` pixels each way, for a soft shadow.
    GlyphBitmap blurred(int radius) const;
};
