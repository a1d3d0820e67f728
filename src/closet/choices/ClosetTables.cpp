/*
 * Defines the constant tables that tie categories to tabs, colours and wearing rules, and the
 * search from a category back to its tab. That search reads the tab table, so moving a category to
 * another tab also changes whether isValidItem checks it as an accessory.
 */
#include "closet/choices/ClosetTables.h"

#include <algorithm>

using enum ChangeLookType;

// List a category under one tab only: the search stops at the first match in tab order.
const std::map<ClosetTabs, std::vector<ChangeLookType>> closetTabLookTypes{
    {ClosetTabs::Body, {Body}},
    {ClosetTabs::SkinFeatures, {Vitiligo, Freckles}},
    {ClosetTabs::Face, {FaceShape, EyelidShape, NoseShape, MouthShape, BeautyMarks}},
    {ClosetTabs::Hair, {Hairstyle}},
    {ClosetTabs::MakeUp, {LipColor, EyeShadow, EyebrowShape}},
    {ClosetTabs::Tattoos, {TattooNeck, TattooLeftArm, TattooRightArm, TattooLeftLeg, TattooRightLeg, TattooChest}},
    {ClosetTabs::Outfits, {Outfit, OutfitWithAccessories}},
    {ClosetTabs::Accessories,
     {Earrings, Sunglasses, Necklace, Bracelet, Piercing, OpticalGlasses, EyePatches, HearingAids}},
};

const std::map<ClosetTabs, ChangeColorType> tabColorTypes{
    {ClosetTabs::Body, ChangeColorType::Skin},
    {ClosetTabs::Hair, ChangeColorType::Hair},
    {ClosetTabs::Outfits, ChangeColorType::None},
};

const std::map<ChangeLookType, ChangeColorType> lookTypeColorTypes{
    {EyelidShape, ChangeColorType::Eye},
    {EyeShadow, ChangeColorType::Eyeshadow},
    {EyebrowShape, ChangeColorType::Eyebrow},
};

const std::map<ChangeLookType, ChangeColorType> thumbPickColorTypes{{LipColor, ChangeColorType::Lip}};

// The default look does not force these on, and a random look may leave them out. Hairstyle and
// Outfit are absent, so both kinds of look try to put one on.
const std::set<ChangeLookType> deselectableLookTypes{
    Vitiligo,       Freckles,    TattooNeck, TattooLeftArm,  TattooRightArm, TattooLeftLeg,
    TattooRightLeg, TattooChest, Earrings,   Sunglasses,     Necklace,       Bracelet,
    Piercing,       BeautyMarks, EyeShadow,  OpticalGlasses, EyePatches,     HearingAids,
};

const std::set<ChangeLookType> collectableLookTypes{
    Hairstyle, Outfit, Earrings, Sunglasses, Necklace, Bracelet, Piercing, OpticalGlasses, EyePatches, HearingAids,
};

// All five are collectable too.
const std::set<ChangeLookType> achievementLookTypes{Hairstyle, Outfit, Earrings, Necklace, Bracelet};

const std::set<ChangeLookType> singularChoiceLookTypes{Sunglasses, OpticalGlasses, EyePatches};

// NoseShape gives Face, while None stands in no tab and gives Outfits.
ClosetTabs getTabForLookType(ChangeLookType type) {
    for (const auto& [tab, types] : closetTabLookTypes) {
        if (std::ranges::find(types, type) != types.end()) return tab;
    }
    return ClosetTabs::Outfits;
}
