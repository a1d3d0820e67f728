#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/skeleton/data/SkeletonAtlas.h"
#include "platform/skeleton/data/SkeletonPlacement.h"

class Skeleton;
class SkeletonSlot;
class SkeletonMeshAttachment;

/// A picture that a slot can show: textured triangles that follow bones. It never changes once it is made, and is
/// shared by skins and slots. Without a texture it is a placeholder, which has a place but draws nothing. GL thread
/// only.
class SkeletonAttachment {
public:
    SkeletonAttachment(const SkeletonAttachment&) = delete;
    SkeletonAttachment& operator=(const SkeletonAttachment&) = delete;
    virtual ~SkeletonAttachment() = default;

    const std::string& getName() const { return name; }
    const SkeletonAtlasRegion& getRegion() const { return region; }
    EngineTexture* getTexture() const { return region.texture.get(); }
    const EngineColor4F& getColor() const { return color; }
    const EngineSize& getSize() const { return size; }

    /// One for each vertex.
    virtual std::span<const EngineVec2> getTextureCoordinates() const = 0;
    virtual std::span<const uint16_t> getTriangles() const = 0;
    /// Fills `vertices`, which has one entry for each texture coordinate, with positions in the skeleton's space.
    virtual void computeWorldVertices(const Skeleton& skeleton, const SkeletonSlot& slot,
                                      std::span<EngineVec2> vertices) const = 0;
    /// The mesh whose deform keys move this attachment, if any do.
    virtual const SkeletonMeshAttachment* getDeformAttachment() const { return nullptr; }

protected:
    SkeletonAttachment(std::string name, SkeletonAtlasRegion region, EngineSize size, EngineColor4F color)
        : name(std::move(name)), region(std::move(region)), size(size), color(color) {}

private:
    std::string name;
    SkeletonAtlasRegion region;
    EngineSize size;
    EngineColor4F color;
};

using SkeletonAttachmentPtr = std::shared_ptr<const SkeletonAttachment>;

/// A rectangle that is centred on its placement and moves rigidly with its slot's bone.
class SkeletonRegionAttachment final : public SkeletonAttachment {
public:
    /// Bottom left, bottom right, top right, top left.
    using Corners = std::array<EngineVec2, 4>;

    SkeletonRegionAttachment(std::string name, SkeletonAtlasRegion region, const SkeletonPlacement& placement,
                             EngineSize size, EngineColor4F color = EngineColor4F::WHITE);

    const SkeletonPlacement& getPlacement() const { return placement; }
    /// The corners of the stored pixels, without the trimmed border, on a bone with this world transform.
    Corners worldCorners(const EngineTransform& bone) const;

    std::span<const EngineVec2> getTextureCoordinates() const override { return textureCoordinates; }
    std::span<const uint16_t> getTriangles() const override;
    void computeWorldVertices(const Skeleton& skeleton, const SkeletonSlot& slot,
                              std::span<EngineVec2> vertices) const override;

private:
    SkeletonPlacement placement;
    Corners corners;
    Corners textureCoordinates;
};

/// The shape of a mesh, which linked meshes share. Each vertex is the weighted sum of its anchors.
struct SkeletonMeshGeometry {
    /// A point that is fixed to a bone and pulls one vertex toward itself.
    struct Anchor {
        uint16_t vertex = 0;
        int bone = 0;
        EngineVec2 position;
        float weight = 1;
    };

    /// What one draw call can take.
    static constexpr size_t kMaxVertices = 8192;
    static constexpr size_t kMaxTriangles = 16384;

    std::vector<EngineVec2> uvs;  ///< of each vertex in the untrimmed picture
    std::vector<Anchor> anchors;
    std::vector<uint16_t> triangles;
    int hullLength = 0;
};

/// Triangles whose vertices are weighted to bones and can be deformed by an animation.
class SkeletonMeshAttachment final : public SkeletonAttachment {
public:
    /// `deformAttachment` is the mesh whose deform keys this one follows; null gives it keys of its own.
    SkeletonMeshAttachment(std::string name, std::string path, SkeletonAtlasRegion region,
                           std::shared_ptr<const SkeletonMeshGeometry> geometry,
                           const SkeletonMeshAttachment* deformAttachment, EngineSize size, EngineColor4F color);

    const std::string& getPath() const { return path; }
    const std::shared_ptr<const SkeletonMeshGeometry>& getGeometry() const { return geometry; }

    std::span<const EngineVec2> getTextureCoordinates() const override { return textureCoordinates; }
    std::span<const uint16_t> getTriangles() const override { return geometry->triangles; }
    void computeWorldVertices(const Skeleton& skeleton, const SkeletonSlot& slot,
                              std::span<EngineVec2> vertices) const override;
    const SkeletonMeshAttachment* getDeformAttachment() const override { return deformAttachment; }

private:
    std::string path;
    std::shared_ptr<const SkeletonMeshGeometry> geometry;
    const SkeletonMeshAttachment* deformAttachment;  // an identity: only ever compared
    std::vector<EngineVec2> textureCoordinates;
};
