#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "model/records/CharacterTypes.h"

/// The vocabulary of looks. Saves and design data share these numbers; `ChangeLookHelper` has their names.

/// The categories of look items.
enum class ChangeLookType {
    Body = 0,
    Vitiligo,
    Freckles,
    Face,
    Hairstyle,
    TattooNeck,
    TattooLeftArm,
    TattooRightArm,
    TattooLeftLeg,
    TattooRightLeg,
    TattooChest = 10,
    Outfit,
    OutfitWithAccessories,
    Earrings,
    Sunglasses,
    Necklace,
    Bracelet,
    Piercing,
    FaceShape,
    EyelidShape,
    EyebrowShape = 20,
    NoseShape,
    MouthShape,
    BeautyMarks,
    LipColor,
    EyeShadow,
    OpticalGlasses,
    EyePatches,
    HearingAids,
    BaseFacial,
    None = 30,
};

/// The rows of colours.
enum class ChangeColorType { Skin = 0, Hair, Eye, Lip, Eyeshadow, Eyebrow, None = 6 };

/// Which of the three builds a figure has: 0, 1 or 2. It is added to the id of an item that is cut to fit.
using BodyType = int;
inline constexpr BodyType kBodyTypeCount = 3;
/// Where a body type is asked for: that of the look itself.
inline constexpr BodyType kOwnBodyType = -1;

/// The items on offer in each category.
using LookOptions = std::map<ChangeLookType, std::vector<int>>;
using LookOptionsByGender = std::unordered_map<CharacterGender, LookOptions>;
