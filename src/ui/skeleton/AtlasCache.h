#pragma once

#include <map>
#include <memory>
#include <string>

class SkeletonAtlas;

/// The game's skeleton atlases, one for each path, with a count of the references handed out. The last one given back
/// disposes of the atlas and releases its texture from the texture cache, so clothes that nobody wears cost no memory.
/// GL thread only.
class AtlasCache {
public:
    static AtlasCache* getSingleton();

    /// Never loads and never counts; null when the path is not cached.
    static SkeletonAtlas* fetchAtlas(const std::string& path);
    /// Both load on first use and count one reference; null, and nothing counted, when loading fails.
    static SkeletonAtlas* getAtlas(const std::string& path);
    /// An atlas of one region, which covers the image and is named by its path.
    static SkeletonAtlas* getAtlasFromImage(const std::string& imagePath);

    /// Both give one reference back; one that was never handed out is ignored.
    static void disposeOfAtlas(const std::string& path);
    static void disposeOfAtlas(SkeletonAtlas* atlas);
    /// Disposes of every atlas and leaves the texture cache alone. Skeletons keep what they show.
    static void clearCache();

private:
    struct Entry {
        std::shared_ptr<SkeletonAtlas> atlas;
        int referenceCount = 0;
    };
    using Loader = std::shared_ptr<SkeletonAtlas> (*)(const std::string& path);

    AtlasCache() = default;
    SkeletonAtlas* takeReference(const std::string& path, Loader load);

    std::map<std::string, Entry> atlases;
};
