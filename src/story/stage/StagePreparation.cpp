#include "story/stage/StagePreparation.h"

#include <algorithm>

#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/skeleton/data/SkeletonAtlas.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "story/stage/objects/LevelSprite.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/skeleton/AtlasCache.h"

namespace {

/// What the picture's storage will take in GL, which is far less than its pixels when it is kept compressed.
std::size_t bytesOf(const EngineTexture& texture) {
    return texture.getStorageBytes();
}

std::set<EngineTexture*> pagesOf(const AtlasLease& atlas) {
    std::set<EngineTexture*> pages;
    for (const SkeletonAtlasRegion& region : atlas.getRegions()) {
        if (region.texture) pages.insert(region.texture.get());
    }
    return pages;
}

std::size_t bytesOf(const AtlasLease& atlas) {
    std::size_t bytes = 0;
    for (const EngineTexture* page : pagesOf(atlas)) bytes += bytesOf(*page);
    return bytes;
}

EngineTextureCache::Keeping keepingOf(StagePreparation::Item::Kind kind) {
    using enum StagePreparation::Item::Kind;
    if (kind == Picture) return LevelSprite::kPictureKeeping;
    return kind == ButtonPicture ? LuxNodeFactory::kButtonPictureKeeping : LuxNodeFactory::kPictureKeeping;
}

/// The texture layer makes their storage in quiet frames before the entrance or the place draws them.
void showSoon(const AtlasLease& atlas, EngineTexture* picture) {
    for (EngineTexture* page : pagesOf(atlas)) page->showSoon();
    if (picture) picture->showSoon();
}

}  // namespace

StagePreparation::StagePreparation() = default;

StagePreparation::~StagePreparation() {
    clear();
}

void StagePreparation::want(const std::vector<Item>& items) {
    const std::set<Item> wanted(items.begin(), items.end());
    for (auto entry = held.begin(); entry != held.end();) {
        if (wanted.contains(entry->first)) {
            ++entry;
        } else {
            release(entry->first, entry->second);
            entry = held.erase(entry);
        }
    }

    toLoad.clear();
    for (const Item& item : items) {
        if (!held[item].loaded && std::ranges::find(toLoad, item) == toLoad.end()) toLoad.push_back(item);
    }
    // Skeleton files first: reading one costs an entrance the most, and its pictures the least.
    std::stable_partition(toLoad.begin(), toLoad.end(),
                          [](const Item& item) { return item.kind == Item::Kind::Skeleton; });
}

void StagePreparation::step() {
    if (!hasWork()) return;

    const Item item = toLoad.front();
    toLoad.erase(toLoad.begin());
    if (const auto entry = held.find(item); entry != held.end() && !entry->second.loaded) load(item, entry->second);
}

void StagePreparation::load(const Item& item, Held& into) {
    into.loaded = true;
    // What is not downloaded yet is the entrance's to deal with, as it always was.
    if (!EngineFileUtils::get().isFileExist(item.file)) return;
    switch (item.kind) {
        case Item::Kind::LookItem: {
            const bool wasCached = AtlasCache::fetchAtlas(item.file) != nullptr;
            into.atlas = Model::leaseItemFile(item.file, item.with);
            if (!wasCached) into.bytesBroughtIn = bytesOf(into.atlas);
            break;
        }
        case Item::Kind::Picture:
        case Item::Kind::LayoutPicture:
        case Item::Kind::ButtonPicture: {
            EngineTextureCache& textures = EngineTextureCache::get();
            const bool wasCached = textures.getTextureForKey(item.file) != nullptr;
            into.picture = textures.addImageIfPresent(item.file, keepingOf(item.kind));
            if (!wasCached && into.picture) into.bytesBroughtIn = bytesOf(*into.picture);
            break;
        }
        case Item::Kind::Skeleton: {
            const bool wasCached = AtlasCache::fetchAtlas(item.with) != nullptr;
            Model::SkeletonAhead ahead = Model::readSkeletonAhead(item.file, item.with);
            into.atlas = std::move(ahead.atlas);
            into.skeleton = std::move(ahead.data);
            if (!wasCached) into.bytesBroughtIn = bytesOf(into.atlas);
            break;
        }
    }
    bytesBroughtIn += into.bytesBroughtIn;
    showSoon(into.atlas, into.picture);
}

void StagePreparation::release(const Item& item, Held& from) {
    bytesBroughtIn -= from.bytesBroughtIn;
    // An atlas that nobody else leases leaves the caches as its lease is given back, and skeleton data that no node
    // took up goes with its last holder. A picture stays in the texture cache until the cache is next trimmed, so one
    // that this brought in and nothing shows is taken out at once.
    const AutoManagedPtr<EngineTexture> picture = std::exchange(from.picture, nullptr);
    EngineTextureCache& textures = EngineTextureCache::get();
    const bool onlyCacheAndThis = picture && picture->getReferenceCount() == 2;
    if (from.bytesBroughtIn > 0 && onlyCacheAndThis && textures.getTextureForKey(item.file) == picture.get()) {
        textures.removeTextureForKey(item.file);
    }
    from = Held();
}

void StagePreparation::clear() {
    for (auto& [item, entry] : held) release(item, entry);
    held.clear();
    toLoad.clear();
    placePictures.clear();
}

const std::vector<std::string>& StagePreparation::picturesOfPlace(int placeId,
                                                                  const std::vector<std::string>& occasions) {
    auto [entry, isNew] = placePictures.try_emplace({placeId, occasions});
    if (isNew) entry->second = GameLayer::picturesOf(placeId, occasions);
    return entry->second;
}

bool StagePreparation::isLoaded(const Item& item) const {
    const auto entry = held.find(item);
    return entry != held.end() && entry->second.loaded;
}
