#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/text/font/Font.h"

struct GlyphBitmap;

/// The textures that hold the rasterised glyphs of all TrueType fonts, so that labels batch together.
/// When they are full it starts afresh; labels keep the old pages that they still draw from. GL thread only.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr size_t kMaxPages = 4;

    struct Key {
        uint32_t font = 0;
        uint32_t glyph = 0;
        /// Size and outline in 64ths of a pixel.
        int32_t size = 0;
        int32_t outlineWidth = 0;
        int32_t blurRadius = 0;
        int32_t subpixel = 0;

        bool operator==(const Key&) const = default;
    };

    static GlyphAtlas& get();

    const GlyphImage* find(const Key& key) const;
    GlyphImage add(const Key& key, const GlyphBitmap& bitmap);
    void clear();

    size_t getGlyphCount() const { return images.size(); }
    size_t getPageCount() const { return pages.size(); }

private:
    /// A row of the newest page, filled from the left with glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    EnginePixelRect reserve(int width, int height);
    void startPage();

    std::unordered_map<Key, GlyphImage, KeyHash> images;
    std::vector<AutoManagedPtr<EngineTexture>> pages;
    std::vector<Shelf> shelves;
};
