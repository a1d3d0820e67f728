/*
 * Dresses a skeleton in pictures from image files. A path leads to an atlas region, and the region
 * is combined with the attachment it replaces into a new one of the same shape, filed in a skin by
 * slot index and attachment name. `additionalSkin` holds these replacements between calls;
 * `loadImagesToSkin` swaps it for a fresh skin, which drops what was put there before.
 */
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

constexpr const char* kAdditionalSkinName = "additionalSkin";

// The model's type picks the kind of copy; one that is neither region nor mesh gives null.
SkeletonAttachmentPtr withPicture(const SkeletonAttachment* model, const SkeletonAtlasRegion& region) {
    if (const auto* rectangle = dynamic_cast<const SkeletonRegionAttachment*>(model))
        return VeskSkeletonAnimation::createRegionAttachment(region, *rectangle);
    if (const auto* mesh = dynamic_cast<const SkeletonMeshAttachment*>(model))
        return VeskSkeletonAnimation::createMeshAttachment(region, *mesh);
    return nullptr;
}

// Compares pointers: the slot must show the very object that the skin holds, not one of the same
// name from another skin.
bool showsFrom(const SkeletonSlot& slot, const SkeletonSkin* skin) {
    return skin && slot.getAttachment() &&
           slot.getAttachment() == skin->getAttachment(slot.getIndex(), slot.getAttachmentName());
}

}  // namespace

const SkeletonAttachment* VeskSkeletonAnimation::getAttachmentRenderedInSlot(std::string_view slotName) {
    const SkeletonSlot* slot = getSlotByName(slotName);
    return slot ? slot->getAttachment().get() : nullptr;
}

void VeskSkeletonAnimation::removeAttachment(std::string_view slotName) {
    if (SkeletonSlot* slot = getSlotByName(slotName)) takeOff(*slot);
}

void VeskSkeletonAnimation::removeAllAttachments() {
    for (SkeletonSlot& slot : getSkeleton().getSlots()) takeOff(slot);
}

// The skin's entry goes too, or a later `showAttachment` by that name could bring the picture
// back. The name is read before the slot is emptied.
void VeskSkeletonAnimation::takeOff(SkeletonSlot& slot) {
    if (additionalSkin) additionalSkin->removeAttachment(slot.getIndex(), slot.getAttachmentName());
    slot.setAttachment(nullptr);
}

void VeskSkeletonAnimation::setNewAttachment(SkeletonAttachmentPtr attachment, std::string_view slotName) {
    if (SkeletonSlot* slot = getSlotByName(slotName)) slot->setAttachment(std::move(attachment));
}

// The fourth parameter is ignored. With a null skin no copy is made, and the slot shows what the
// skeleton already has under the name.
void VeskSkeletonAnimation::setNewAttachment(const SkeletonAtlasRegion* region, std::string_view slotName,
                                             std::string_view attachmentName, std::string_view, SkeletonSkin* skin) {
    SkeletonSlot* slot = getSlotByName(slotName);
    if (!slot || !region) return;

    const SkeletonAttachmentPtr model = getSkeleton().getAttachment(slot->getIndex(), attachmentName);
    if (!model) return;

    if (skin) skin->setAttachment(slot->getIndex(), attachmentName, withPicture(model.get(), *region));
    getSkeleton().showAttachment(*slot, attachmentName);
}

void VeskSkeletonAnimation::setNewAttachmentByBone(const SkeletonAtlasRegion* region, std::string_view slotName,
                                                   std::string_view otherName, SkeletonSkin* skin) {
    setNewAttachment(region, slotName, slotName, otherName, skin);
}

void VeskSkeletonAnimation::setNewAttachmentByName(const SkeletonAtlasRegion* region, std::string_view attachmentName,
                                                   std::string_view slotName, SkeletonSkin* skin) {
    // Worn before it is filled, so that `showAttachment` can already find the picture in it. A
    // caller's own skin is not put on here.
    if (!skin && !additionalSkin) wearAdditionalSkin(std::make_shared<SkeletonSkin>(kAdditionalSkinName));
    setNewAttachment(region, slotName, attachmentName, slotName, skin ? skin : additionalSkin.get());
}

