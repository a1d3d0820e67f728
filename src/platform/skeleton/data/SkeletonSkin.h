#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/data/SkeletonAttachment.h"

/// A set of attachments, each kept under a slot index and a name: what animations and the setup pose ask for by name.
/// Skins come from the skeleton file or are made at run time to dress one skeleton. GL thread only.
class SkeletonSkin {
public:
    explicit SkeletonSkin(std::string name) : name(std::move(name)) {}

    const std::string& getName() const { return name; }

    /// Replaces whatever was kept under that slot and name. A negative index is ignored.
    void setAttachment(int slotIndex, std::string_view attachmentName, SkeletonAttachmentPtr attachment);
    void removeAttachment(int slotIndex, std::string_view attachmentName);
    SkeletonAttachmentPtr getAttachment(int slotIndex, std::string_view attachmentName) const;

private:
    struct Entry {
        std::string name;
        SkeletonAttachmentPtr attachment;
    };

    bool hasSlot(int slotIndex) const { return slotIndex >= 0 && slotIndex < std::ssize(entriesBySlot); }

    std::string name;
    std::vector<std::vector<Entry>> entriesBySlot;
};
