#pragma once

#include <memory>
#include <span>

class SkeletonAtlas;
struct SkeletonAtlasRegion;

/// One counted reference to an atlas of the `AtlasCache`, given back exactly once. GL thread only.
class AtlasLease {
public:
    AtlasLease() = default;
    /// Takes over the reference that the cache has just counted. Null holds nothing.
    explicit AtlasLease(SkeletonAtlas* counted);
    AtlasLease(AtlasLease&&) = default;
    AtlasLease& operator=(AtlasLease other) noexcept;
    ~AtlasLease();

    SkeletonAtlas* get() const { return atlas.get(); }
    std::span<const SkeletonAtlasRegion> getRegions() const;

private:
    /// Shared, so that the lease stays valid when a reload clears the cache.
    std::shared_ptr<SkeletonAtlas> atlas;
};
