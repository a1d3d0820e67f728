/*
 * Builds the skins of a skeleton from JSON, in two passes over the attachments. The first pass
 * creates each skin and fills it with regions and meshes, while linked meshes are only noted down
 * with the skin and slot that they belong to. The second pass resolves those against the finished
 * skins, since they borrow the geometry of another mesh. Pictures come from the atlas by path, and
 * sizes and positions are multiplied by the scale. The reader gives its skins away at the end, so
 * it serves one call.
 */
#include <algorithm>

#include "platform/skeleton/json/SkeletonJsonSections.h"

namespace {

/// Where one attachment stands in the file.
struct AttachmentEntry {
    // Not owned. The reader's list of skins keeps the object alive, and its address holds when
    // that list grows, because the list stores shared pointers.
    SkeletonSkin* skin;
    int slot;
    SkeletonJsonField field;

    std::string name() const { return std::string(field.getKey()); }
    // The picture's path defaults to the attachment's own name.
    std::string path() const { return field["path"].text(field.getKey()); }
};

class SkinReader {
public:
    SkinReader(const SkeletonData& data, const SkeletonAtlas* atlas, float scale)
        : data(data), atlas(atlas), scale(scale) {}

    std::vector<std::shared_ptr<const SkeletonSkin>> read(const SkeletonJsonField& list) {
        for (const SkeletonJsonField& skin : list.elements()) readSkin(skin);
        // These come last, since the parent of a linked mesh may stand later in the file.
        for (const AttachmentEntry& entry : linkedMeshes) add(entry, readLinkedMesh(entry));
        // `skins` is a member and not a local variable, so it would be copied without the explicit
        // move.
        return std::move(skins);
    }

private:
    void readSkin(const SkeletonJsonField& field) {
        const auto skin = std::make_shared<SkeletonSkin>(field["name"].text(SkeletonData::kDefaultSkinName));
        // The skin enters the list before it is filled; both pointers refer to the same object, so
        // the attachments added below appear in it.
        skins.push_back(skin);
        for (const SkeletonJsonField& slot : field["attachments"].members()) {
            const int slotIndex = DamagedSkeletonFile::unlessFound(data.findSlotIndex(slot.getKey()));
            for (const SkeletonJsonField& attachment : slot.members())
                readAttachment({skin.get(), slotIndex, attachment});
        }
    }

    // A missing type means a region. A type that matches none of the three lines is left out of
    // the skin without an error.
    void readAttachment(const AttachmentEntry& entry) {
        const std::string type = entry.field["type"].text("region");
        if (type == "region") add(entry, readRegion(entry));
        if (type == "mesh") add(entry, readMesh(entry, readGeometry(entry), nullptr));
        if (type == "linkedmesh") linkedMeshes.push_back(entry);
    }

    static void add(const AttachmentEntry& entry, SkeletonAttachmentPtr attachment) {
        entry.skin->setAttachment(entry.slot, entry.name(), std::move(attachment));
    }

    SkeletonAttachmentPtr readRegion(const AttachmentEntry& entry) const {
        const SkeletonAtlasRegion region = regionOf(entry);
        return std::make_shared<SkeletonRegionAttachment>(entry.name(), region,
                                                          readSkeletonPlacement(entry.field, scale),
                                                          sizeOf(entry, region), entry.field["color"].color());
    }

    SkeletonAttachmentPtr readMesh(const AttachmentEntry& entry, std::shared_ptr<const SkeletonMeshGeometry> geometry,
                                   const SkeletonMeshAttachment* deformAttachment) const {
        const SkeletonAtlasRegion region = regionOf(entry);
        return std::make_shared<SkeletonMeshAttachment>(entry.name(), entry.path(), region, std::move(geometry),
                                                        deformAttachment, sizeOf(entry, region),
                                                        entry.field["color"].color());
    }

    // The parent is sought in the same slot, in the named skin or else the default one, and must
    // be a mesh that is already in place. Linked meshes are added in file order, so one can be the
    // parent of another that follows it.
    SkeletonAttachmentPtr readLinkedMesh(const AttachmentEntry& entry) const {
        const std::string skinName = entry.field["skin"].text(SkeletonData::kDefaultSkinName);
        const auto skin = std::ranges::find(skins, skinName, &SkeletonSkin::getName);
        DamagedSkeletonFile::unless(skin != skins.end());

        const auto parent = std::dynamic_pointer_cast<const SkeletonMeshAttachment>(
            (*skin)->getAttachment(entry.slot, entry.field["parent"].text()));
        DamagedSkeletonFile::unless(parent != nullptr);
        const bool followsParent = entry.field["deform"].flag(true);
        // The geometry object is shared with the parent and not copied. The mesh's own path, size
        // and colour are still read from its entry.
        return readMesh(entry, parent->getGeometry(), followsParent ? parent->getDeformAttachment() : nullptr);
    }

