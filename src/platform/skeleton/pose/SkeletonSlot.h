#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/data/SkeletonData.h"

/// One bone of a posed skeleton.
struct SkeletonBone {
    const SkeletonBoneData* data = nullptr;
    SkeletonPlacement local;
    EngineTransform world;  ///< into the skeleton's space, as of the last `Skeleton::updateWorldTransform`
};

/// One layer of a posed skeleton: the attachment that it shows on its bone, with its colour and deformation.
/// It belongs to its `Skeleton`. GL thread only.
class SkeletonSlot {
public:
    SkeletonSlot(const SkeletonSlotData& data, const SkeletonBone& bone) : data(&data), bone(&bone) {}

    const SkeletonSlotData& getData() const { return *data; }
    int getIndex() const { return data->index; }
    const SkeletonBone& getBone() const { return *bone; }

    EngineColor4F& getColor() { return color; }
    const EngineColor4F& getColor() const { return color; }

    const SkeletonAttachmentPtr& getAttachment() const { return attachment; }
    /// The name under which the attachment was looked up; empty when it was put into the slot directly.
    const std::string& getAttachmentName() const { return attachmentName; }
    /// The deformation is kept when the new attachment follows the same deform keys.
    void setAttachment(SkeletonAttachmentPtr shown, std::string_view name = {}) {
        if (!shown || !attachment || shown->getDeformAttachment() != attachment->getDeformAttachment()) deform.clear();
        attachment = std::move(shown);
        attachmentName = name;
    }

    /// One shift for each anchor of the mesh that is shown; empty when it is not deformed.
    std::vector<EngineVec2>& getDeform() { return deform; }
    const std::vector<EngineVec2>& getDeform() const { return deform; }

private:
    const SkeletonSlotData* data;
    const SkeletonBone* bone;
    EngineColor4F color = EngineColor4F::WHITE;
    SkeletonAttachmentPtr attachment;
    std::string attachmentName;
    std::vector<EngineVec2> deform;
};
