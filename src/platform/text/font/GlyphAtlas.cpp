/*
 * Packs glyph bitmaps into texture pages and remembers under each key where its glyph lies. After
 * a miss in `find`, the caller passes the bitmap to `add`, which reserves room on a shelf and
 * uploads the bordered coverage there. `shelves` describes the newest page alone, so an area from
 * `reserve` belongs to `pages.back()`.
 */
#include "platform/text/font/GlyphAtlas.h"

#include <algorithm>
#include <string_view>

#include "platform/render/EngineTexture.h"
#include "platform/text/font/GlyphBitmap.h"

namespace {

/// Clear pixels around each glyph, so that its edge fades out when it is stretched and no neighbour shows.
constexpr int kGlyphBorder = 1;
constexpr int kShelfHeightStep = 8;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // The hash reads the raw bytes, and padding bytes could give equal keys different hashes.
    static_assert(std::has_unique_object_representations_v<Key>);
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&key), sizeof key});
}

GlyphAtlas& GlyphAtlas::get() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphImage* GlyphAtlas::find(const Key& key) const {
    const auto found = images.find(key);
    return found == images.end() ? nullptr : &found->second;
}

GlyphImage GlyphAtlas::add(const Key& key, const GlyphBitmap& bitmap) {
    const bool fitsAPage = std::max(bitmap.width, bitmap.height) + 2 * kGlyphBorder <= kPageSize;
    // The empty image is stored too, so a blank or failed glyph is found next time and not
    // rasterised again.
    if (bitmap.coverage.empty() || !fitsAPage) return images[key] = {};

    const GlyphBitmap bordered = bitmap.padded(kGlyphBorder);
    const EnginePixelRect area = reserve(bordered.width, bordered.height);
    pages.back()->updateCoverage(area, bordered.coverage);
    // Stored after `reserve`, which may clear `images` when the pages are full.
    return images[key] = {pages.back(), area, bordered.left, bordered.top};
}

EnginePixelRect GlyphAtlas::reserve(int width, int height) {
    // Rounds up to the step: height 21 gives 28 / 8 * 8 = 24, so heights 17 to 24 share a shelf.
    const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.usedWidth + width <= kPageSize; });

    if (shelf == shelves.end()) {
        const auto usedHeight = [this] { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; };
        if (pages.empty() || usedHeight() + shelfHeight > kPageSize) startPage();
        // The used height is read again here, because a page just started has no shelves and
        // begins at 0.
        shelf = shelves.insert(shelves.end(), {.y = usedHeight(), .height = shelfHeight});
    }

    const EnginePixelRect area{shelf->usedWidth, shelf->y, width, height};
    shelf->usedWidth += width;
    return area;
}

void GlyphAtlas::startPage() {
    if (pages.size() == kMaxPages) clear();
    pages.emplace_back(EngineTexture::createCoverage(kPageSize, kPageSize));
    shelves.clear();
}

void GlyphAtlas::clear() {
    images.clear();
    pages.clear();
    shelves.clear();
}