std::shared_ptr<SkeletonRegionAttachment> VeskSkeletonAnimation::createRegionAttachment(
    const SkeletonAtlasRegion& region, const SkeletonRegionAttachment& model) {
    // Other members of the placement keep their defaults, so the model's scale is not carried
    // over.
    const SkeletonPlacement unscaled{.position = model.getPlacement().position,
                                     .rotation = model.getPlacement().rotation};
    return std::make_shared<SkeletonRegionAttachment>(region.name, region, unscaled, model.getSize());
}

std::shared_ptr<SkeletonMeshAttachment> VeskSkeletonAnimation::createMeshAttachment(
    const SkeletonAtlasRegion& region, const SkeletonMeshAttachment& model) {
    return std::make_shared<SkeletonMeshAttachment>(region.name, model.getPath(), region, model.getGeometry(),
                                                    model.getDeformAttachment(), model.getSize(), model.getColor());
}

bool VeskSkeletonAnimation::loadImage(const std::string& imagePath, std::string_view slotName,
                                      std::string_view attachmentName, SkeletonSkin* skin) {
    const SkeletonAtlas* imageAtlas = AtlasCache::getAtlasFromImage(imagePath);
    const SkeletonAtlasRegion* region = imageAtlas ? imageAtlas->findRegion(imagePath) : nullptr;
    // Nothing has changed when this returns false. True does not tell whether slot and model were
    // found.
    if (!region) return false;

    setNewAttachmentByName(region, attachmentName, slotName, skin);
    return true;
}

bool VeskSkeletonAnimation::loadImageToSkin(const std::string& imagePath, const std::string& slotName,
                                            const std::string& attachmentName) {
    return loadImagesToSkin({SlotDescription{slotName, attachmentName, imagePath}});
}

bool VeskSkeletonAnimation::loadImagesToSkin(const std::vector<SlotDescription>& descriptions) {
    auto skin = std::make_shared<SkeletonSkin>(kAdditionalSkinName);
    bool loadedAll = true;
    // `&=` does not short-circuit: if the second of three images is missing, the other two are
    // still loaded, and the result is false. An empty list puts on an empty skin and returns true.
    for (const auto& [slotName, attachmentName, imagePath] : descriptions)
        loadedAll &= loadImage(imagePath, slotName, attachmentName, skin.get());
    wearAdditionalSkin(std::move(skin));
    return loadedAll;
}

/// A slot that shows something of the old skin, for which the new one has nothing, goes back to the default skin.
void VeskSkeletonAnimation::wearAdditionalSkin(std::shared_ptr<SkeletonSkin> skin) {
    // The local pointer keeps the old skin alive until the loop has compared the slots with it;
    // when it is null, no slot is touched.
    const std::shared_ptr<SkeletonSkin> oldSkin = std::exchange(additionalSkin, std::move(skin));
    getSkeleton().setSkin(additionalSkin);
    for (SkeletonSlot& slot : getSkeleton().getSlots()) {
        if (showsFrom(slot, oldSkin.get())) getSkeleton().showAttachment(slot, slot.getAttachmentName());
    }
}

const SkeletonAtlasRegion* VeskSkeletonAnimation::getRenderingTargetForAttachment(
    const SkeletonAttachment* attachment) {
    return attachment && attachment->getTexture() ? &attachment->getRegion() : nullptr;
}

std::string VeskSkeletonAnimation::getRenderedTextureNameForAttachment(const SkeletonAttachment* attachment) {
    const SkeletonAtlasRegion* region = getRenderingTargetForAttachment(attachment);
    if (!region) return "";

    const std::string& path = region->texture->getPath();
    // Without a separator, `npos + 1` wraps to 0 and keeps the whole path. In `ui/hats/red.png`
    // the last slash is at 7, so `red.png` is left.
    return path.substr(path.find_last_of("/\\") + 1);
}
