#pragma once

#include <string>
#include <string_view>

#include "model/records/AppearanceProfiles.h"
#include "ui/shaders/ShaderEffects.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

/// Colours a skeleton's grey art by a colour record (docs/recolouring.md). GL thread only.

/// The colour map that every record has.
inline constexpr const char* kGradientMapSuffix = "_gradient.png";

inline std::string colorMapFile(const CharacterColorProfile& shade, const char* suffix) {
    return std::to_string(shade.profileId) + suffix;
}

inline void recolorSlot(VeskSkeletonAnimation& skeleton, std::string_view slot, const std::string& colorMap,
                        const CharacterColorProfile& shade) {
    skeleton.setCustomGLStateForSlot(slot, getColorSwapAndShiftGLPState(colorMap, shade.hsv));
}
