/*
 * Keeps attachments in one short list per slot, searched by name. The outer list grows only when
 * an attachment is set, so a slot index beyond it simply has none.
 */
#include "platform/skeleton/data/SkeletonSkin.h"

#include <algorithm>

void SkeletonSkin::setAttachment(int slotIndex, std::string_view attachmentName, SkeletonAttachmentPtr attachment) {
    if (slotIndex < 0) return;

    // Removing first keeps names unique within a slot, so getAttachment never has to choose
    // between two entries.
    removeAttachment(slotIndex, attachmentName);
    if (!hasSlot(slotIndex)) entriesBySlot.resize(slotIndex + 1);
    entriesBySlot[slotIndex].push_back({std::string(attachmentName), std::move(attachment)});
}

void SkeletonSkin::removeAttachment(int slotIndex, std::string_view attachmentName) {
    if (!hasSlot(slotIndex)) return;
    std::erase_if(entriesBySlot[slotIndex], [&](const Entry& entry) { return entry.name == attachmentName; });
}

SkeletonAttachmentPtr SkeletonSkin::getAttachment(int slotIndex, std::string_view attachmentName) const {
    if (!hasSlot(slotIndex)) return nullptr;

    const std::vector<Entry>& entries = entriesBySlot[slotIndex];
    const auto found = std::ranges::find(entries, attachmentName, &Entry::name);
    return found == entries.end() ? nullptr : found->attachment;
}
