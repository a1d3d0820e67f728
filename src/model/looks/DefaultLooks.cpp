/*
 * Builds the starting look of a figure from fixed item ids. The clothes come from
 * getDefaultClothes, and the body and facial features from a table with one id for each gender.
 */
#include "model/looks/DefaultLooks.h"

#include "model/looks/LookSlots.h"

namespace {

struct DefaultItem {
    const char* slot;
    int female;
    int male;
};

constexpr DefaultItem kDefaultFeatures[] = {
    {LookSlot::kBody, kDefaultFemaleBodyId, kDefaultMaleBodyId},
    {LookSlot::kHair, 27358, 28115},
    {LookSlot::kEyelids, 29000, 30000},
    {LookSlot::kNose, 29200, 30200},
    {LookSlot::kEyebrows, 29400, 30400},
    {LookSlot::kHeadLips, 500000, 510000},
    {LookSlot::kBaseFacial, 29999, 30999},
};
constexpr int kDefaultFemaleClothesId = 1600500;
constexpr int kDefaultMaleClothesId = 3100450;

}  // namespace

PlayerLook* getDefaultPlayerLook(CharacterGender gender) {
    PlayerLook* look = PlayerLook::create();
    // This replaces the whole map, so it must come before the features are set, or it would wipe
    // them.
    look->itemIds = getDefaultClothes(gender);
    for (const DefaultItem& item : kDefaultFeatures) {
        // Any gender other than Female takes the male ids, as in getDefaultClothes.
        look->setItemId(gender == CharacterGender::Female ? item.female : item.male, item.slot);
    }
    return look;
}

PlayerLook::ItemIds getDefaultClothes(CharacterGender gender) {
    if (gender == CharacterGender::Female) return {{LookSlot::kUnderwear, kDefaultFemaleClothesId}};
    return {{LookSlot::kBottom, kDefaultMaleClothesId}};
}
