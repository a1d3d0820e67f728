#pragma once

#include "platform/skeleton/data/SkeletonData.h"
#include "platform/skeleton/json/SkeletonJsonField.h"

/// The readers of the larger sections of a skeleton file, for `SkeletonJson` alone. Each looks names up in the
/// sections that were read before it, and throws `DamagedSkeletonFile`.

SkeletonPlacement readSkeletonPlacement(const SkeletonJsonField& owner, float scale);

/// Needs the bones and the slots.
std::vector<std::shared_ptr<const SkeletonSkin>> readSkeletonSkins(const SkeletonJsonField& skins,
                                                                   const SkeletonData& data, const SkeletonAtlas* atlas,
                                                                   float scale);

/// `defaults` with the values that the field gives.
SkeletonEvent readSkeletonEvent(const SkeletonJsonField& values, SkeletonEvent defaults);

/// Needs all the other sections.
SkeletonAnimation readSkeletonAnimation(const SkeletonJsonField& animation, const SkeletonData& data, float scale);
