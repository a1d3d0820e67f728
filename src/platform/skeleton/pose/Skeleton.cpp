/*
 * Keeps the changeable pose of one figure over shared data: local bone placements, slot contents
 * and draw order. Changes to a bone or to the scale reach the world transforms only when these are
 * recomputed. Attachments are found by name through the current skin and then the default one.
 */
#include "platform/skeleton/pose/Skeleton.h"

#include <numeric>

// Missing data is replaced by an empty object, so `data` is never null here. The bones must be
// complete before the slots are made, since each slot keeps a reference to its bone.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> sharedData)
    : data(sharedData ? std::move(sharedData) : std::make_shared<const SkeletonData>()),
      defaultSkin(data->findSkin(SkeletonData::kDefaultSkinName)),
      drawOrder(data->slots.size()) {
    bones.reserve(data->bones.size());
    for (const SkeletonBoneData& bone : data->bones) bones.push_back({&bone, bone.setup, {}});
    slots.reserve(data->slots.size());
    for (const SkeletonSlotData& slot : data->slots) slots.emplace_back(slot, bones[slot.bone]);

    setToSetupPose();
    updateWorldTransform();
}

SkeletonBone* Skeleton::findBone(std::string_view name) {
    const int index = data->findBoneIndex(name);
    return index < 0 ? nullptr : &bones[index];
}

SkeletonSlot* Skeleton::findSlot(std::string_view name) {
    return getSlot(data->findSlotIndex(name));
}

SkeletonSlot* Skeleton::getSlot(int index) {
    return index >= 0 && index < std::ssize(slots) ? &slots[index] : nullptr;
}

void Skeleton::setSkin(std::shared_ptr<const SkeletonSkin> newSkin) {
    skin = std::move(newSkin);
    // Removing the skin leaves the slots showing what they showed.
    if (!skin) return;

    for (SkeletonSlot& slot : slots) {
        const std::string& name = slot.getAttachmentName();
        if (auto counterpart = skin->getAttachment(slot.getIndex(), name)) slot.setAttachment(counterpart, name);
    }
}

SkeletonAttachmentPtr Skeleton::getAttachment(int slotIndex, std::string_view name) const {
    if (auto worn = skin ? skin->getAttachment(slotIndex, name) : nullptr) return worn;
    return defaultSkin ? defaultSkin->getAttachment(slotIndex, name) : nullptr;
}

void Skeleton::showAttachment(SkeletonSlot& slot, std::string_view name) const {
    // The name is stored even when nothing was found, so a later skin that has it can still fill
    // the slot.
    slot.setAttachment(getAttachment(slot.getIndex(), name), name);
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
    resetDrawOrder();
}

void Skeleton::setBonesToSetupPose() {
    for (SkeletonBone& bone : bones) bone.local = bone.data->setup;
}

void Skeleton::setSlotsToSetupPose() {
    for (SkeletonSlot& slot : slots) {
        slot.getColor() = slot.getData().color;
        // Cleared explicitly, because `setAttachment` keeps the deformation when the deform
        // attachment stays the same.
        slot.getDeform().clear();
        showAttachment(slot, slot.getData().attachmentName);
    }
}

void Skeleton::resetDrawOrder() {
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
}

// One forward pass suffices only if each parent stands before its children in the list.
void Skeleton::updateWorldTransform() {
    const EngineTransform aboveRoots = EngineTransform::scaling(scale.x, scale.y);
    for (SkeletonBone& bone : bones) {
        const int parent = bone.data->parent;
        bone.world = (parent < 0 ? aboveRoots : bones[parent].world) * bone.local.toTransform();
    }
}
