/*
 * Pads and blurs glyph coverage. `blurred` first pads by the radius, so that the spread ink has
 * room, then runs `blurAlong` across and down; the two passes together blur in both directions.
 */
#include "platform/text/font/GlyphBitmap.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Gives each pixel the mean of its neighbours along one axis; the nearer ones count for more.
GlyphBitmap blurAlong(const GlyphBitmap& source, int radius, int stepX, int stepY) {
    // The sum of the weights: radius 2 weighs 1, 2, 3, 2, 1, which makes 9 = 3 * 3. Full coverage
    // of 255 thus stays 255 and fits a byte.
    const int totalWeight = (radius + 1) * (radius + 1);
    GlyphBitmap result = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            int sum = 0;
            for (int distance = -radius; distance <= radius; ++distance) {
                const int fromX = x + distance * stepX;
                const int fromY = y + distance * stepY;
                // Pixels outside count as clear, since the divisor stays the same.
                if (fromX < 0 || fromX >= source.width || fromY < 0 || fromY >= source.height) continue;
                sum += source.coverage[fromY * source.width + fromX] * (radius + 1 - std::abs(distance));
            }
            result.coverage[y * source.width + x] = static_cast<uint8_t>(sum / totalWeight);
        }
    }
    return result;
}

}  // namespace

GlyphBitmap GlyphBitmap::padded(int border) const {
    // `top` grows because y points up, while `left` shrinks.
    GlyphBitmap result{width + 2 * border, height + 2 * border, left - border, top + border, {}};
    result.coverage.resize(static_cast<size_t>(result.width) * result.height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(coverage.begin() + y * width, width,
                    result.coverage.begin() + (y + border) * result.width + border);
    }
    return result;
}

GlyphBitmap GlyphBitmap::blurred(int radius) const {
    return blurAlong(blurAlong(padded(radius), radius, 1, 0), radius, 0, 1);
}
