/*
 * Finds fonts by name and keeps the loaded ones in a cache for each kind of font, so that callers
 * share them. A TrueType search falls back to the default font, while a bitmap search gives null.
 */
#include "platform/text/font/Font.h"

#include <unordered_map>

#include "platform/files/EngineFileUtils.h"
#include "platform/text/font/BitmapFont.h"
#include "platform/text/font/FontFileName.h"
#include "platform/text/font/GlyphAtlas.h"
#include "platform/text/font/TrueTypeFont.h"

namespace {

template <class Kind>
std::unordered_map<std::string, std::shared_ptr<Kind>>& fontsByPath() {
    static std::unordered_map<std::string, std::shared_ptr<Kind>> fonts;
    return fonts;
}

/// Failures are not remembered, since the file may yet be downloaded.
template <class Kind>
std::shared_ptr<Font> findOrLoad(const std::string& fileName) {
    // The full path is the key, so names that lead to the same file share one font.
    const std::string fullPath = EngineFileUtils::get().fullPathForFilename(fileName);
    if (fullPath.empty()) return nullptr;

    auto& fonts = fontsByPath<Kind>();
    if (const auto known = fonts.find(fullPath); known != fonts.end()) return known->second;
    std::shared_ptr<Kind> font = Kind::load(fullPath);
    if (font) fonts.emplace(fullPath, font);
    return font;
}

}  // namespace

std::shared_ptr<Font> Font::findTrueType(const std::string& name) {
    // An empty name would turn into a bare ".ttf", so it goes straight to the default.
    const auto font = name.empty() ? nullptr : findOrLoad<TrueTypeFont>(withFontExtension(name));
    return font ? font : findOrLoad<TrueTypeFont>(withFontExtension(kDefaultFontName));
}

std::shared_ptr<Font> Font::findBitmap(const std::string& fileName) {
    return findOrLoad<BitmapFont>(fileName);
}

// Fonts in use live on through their shared pointers, but the next search loads a new one.
void Font::purgeCaches() {
    fontsByPath<TrueTypeFont>().clear();
    fontsByPath<BitmapFont>().clear();
    GlyphAtlas::get().clear();
}
