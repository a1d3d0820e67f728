/*
 * Reads an atlas from text and maps points of a picture to places in its page's texture. The
 * parser takes one trimmed line at a time and remembers whether it is within a page, within a
 * region or between pages. A page's texture and size are copied into each region begun under it,
 * and the properties that follow fill in that copy. The first line that cannot be accepted ends
 * the reading with null, so no partly read atlas gets out.
 */
#include "platform/skeleton/data/SkeletonAtlas.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineTextureCache.h"

namespace {

// Text of blanks alone becomes empty: the first search finds nothing and is capped at the size,
// and the second gives npos, which wraps to 0 when 1 is added.
std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Takes plain decimal digits that fill the whole text. A sign, a fraction, trailing characters or
// a number too large for an unsigned gives nothing.
std::optional<float> pixelCount(std::string_view text) {
    text = withoutBlanks(text);
    unsigned count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return static_cast<float>(count);
}

bool readPair(std::string_view text, float& first, float& second) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;

    const auto before = pixelCount(text.substr(0, comma));
    const auto after = pixelCount(text.substr(comma + 1));
    first = before.value_or(0);
    second = after.value_or(0);
    return before && after;
}

/// Turns the lines of an atlas into regions, each of which starts as a copy of what is known of its page.
class AtlasParser {
public:
    explicit AtlasParser(std::string directory) : directory(std::move(directory)) {
        // An empty directory stays empty, since adding a slash would turn a relative image name
        // into a path from the root.
        if (!this->directory.empty() && !this->directory.ends_with('/')) this->directory += '/';
    }

    bool readLine(std::string_view line) {
        if (line.empty()) {
            within = Within::Nothing;
            return true;
        }
        const size_t colon = line.find(':');
        // Without a colon, the line's meaning depends on what came before: the first such line
        // after a blank one names a page image, later ones name regions.
        if (colon == std::string_view::npos) return within == Within::Nothing ? startPage(line) : startRegion(line);
        return readProperty(withoutBlanks(line.substr(0, colon)), withoutBlanks(line.substr(colon + 1)));
    }

    std::shared_ptr<SkeletonAtlas> finish() {
        for (SkeletonAtlasRegion& region : regions) {
            if (region.packedSize.isEmpty() || region.pageSize.isEmpty()) return nullptr;
            // A picture that was not trimmed may leave out "orig", and its stored size then counts
            // as its full size.
            if (region.fullSize.isEmpty()) region.fullSize = region.packedSize;
        }
        return page.texture ? std::make_shared<SkeletonAtlas>(std::move(regions)) : nullptr;
    }

private:
    enum class Within { Nothing, Page, Region };

    bool startPage(std::string_view imageName) {
        within = Within::Page;
        // Pages hold the art of figures, which may be kept compressed.
        page.texture = EngineTextureCache::get().addImage(directory + std::string(imageName),
                                                          EngineTextureCache::Keeping::MayCompress);
        // This size stands unless a "size" line replaces it. Regions divide their pixel positions
        // by it, so both must be in the same units.
        if (page.texture) page.pageSize = page.texture->getContentSize();
        return page.texture != nullptr;
    }

    bool startRegion(std::string_view name) {
        within = Within::Region;
        // The page is copied as it is now, so its properties have to come before its first region.
        regions.emplace_back(page).name = name;
        return true;
    }

    bool readProperty(std::string_view key, std::string_view value) {
        if (within == Within::Nothing) return false;
        // Page properties other than "size" are skipped, as are unknown region keys further down,
        // so extra keys do not make the text fail.
        if (within == Within::Page) return key != "size" || readPair(value, page.pageSize.width, page.pageSize.height);

        SkeletonAtlasRegion& region = regions.back();
        if (key == "xy") return readPair(value, region.pageOrigin.x, region.pageOrigin.y);
        if (key == "size") return readPair(value, region.packedSize.width, region.packedSize.height);
        if (key == "orig") return readPair(value, region.fullSize.width, region.fullSize.height);
        if (key == "offset") return readPair(value, region.offset.x, region.offset.y);
        if (key != "rotate") return true;
        region.rotated = value == "true";
        return region.rotated || value == "false";
    }

    std::string directory;
    Within within = Within::Nothing;
    SkeletonAtlasRegion page;
    std::vector<SkeletonAtlasRegion> regions;
};

}  // namespace

// Goes from the whole picture to the stored pixels, then to the page, then to a fraction of the
// page. Take a full size of 100 by 80, a packed size of 60 by 50 and an offset of 10, 20: 10 rows
// are trimmed at the top, and the middle of the picture is at 40, 30 in the stored pixels. With a
// page origin of 200, 100 that is 240, 130 on the page, or 230, 120 if the region is rotated.
EngineVec2 SkeletonAtlasRegion::textureCoordinate(EngineVec2 inPicture) const {
    if (!texture) return {};

    const float trimmedAtTop = fullSize.height - packedSize.height - offset.y;
    const EngineVec2 upright{inPicture.x * fullSize.width - offset.x, inPicture.y * fullSize.height - trimmedAtTop};
    const EngineVec2 onPage = pageOrigin + (rotated ? EngineVec2{upright.y, packedSize.width - upright.x} : upright);
    return {onPage.x / pageSize.width, onPage.y / pageSize.height};
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::fromFile(const std::string& path) {
    // A path without a slash gives an empty directory, because npos plus 1 wraps to 0.
    return fromText(EngineFileUtils::get().getStringFromFile(path), path.substr(0, path.rfind('/') + 1));
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::fromText(std::string_view text, const std::string& directory) {
    AtlasParser parser(directory);
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (!parser.readLine(withoutBlanks(line))) return nullptr;
        // Steps by the untrimmed length plus the line break. The cap covers a last line that has
        // no break.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return parser.finish();
}

const SkeletonAtlasRegion* SkeletonAtlas::findRegion(std::string_view name) const {
    const auto found = std::ranges::find(regions, name, &SkeletonAtlasRegion::name);
    return found == regions.end() ? nullptr : &*found;
}
