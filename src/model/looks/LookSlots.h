#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/looks/LookTypes.h"

/// The slots that a look's items fill, spelled as the skeletons spell them, and the lists that decide how an item is
/// stored and drawn. Constant, so any thread.

namespace LookSlot {

inline constexpr const char* kBody = "body";
inline constexpr const char* kBodyVitiligo = "body-vitiligo";
inline constexpr const char* kBodyFreckles = "body-freckles";
inline constexpr const char* kHeadFreckles = "head-freckles";
inline constexpr const char* kHead = "head";
inline constexpr const char* kHair = "hair";

inline constexpr const char* kBaseFacial = "baseFacial";
inline constexpr const char* kHeadLips = "headLips";
inline constexpr const char* kEyelids = "eyelids";
inline constexpr const char* kEyebrows = "eyebrows";
inline constexpr const char* kNose = "nose";
inline constexpr const char* kEyeShadow = "eyeShadow";
inline constexpr const char* kBeautyMarks = "beauty-marks";

inline constexpr const char* kTattooNeck = "tattoo-neck";
inline constexpr const char* kTattooLeftArm = "tattoo-left-arm";
inline constexpr const char* kTattooRightArm = "tattoo-right-arm";
inline constexpr const char* kTattooLeftLeg = "tattoo-left-leg";
inline constexpr const char* kTattooRightLeg = "tattoo-right-leg";
inline constexpr const char* kTattooChest = "tattoo-chest";

inline constexpr const char* kDress = "dress";
inline constexpr const char* kFullBody = "fullbody";
inline constexpr const char* kTop = "top";
inline constexpr const char* kSkirt = "skirt";
inline constexpr const char* kBottom = "bottom";
inline constexpr const char* kCoat = "coat";
inline constexpr const char* kUnderwear = "underwear";
inline constexpr const char* kWatch = "watch";
inline constexpr const char* kShirt = "shirt";

inline constexpr const char* kEarringLeft = "earing-l";
inline constexpr const char* kEarringRight = "earing-r";
inline constexpr const char* kGlasses = "glasses";
inline constexpr const char* kNecklace = "necklace";
inline constexpr const char* kBracelet = "bracelet";
inline constexpr const char* kMaskFront = "mask-front";
inline constexpr const char* kMaskHead = "mask-head";
inline constexpr const char* kPiercing = "head-piercing";
inline constexpr const char* kOpticalGlasses = "opticalGlasses";
inline constexpr const char* kEyePatches = "eye-patches";
inline constexpr const char* kHearingAids = "hearing-aids";

}  // namespace LookSlot

/// The slots of each category. Lip colour has no row.
extern const std::map<ChangeLookType, std::vector<std::string>> lookTypeSlots;
/// A category's row; empty when it has none.
const std::vector<std::string>& slotsOfLookType(ChangeLookType type);

/// What a character keeps on when their accessories come off.
extern const std::vector<std::string> persistentAccessorySlots;
extern const std::vector<std::string> clothesSlots;
extern const std::vector<std::string> accessorySlots;
/// Drawn from an atlas, as clothes are, and not from a single image.
extern const std::vector<std::string> atlasSlots;
/// Their items come in one version for each body type, with consecutive ids.
extern const std::vector<std::string> bodyDependentSlots;

bool isSlotAmong(std::string_view slot, const std::vector<std::string>& slots);