    // Without an atlas, or when the atlas lacks the path, the attachment gets a default region
    // instead of failing the file.
    SkeletonAtlasRegion regionOf(const AttachmentEntry& entry) const {
        const SkeletonAtlasRegion* region = atlas ? atlas->findRegion(entry.path()) : nullptr;
        return region ? *region : SkeletonAtlasRegion{};
    }

    // A side that the file omits is taken from the region's full size, and both sources are scaled
    // alike.
    EngineSize sizeOf(const AttachmentEntry& entry, const SkeletonAtlasRegion& region) const {
        return {entry.field["width"].number(region.fullSize.width) * scale,
                entry.field["height"].number(region.fullSize.height) * scale};
    }

    std::shared_ptr<const SkeletonMeshGeometry> readGeometry(const AttachmentEntry& entry) const {
        auto geometry = std::make_shared<SkeletonMeshGeometry>();
        const std::vector<float> uvs = entry.field["uvs"].numbers();
        const size_t vertexCount = uvs.size() / 2;
        // The texture coordinates come in pairs and define the number of vertices, against which
        // the triangles, the hull and the anchors are checked below.
        DamagedSkeletonFile::unless(uvs.size() % 2 == 0 && vertexCount <= SkeletonMeshGeometry::kMaxVertices);
        for (size_t i = 0; i < uvs.size(); i += 2) geometry->uvs.push_back({uvs[i], uvs[i + 1]});

        for (const SkeletonJsonField& corner : entry.field["triangles"].elements())
            geometry->triangles.push_back(static_cast<uint16_t>(corner.index(vertexCount)));
        const size_t cornerCount = geometry->triangles.size();
        // Corners come in threes. Each was already checked to be below the vertex count, so with 4
        // vertices only 0 to 3 are accepted.
        DamagedSkeletonFile::unless(cornerCount % 3 == 0 && cornerCount <= SkeletonMeshGeometry::kMaxTriangles * 3);

        // The hull may include all the vertices, hence the bound of one more than their count.
        geometry->hullLength = entry.field["hull"].index(vertexCount + 1);
        geometry->anchors = readAnchors(entry, vertexCount);
        return geometry;
    }

    std::vector<SkeletonMeshGeometry::Anchor> readAnchors(const AttachmentEntry& entry, size_t vertexCount) const {
        const std::vector<SkeletonJsonField> numbers = entry.field["vertices"].elements();
        // A plain list has exactly two numbers for each vertex, so 8 numbers for 4 vertices are
        // plain positions on the slot's bone, with weight 1. A list of any other size is read as
        // weighted.
        const bool weighted = numbers.size() != vertexCount * 2;
        auto unread = numbers.begin();
        const auto next = [&] {
            DamagedSkeletonFile::unless(unread != numbers.end());
            return *unread++;
        };

        std::vector<SkeletonMeshGeometry::Anchor> anchors;
        for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
            // A weighted vertex starts with its number of bones, followed by bone, x, y and weight
            // for each: 2, 0, 5, 6, 0.75, 3, 1, 2, 0.25 makes two anchors, on bones 0 and 3.
            for (int remaining = weighted ? next().integer() : 1; remaining > 0; --remaining) {
                const int bone = weighted ? next().index(data.bones.size()) : data.slots[entry.slot].bone;
                // Braces evaluate their contents from left to right, which these reads depend on;
                // as ordinary function arguments, x and y could be swapped.
                const EngineVec2 position{next().number(), next().number()};
                anchors.push_back(
                    {static_cast<uint16_t>(vertex), bone, position * scale, weighted ? next().number() : 1});
            }
        }
        // Numbers left over mean that the list does not match the vertex count, just as running
        // out of them does in `next`.
        DamagedSkeletonFile::unless(unread == numbers.end());
        return anchors;
    }

    const SkeletonData& data;
    const SkeletonAtlas* atlas;
    float scale;
    std::vector<std::shared_ptr<const SkeletonSkin>> skins;
    std::vector<AttachmentEntry> linkedMeshes;
};

}  // namespace

std::vector<std::shared_ptr<const SkeletonSkin>> readSkeletonSkins(const SkeletonJsonField& skins,
                                                                   const SkeletonData& data, const SkeletonAtlas* atlas,
                                                                   float scale) {
    return SkinReader(data, atlas, scale).read(skins);
}
