#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"
#include "platform/render/EngineTexture.h"

/// One picture on an atlas page, in pixels. It retains the page's texture, so a copy outlives the atlas.
struct SkeletonAtlasRegion {
    std::string name;
    AutoManagedPtr<EngineTexture> texture;
    EngineSize pageSize;
    EngineVec2 pageOrigin;  ///< top left corner on the page, y downward
    EngineSize packedSize;  ///< of the stored pixels, upright
    EngineSize fullSize;    ///< of the picture before it was trimmed
    EngineVec2 offset;      ///< trimmed away at the left and at the bottom
    bool rotated = false;   ///< stored a quarter turn counter-clockwise

    /// Where a point of the untrimmed picture (0 to 1 each way, y downward) lies in the texture.
    EngineVec2 textureCoordinate(EngineVec2 inPicture) const;
};

/// The named regions of one or more textures, read from the text format of docs/skeletons.md. GL thread only.
class SkeletonAtlas : public std::enable_shared_from_this<SkeletonAtlas> {
public:
    /// Both give null when the text is damaged or the image of a page cannot be loaded.
    static std::shared_ptr<SkeletonAtlas> fromFile(const std::string& path);
    static std::shared_ptr<SkeletonAtlas> fromText(std::string_view text, const std::string& directory);

    explicit SkeletonAtlas(std::vector<SkeletonAtlasRegion> regions) : regions(std::move(regions)) {}

    /// In file order.
    const std::vector<SkeletonAtlasRegion>& getRegions() const { return regions; }
    const SkeletonAtlasRegion* findRegion(std::string_view name) const;

private:
    std::vector<SkeletonAtlasRegion> regions;
};
