/*
 * Holds the constant tables that tie look categories to slots and group the slots by how their
 * items are treated. The groups overlap on purpose of use, so a slot can stand in several lists,
 * and a new slot has to be considered for each of them. Lookups go through the two functions at
 * the end, which accept categories and slots that are not listed.
 */
#include "model/looks/LookSlots.h"

#include <algorithm>

using namespace LookSlot;

// Keyed by category, so the order of rows doesn't matter here. A slot doesn't identify one
// category: FaceShape and MouthShape both fill the headLips slot, and the outfit rows share their
// clothes. These containers are built during static initialization, so static initializers in
// other source files must not rely on them.
const std::map<ChangeLookType, std::vector<std::string>> lookTypeSlots{
    {ChangeLookType::Body, {kBody}},
    {ChangeLookType::Vitiligo, {kBodyVitiligo}},
    {ChangeLookType::Freckles, {kBodyFreckles, kHeadFreckles}},
    {ChangeLookType::Face, {kHead}},
    {ChangeLookType::Hairstyle, {kHair}},
    {ChangeLookType::TattooNeck, {kTattooNeck}},
    {ChangeLookType::TattooLeftArm, {kTattooLeftArm}},
    {ChangeLookType::TattooRightArm, {kTattooRightArm}},
    {ChangeLookType::TattooLeftLeg, {kTattooLeftLeg}},
    {ChangeLookType::TattooRightLeg, {kTattooRightLeg}},
    {ChangeLookType::TattooChest, {kTattooChest}},
    {ChangeLookType::Outfit, {kDress, kFullBody, kTop, kSkirt, kBottom, kCoat, kUnderwear}},
    {ChangeLookType::OutfitWithAccessories,
     {kDress, kFullBody, kTop, kSkirt, kBottom, kCoat, kUnderwear, kEarringRight, kEarringLeft, kGlasses, kNecklace,
      kBracelet}},
    {ChangeLookType::Earrings, {kEarringRight, kEarringLeft}},
    {ChangeLookType::Sunglasses, {kGlasses}},
    {ChangeLookType::Necklace, {kNecklace}},
    {ChangeLookType::Bracelet, {kBracelet}},
    {ChangeLookType::Piercing, {kPiercing}},
    {ChangeLookType::FaceShape, {kHeadLips}},
    {ChangeLookType::EyelidShape, {kEyelids}},
    {ChangeLookType::EyebrowShape, {kEyebrows}},
    {ChangeLookType::NoseShape, {kNose}},
    {ChangeLookType::MouthShape, {kHeadLips}},
    {ChangeLookType::BeautyMarks, {kBeautyMarks}},
    {ChangeLookType::EyeShadow, {kEyeShadow}},
    {ChangeLookType::OpticalGlasses, {kOpticalGlasses}},
    {ChangeLookType::EyePatches, {kEyePatches}},
    {ChangeLookType::HearingAids, {kHearingAids}},
    {ChangeLookType::BaseFacial, {kBaseFacial}},
};

// The piercing slot is in this list but not in accessorySlots; the other three are in both.
const std::vector<std::string> persistentAccessorySlots{kPiercing, kOpticalGlasses, kEyePatches, kHearingAids};
// Wider than the Outfit row above: the watch and shirt slots belong to no category.
const std::vector<std::string> clothesSlots{kDress, kFullBody,  kTop,   kSkirt, kBottom,
                                            kCoat,  kUnderwear, kWatch, kShirt};
const std::vector<std::string> accessorySlots{kGlasses,   kNecklace, kBracelet,       kEarringLeft, kEarringRight,
                                              kMaskFront, kMaskHead, kOpticalGlasses, kEyePatches,  kHearingAids};
const std::vector<std::string> atlasSlots{kHead, kHair,      kBaseFacial, kEyebrows,       kEyelids,   kHeadLips,
                                          kNose, kEyeShadow, kGlasses,    kOpticalGlasses, kEyePatches};
// Neck and chest tattoos are left out, unlike those on arms and legs. For a slot listed here, an
// item with id 1600500 has its versions at 1600500, 1600501 and 1600502.
const std::vector<std::string> bodyDependentSlots{
    kTop,          kBottom,       kDress,         kSkirt,          kUnderwear,     kCoat,          kFullBody,
    kBodyVitiligo, kBodyFreckles, kTattooLeftArm, kTattooRightArm, kTattooLeftLeg, kTattooRightLeg};

const std::vector<std::string>& slotsOfLookType(ChangeLookType type) {
    // Static, so that the reference returned for a category without a row stays valid after the
    // call.
    static const std::vector<std::string> none;
    const auto row = lookTypeSlots.find(type);
    return row != lookTypeSlots.end() ? row->second : none;
}

bool isSlotAmong(std::string_view slot, const std::vector<std::string>& slots) {
    // Compares the text, not the pointers, and exactly; an empty list gives false.
    return std::ranges::find(slots, slot) != slots.end();
}
