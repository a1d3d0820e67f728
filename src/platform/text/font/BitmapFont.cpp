/*
 * Reads a font description line by line into tables of pages, characters and kerning pairs, and
 * answers shaping and image requests from them. load hands the font out only when isUsable accepts
 * the tables, and the other methods rely on that check. shape uses the code points themselves as
 * glyph ids and gives advances in ems, while imageOf looks the same ids up again and answers in
 * pixels.
 */
#include "platform/text/font/BitmapFont.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/base/Numbers.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/text/ShapedText.h"

/// One line of the file: a word, then key=value pairs.
class BitmapFont::Record {
public:
    // Keeps only a view, so the line must outlive the record.
    explicit Record(std::string_view line) : line(line) {}

    std::string_view kind() const { return line.substr(0, line.find(' ')); }

    std::string_view text(const std::string& key) const {
        // The space in front makes the key match as a whole word, so "width" is not found inside
        // "maxwidth=".
        const std::string label = ' ' + key + '=';
        const size_t start = line.find(label);
        if (start == std::string_view::npos) return {};

        const std::string_view rest = line.substr(start + label.size());
        // A quoted value may hold spaces and ends before the closing quote, or with the line if
        // there is none. A bare one also ends at the carriage return of a Windows line ending.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1)
                                     : rest.substr(0, rest.find_first_of(" \r"));
    }

    /// Held to a range in which sums cannot overflow.
    int pixels(const std::string& key) const { return std::clamp(parseInt(text(key)), -kMaxPixels, kMaxPixels); }
    // Not clamped, because ids are only looked up and never summed.
    int number(const std::string& key) const { return parseInt(text(key)); }
    char32_t codePoint(const std::string& key) const { return static_cast<char32_t>(number(key)); }

private:
    static constexpr int kMaxPixels = 1 << 16;

    std::string_view line;
};

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& fullPath) {
    // Images are named relative to the font's folder. Without a slash, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder = fullPath.substr(0, fullPath.rfind('/') + 1);
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(EngineFileUtils::get().getStringFromFile(fullPath));
    for (std::string line; std::getline(lines, line);) font->read(Record(line), folder);
    return font->isUsable() ? font : nullptr;
}

void BitmapFont::read(const Record& record, const std::string& folder) {
    const std::string_view kind = record.kind();
    if (kind == "info") {
        sizePixels = std::abs(record.pixels("size"));
    } else if (kind == "common") {
        linePixels = record.pixels("lineHeight");
        basePixels = record.pixels("base");
    } else if (kind == "page") {
        pages[record.number("id")] = EngineTextureCache::get().addImage(folder + std::string(record.text("file")));
    } else if (kind == "char") {
        characters[record.codePoint("id")] = {
            .area = {record.pixels("x"), record.pixels("y"), record.pixels("width"), record.pixels("height")},
            .offsetX = record.pixels("xoffset"),
            .offsetY = record.pixels("yoffset"),
            .advance = record.pixels("xadvance"),
            .page = record.number("page")};
    } else if (kind == "kerning") {
        kerning[{record.codePoint("first"), record.codePoint("second")}] = record.pixels("amount");
    }
}

// Each character's page must have an image, so imageOf can index the pages without a check. A
// positive line height also keeps fixedSize, which the measures are divided by, above zero when no
// size is given.
bool BitmapFont::isUsable() const {
    const auto hasImage = [this](const auto& entry) {
        const auto page = pages.find(entry.second.page);
        return page != pages.end() && page->second;
    };
    return linePixels > 0 && !characters.empty() && std::ranges::all_of(characters, hasImage);
}

// Appends one glyph for each character, even one that the font lacks, so glyphs and characters
// stay in step.
void BitmapFont::shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const {
    for (uint32_t index = 0; index < text.size(); ++index) {
        const char32_t next = index + 1 < text.size() ? text[index + 1] : U'\0';
        const auto advance = static_cast<float>(advanceOf(text[index], next));
        // Kerning goes into the first letter's advance: at a size of 32, an advance of 20 with a
        // kerning of -4 gives 16 / 32 = 0.5 em.
        glyphs.push_back({.id = text[index], .character = index, .advance = advance / fixedSize()});
        // A kerned pair is shaped otherwise when the text ends between its letters.
        if (index > 0 && kerning.contains({text[index - 1], text[index]})) glyphs.back().unsafeToBreak = true;
    }
}

int BitmapFont::advanceOf(char32_t character, char32_t next) const {
    const auto found = characters.find(character);
    // An unknown character takes no room.
    if (found == characters.end()) return 0;
    const auto pair = kerning.find({character, next});
    return found->second.advance + (pair == kerning.end() ? 0 : pair->second);
}

GlyphImage BitmapFont::imageOf(uint32_t glyphId, const GlyphStyle&) {
    const auto found = characters.find(glyphId);
    if (found == characters.end() || found->second.area.isEmpty()) return {};
    const Character& character = found->second;
    // The file measures down from the line's top and the result up from the baseline: a base of 26
    // and an offset of 6 give a top of 20.
    return {pages[character.page], character.area, character.offsetX, basePixels - character.offsetY};
}
