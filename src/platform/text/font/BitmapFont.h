#pragma once

#include <map>
#include <unordered_map>
#include <utility>

#include "platform/base/AutoManagedPtr.h"
#include "platform/text/font/Font.h"

/// A font whose glyphs are pictures in images, described by a ".fnt" file (docs/text.md). GL thread only.
class BitmapFont : public Font {
public:
    /// Null when the file is missing or damaged, or one of its images is.
    static std::shared_ptr<BitmapFont> load(const std::string& fullPath);

    float lineHeight() const override { return static_cast<float>(linePixels) / fixedSize(); }
    float ascent() const override { return static_cast<float>(basePixels) / fixedSize(); }
    float fixedSize() const override { return static_cast<float>(sizePixels > 0 ? sizePixels : linePixels); }
    void shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const override;
    GlyphImage imageOf(uint32_t glyphId, const GlyphStyle& style) override;

private:
    class Record;

    struct Character {
        EnginePixelRect area;
        int offsetX = 0;
        int offsetY = 0;
        int advance = 0;
        int page = 0;
    };

    void read(const Record& record, const std::string& folder);
    bool isUsable() const;
    int advanceOf(char32_t character, char32_t next) const;

    int sizePixels = 0;
    int linePixels = 0;
    int basePixels = 0;
    std::map<int, AutoManagedPtr<EngineTexture>> pages;
    std::unordered_map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, int> kerning;
};
