#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/animation/SkeletonAnimation.h"
#include "platform/skeleton/data/SkeletonPlacement.h"
#include "platform/skeleton/data/SkeletonSkin.h"

struct SkeletonBoneData {
    std::string name;
    int parent = -1;  ///< index of an earlier bone, or -1 for a root
    SkeletonPlacement setup;
};

struct SkeletonSlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    EngineColor4F color = EngineColor4F::WHITE;
    std::string attachmentName;  ///< shown in the setup pose; empty for none
};

/// Everything that a skeleton file says. It is read once, never changed, and shared by every skeleton made from it.
struct SkeletonData {
    static constexpr std::string_view kDefaultSkinName = "default";

    EngineRect bounds;
    std::vector<SkeletonBoneData> bones;
    std::vector<SkeletonSlotData> slots;
    std::vector<std::shared_ptr<const SkeletonSkin>> skins;
    std::vector<SkeletonEvent> events;
    std::vector<SkeletonAnimation> animations;

    /// An unknown name gives -1 or null.
    int findBoneIndex(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    std::shared_ptr<const SkeletonSkin> findSkin(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;
};
