#include "ui/skeleton/AtlasCache.h"

#include <algorithm>

#include "platform/render/EngineTextureCache.h"
#include "platform/skeleton/data/SkeletonAtlas.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

std::shared_ptr<SkeletonAtlas> atlasOfImage(const std::string& imagePath) {
    // The picture of one item of a look, as a page of a figure's atlas is.
    const EngineTexture* texture =
        EngineTextureCache::get().addImage(imagePath, EngineTextureCache::Keeping::MayCompress);
    if (!texture) return nullptr;

    const std::string size = std::to_string(texture->getPixelsWide()) + ", " + std::to_string(texture->getPixelsHigh());
    const std::string page = imagePath + "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    const std::string region = imagePath + "\n  rotate: false\n  xy: 0, 0\n  size: " + size + "\n  orig: " + size +
                               "\n  offset: 0, 0\n  index: -1";
    return SkeletonAtlas::fromText(page + region, "");
}

/// By convention a page is named like its atlas.
std::string pageImageOf(const std::string& path) {
    return path.substr(0, path.find('.')) + ".png";
}

}  // namespace

AtlasCache* AtlasCache::getSingleton() {
    // Never destroyed: at exit its textures would outlive the GL context.
    static auto* const singleton = new AtlasCache();
    return singleton;
}

SkeletonAtlas* AtlasCache::fetchAtlas(const std::string& path) {
    const auto& atlases = getSingleton()->atlases;
    const auto found = atlases.find(path);
    return found == atlases.end() ? nullptr : found->second.atlas.get();
}

SkeletonAtlas* AtlasCache::getAtlas(const std::string& path) {
    return getSingleton()->takeReference(path, SkeletonAtlas::fromFile);
}

SkeletonAtlas* AtlasCache::getAtlasFromImage(const std::string& imagePath) {
    return getSingleton()->takeReference(imagePath, atlasOfImage);
}

SkeletonAtlas* AtlasCache::takeReference(const std::string& path, Loader load) {
    if (!atlases.contains(path)) {
        std::shared_ptr<SkeletonAtlas> loaded = load(path);
        if (!loaded) return nullptr;
        atlases[path].atlas = std::move(loaded);
    }
    Entry& entry = atlases[path];
    ++entry.referenceCount;
    return entry.atlas.get();
}

void AtlasCache::disposeOfAtlas(const std::string& path) {
    auto& atlases = getSingleton()->atlases;
    const auto found = atlases.find(path);
    if (found == atlases.end() || --found->second.referenceCount > 0) return;

    EngineTextureCache::get().releaseTextureForKey(pageImageOf(path));
    atlases.erase(found);
}

void AtlasCache::disposeOfAtlas(SkeletonAtlas* atlas) {
    const auto& atlases = getSingleton()->atlases;
    const auto found = std::ranges::find(atlases, atlas, [](const auto& cached) { return cached.second.atlas.get(); });
    if (found != atlases.end()) disposeOfAtlas(found->first);
}

void AtlasCache::clearCache() {
    getSingleton()->atlases.clear();
    // Skeleton data kept from before holds the pages of the atlases given up here: a node made from it after a
    // reload would draw those while its new atlas loads the same pages again, two copies of each in memory.
    VeskSkeletonAnimation::forgetSkeletonFiles();
}
