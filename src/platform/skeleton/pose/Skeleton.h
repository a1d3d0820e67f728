#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/skeleton/pose/SkeletonSlot.h"

/// One figure's own state over shared `SkeletonData`: its pose, its skin, its slots' colours and their draw order.
/// Nothing here returns to the setup pose by itself. GL thread only.
class Skeleton {
public:
    /// Starts in the setup pose. Without data the skeleton has no bones and no slots.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;

    const SkeletonData& getData() const { return *data; }

    std::span<SkeletonBone> getBones() { return bones; }
    std::span<const SkeletonBone> getBones() const { return bones; }
    std::span<SkeletonSlot> getSlots() { return slots; }
    std::span<const SkeletonSlot> getSlots() const { return slots; }
    /// Slot indices, back to front.
    std::span<int> getDrawOrder() { return drawOrder; }
    std::span<const int> getDrawOrder() const { return drawOrder; }

    /// An unknown name or index gives null.
    SkeletonBone* findBone(std::string_view name);
    SkeletonSlot* findSlot(std::string_view name);
    SkeletonSlot* getSlot(int index);

    /// Applied above the root bones; a negative value mirrors the figure.
    EngineVec2 getScale() const { return scale; }
    void setScale(EngineVec2 newScale) { scale = newScale; }

    /// Each slot moves to the new skin's attachment of the name that it shows, where the new skin has one.
    void setSkin(std::shared_ptr<const SkeletonSkin> newSkin);
    /// Tries the current skin, then the default one.
    SkeletonAttachmentPtr getAttachment(int slotIndex, std::string_view name) const;
    /// Makes the slot show what `getAttachment` finds, which may be nothing.
    void showAttachment(SkeletonSlot& slot, std::string_view name) const;

    void setToSetupPose();
    void setBonesToSetupPose();
    /// Colours, attachments and deformations; not the draw order.
    void setSlotsToSetupPose();
    void resetDrawOrder();

    void updateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<const SkeletonSkin> defaultSkin;
    std::shared_ptr<const SkeletonSkin> skin;
    std::vector<SkeletonBone> bones;  // never resized: the slots point into it
    std::vector<SkeletonSlot> slots;
    std::vector<int> drawOrder;
    EngineVec2 scale{1, 1};
};
