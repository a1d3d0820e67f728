/*
 * Ties one count in the atlas cache to the life of an object, and keeps the atlas itself alive
 * through a shared pointer.
 */
#include "story/characters/AtlasLease.h"

#include "platform/skeleton/data/SkeletonAtlas.h"
#include "ui/skeleton/AtlasCache.h"

AtlasLease::AtlasLease(SkeletonAtlas* counted) : atlas(counted ? counted->shared_from_this() : nullptr) {}

AtlasLease& AtlasLease::operator=(AtlasLease other) noexcept {
    // The old atlas moves into `other`, whose destructor gives it back.
    atlas.swap(other.atlas);
    return *this;
}

AtlasLease::~AtlasLease() {
    if (atlas) AtlasCache::disposeOfAtlas(atlas.get());
}

std::span<const SkeletonAtlasRegion> AtlasLease::getRegions() const {
    if (!atlas) return {};
    return atlas->getRegions();
}
