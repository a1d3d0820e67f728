/*
 * Places the vertices of pictures and meshes on their bones. What does not depend on the pose,
 * such as texture coordinates and a rectangle's corners on its bone, is worked out once in the
 * constructors. Computing the world vertices then needs only the bones' world transforms, which
 * must be up to date for the pose being drawn.
 */
#include "platform/skeleton/data/SkeletonAttachment.h"

#include <algorithm>

#include "platform/skeleton/pose/Skeleton.h"

namespace {

// Both triangles share the diagonal from bottom left to top right, and the indices rely on the
// order of Corners.
constexpr std::array<uint16_t, 6> kQuadTriangles{0, 1, 2, 2, 3, 0};

/// The corners of a region's stored pixels within its untrimmed picture: 0 to 1 each way, y downward.
SkeletonRegionAttachment::Corners storedCorners(const SkeletonAtlasRegion& region) {
    // A placeholder has no picture size to divide by, so its corners are those of the whole
    // rectangle.
    if (!region.texture) return {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

    // A full size of 100 by 80 with 60 by 50 stored at offset 10, 20 gives left 0.1, right 0.7,
    // bottom 0.75 and top 0.125.
    const float left = region.offset.x / region.fullSize.width;
    const float right = left + region.packedSize.width / region.fullSize.width;
    const float bottom = 1 - region.offset.y / region.fullSize.height;
    const float top = bottom - region.packedSize.height / region.fullSize.height;
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

}  // namespace

SkeletonRegionAttachment::SkeletonRegionAttachment(std::string name, SkeletonAtlasRegion region,
                                                   const SkeletonPlacement& placement, EngineSize size,
                                                   EngineColor4F color)
    : SkeletonAttachment(std::move(name), std::move(region), size, color), placement(placement) {
    const EngineTransform toBone = placement.toTransform();
    const Corners inPicture = storedCorners(getRegion());
    for (size_t i = 0; i < inPicture.size(); ++i) {
        // Moves the origin to the centre of the picture and turns y upward. On a size of 100 by
        // 80, the corner 0.1, 0.75 becomes -40, -20 before the placement is applied.
        corners[i] = toBone.apply({(inPicture[i].x - 0.5f) * size.width, (0.5f - inPicture[i].y) * size.height});
        textureCoordinates[i] = getRegion().textureCoordinate(inPicture[i]);
    }
}

SkeletonRegionAttachment::Corners SkeletonRegionAttachment::worldCorners(const EngineTransform& bone) const {
    return {bone.apply(corners[0]), bone.apply(corners[1]), bone.apply(corners[2]), bone.apply(corners[3])};
}

std::span<const uint16_t> SkeletonRegionAttachment::getTriangles() const {
    return kQuadTriangles;
}

void SkeletonRegionAttachment::computeWorldVertices(const Skeleton&, const SkeletonSlot& slot,
                                                    std::span<EngineVec2> vertices) const {
    std::ranges::copy(worldCorners(slot.getBone().world), vertices.begin());
}

SkeletonMeshAttachment::SkeletonMeshAttachment(std::string name, std::string path, SkeletonAtlasRegion region,
                                               std::shared_ptr<const SkeletonMeshGeometry> geometry,
                                               const SkeletonMeshAttachment* deformAttachment, EngineSize size,
                                               EngineColor4F color)
    : SkeletonAttachment(std::move(name), std::move(region), size, color),
      path(std::move(path)),
      geometry(std::move(geometry)),
      deformAttachment(deformAttachment ? deformAttachment : this) {
    // The parameter of the same name has been moved from by now, so the member must be read, and
    // it must not be null.
    textureCoordinates.reserve(this->geometry->uvs.size());
    for (const EngineVec2& uv : this->geometry->uvs) textureCoordinates.push_back(getRegion().textureCoordinate(uv));
}

void SkeletonMeshAttachment::computeWorldVertices(const Skeleton& skeleton, const SkeletonSlot& slot,
                                                  std::span<EngineVec2> vertices) const {
    const std::span<const SkeletonBone> bones = skeleton.getBones();
    const std::vector<SkeletonMeshGeometry::Anchor>& anchors = geometry->anchors;
    const std::vector<EngineVec2>& shifts = slot.getDeform();
    // Shifts belong to anchors, not to vertices. A deform of any other length, including an empty
    // one, leaves the mesh in its own shape.
    const bool deformed = shifts.size() == anchors.size();

    // The loop adds to each vertex, so whatever the buffer held before has to go first.
    std::ranges::fill(vertices, EngineVec2{});
    for (size_t i = 0; i < anchors.size(); ++i) {
        const SkeletonMeshGeometry::Anchor& anchor = anchors[i];
        const EngineVec2 onBone = deformed ? anchor.position + shifts[i] : anchor.position;
        // Anchors that land at x 10 with weight 0.75 and x 20 with weight 0.25 put the vertex at
        // 12.5. Weights are used as given and not normalised.
        vertices[anchor.vertex] += bones[anchor.bone].world.apply(onBone) * anchor.weight;
    }
}
