#pragma once

#include <memory>
#include <string>

class SkeletonAtlas;
struct SkeletonData;

/// Reads the skeleton files of docs/skeletons.md. The data that it gives needs neither the reader nor the atlas
/// afterwards. GL thread only, since attachments retain textures.
class SkeletonJson {
public:
    /// Attachments take their pictures from `atlas`; without one they are all placeholders. `scale` multiplies lengths.
    explicit SkeletonJson(const SkeletonAtlas* atlas, float scale = 1) : atlas(atlas), scale(scale) {}

    /// Both give null for a missing or damaged file.
    std::shared_ptr<const SkeletonData> readFile(const std::string& path) const;
    std::shared_ptr<const SkeletonData> readText(const std::string& json) const;

private:
    const SkeletonAtlas* atlas;
    float scale;
};
