/*
 * Answers questions about look categories and colour rows from two constant tables, indexed by the
 * numeric value of their enums. Text keys from design data are searched for in the category table,
 * and the row's position becomes the enum value; the other lookups go from the enum back to a row
 * and read one column. Records are then fetched by the kind in that row, and zoom settings by its
 * name. The functions keep no state of their own, so results depend on the tables, the loaded
 * design data and the parameters.
 */
#include "model/looks/ChangeLookHelper.h"

#include <algorithm>

#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/data/ValueLists.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/CharacterProfile.h"

namespace {

using namespace ProfileKind;

// These are also the names of the Body and Face categories, so a fallback reads the very settings
// which those two use as their own.
constexpr const char* kBodyZoom = "Body";
constexpr const char* kFaceZoom = "Face";

// One row for each category. The three spellings of a category serve different readers and can
// differ, as in "eyebrowShape", "face_eyebrow_color" and "EyebrowColor", so one can't stand in for
// another.
struct Category {
    // Compared exactly, including case, by stringToChangeLookType.
    std::string_view dataKey;
    const char* iconTag;
    // Also the key into the zoom settings, so renaming it makes a category lose its own zoom and
    // take the fallback.
    const char* name;
    // Several categories can share a kind: vitiligo and freckles are both skin features, so the
    // kind alone doesn't identify the category.
    std::string_view itemKind;
    const char* fallbackZoom;
    /// What follows "CHOOSE " in the closet; outfits have no such line.
    std::string_view prompt;
    const char* shortLabel;
};

/// In the order of `ChangeLookType`.
// clang-format off
constexpr Category kCategories[] = {
    {"bodies", "bodies", "Body", kBodies, kBodyZoom, "BODY TYPE!", "Body type"},
    {"vitiligo", "vitiligo", "Vitiligo", kSkinFeatures, kBodyZoom, "VITILIGO!", "Vitiligo"},
    {"freckles", "freckles", "Freckles", kSkinFeatures, kFaceZoom, "FRECKLES!", "Freckles"},
    {"faces", "faces", "Face", kFaces, kFaceZoom, "FACE!", "Face"},
    {"hairstyles", "hairstyles", "Hairstyle", kHairstyles, kFaceZoom, "HAIRSTYLE!", "Hairstyle"},
    {"tattoosNeck", "tattoosNeck", "TattooNeck", kTattoos, kFaceZoom, "NECK TATTOO!", "Neck tattoo"},
    {"tattoosLeftArm", "tattoosLeftArm", "TattooLeftArm", kTattoos, kBodyZoom, "ARM TATTOO!", "Arm tattoo"},
    {"tattoosRightArm", "tattoosRightArm", "TattooRightArm", kTattoos, kBodyZoom, "ARM TATTOO!", "Arm tattoo"},
    {"tattoosLeftLeg", "tattoosLeftLeg", "TattooLeftLeg", kTattoos, kBodyZoom, "LEG TATTOO!", "Leg tattoo"},
    {"tattoosRightLeg", "tattoosRightLeg", "TattooRightLeg", kTattoos, kBodyZoom, "LEG TATTOO!", "Leg tattoo"},
    {"tattoosChest", "tattoosChest", "TattooChest", kTattoos, kBodyZoom, "TORSO TATTOO!", "Torso tattoo"},
    {"outfits", "outfits", "Outfit", kOutfits, kBodyZoom, "", "Outfit"},
    {"outfitsAccessories", "outfitsAccessories", "OutfitWithAccessories", kOutfits, kBodyZoom, "", "Outfit"},
    {"earrings", "earrings", "Earrings", kAccessories, kFaceZoom, "EARRINGS!", "Earrings"},
    {"sunglasses", "sunglasses", "Sunglasses", kAccessories, kFaceZoom, "SUNGLASSES!", "Sunglasses"},
    {"necklaces", "necklaces", "Necklaces", kAccessories, kFaceZoom, "NECKLACE!", "Necklace"},
    {"bracelets", "bracelets", "Bracelet", kAccessories, kBodyZoom, "BRACELET!", "Bracelet"},
    {"piercings", "piercings", "Piercing", kAccessories, kFaceZoom, "PIERCINGS!", "Piercings"},
    {"faceShape", "face_shape", "FaceShape", kFacials, kFaceZoom, "FACE SHAPE!", "Face shape"},
    {"eyelidShape", "face_eye", "EyelidShape", kFacials, kFaceZoom, "EYE SHAPE!", "Eye shape"},
    {"eyebrowShape", "face_eyebrow_color", "EyebrowColor", kFacials, kFaceZoom, "EYEBROW COLOR!", "Eyebrow color"},
    {"noseShape", "face_nose", "NoseShape", kFacials, kFaceZoom, "NOSE SHAPE!", "Nose shape"},
    {"mouthShape", "face_mouth", "MouthShape", kFacials, kFaceZoom, "MOUTH SHAPE!", "Mouth shape"},
    {"beautyMarks", "face_mark", "BeautyMarks", kTattoos, kFaceZoom, "BEAUTY MARKS!", "Beauty marks"},
    {"lipColor", "face_lipcolor", "LipColor", "", kFaceZoom, "LIP COLOR!", "Lip color"},
    {"eyeShadow", "face_eyeshadow", "EyeShadow", kFacials, kFaceZoom, "EYESHADOW!", "Eye shadow"},
    {"opticalGlasses", "opticalglasses", "OpticalGlasses", kAccessories, kFaceZoom,
     "OPTICAL GLASSES!", "Optical glasses"},
    {"eyePatches", "eye_patchs", "EyePatches", kAccessories, kFaceZoom, "EYE PATCHES!", "Eye patches"},
    {"hearingAids", "hearing_aids", "HearingAids", kAccessories, kFaceZoom, "HEARING AIDS!", "Hearing aids"},
    {"baseFacial", "base_facial", "BaseFacial", kFacials, kFaceZoom, "BASE FACIAL!", "Base facial"},
};
// clang-format on
static_assert(std::size(kCategories) == static_cast<std::size_t>(ChangeLookType::None));

// The name of a colour row, and the kind under which its colour records are found.
struct ColorRow {
    const char* name;
    std::string_view kind;
};

/// In the order of `ChangeColorType`.
constexpr ColorRow kColorRows[] = {
    {"ShadeOfBody", kSkinColors}, {"ShadeOfHair", kHairColors},           {"ShadeOfEye", kEyeColors},
    {"ShadeOfLip", kLipColors},   {"ShadeOfEyeShadow", kEyeshadowColors}, {"ShadeOfEyebrow", kEyebrowColors},
};

/// Null for a value outside the table.
template <class Row, std::size_t Count, class Type>
const Row* rowOf(const Row (&table)[Count], Type type) {
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends. None is 30 for looks and 6 for colours, just past the last row of its table, and so
    // gives null.
    const auto index = static_cast<std::size_t>(type);
    return index < Count ? &table[index] : nullptr;
}

// Walks gender, then category key, then item ids, and stores the lists that the predicate accepts.
// Both public fill functions run through here and differ only in that predicate.
void fillLooks(LookOptionsByGender& looksByGender, const EngineValueMap& looks, const auto& isWanted) {
    for (const auto& [genderText, lists] : looks) {
        const CharacterGender gender = CharacterProfile::getCharacterGenderFromText(genderText);
        for (const auto& [key, items] : lists.asValueMap()) {
            const ChangeLookType type = ChangeLookHelper::stringToChangeLookType(key);
            // The gender's entry is created only once a list is wanted, so a rejected gender
            // leaves no empty map behind. emplace keeps a list that is already stored, so when
            // several sources are merged the first one filled in wins.
            if (isWanted(gender, type)) looksByGender[gender].emplace(type, toInts(items.asValueVector()));
        }
    }
}

}  // namespace

ChangeLookType ChangeLookHelper::stringToChangeLookType(std::string_view key) {
    const Category* category = std::ranges::find(kCategories, key, &Category::dataKey);
    if (category == std::end(kCategories)) return ChangeLookType::Outfit;
    // The position in the table is the enum value: "faces" is at index 3, which is Face. A new
    // category must therefore take the same place in the table and in the enum; the assertion on
    // the table checks only the number of rows.
    return static_cast<ChangeLookType>(category - kCategories);
}

std::string ChangeLookHelper::changeLookTypeToString(ChangeLookType type) {
    const Category* category = rowOf(kCategories, type);
    return category ? category->iconTag : "";
}

std::string ChangeLookHelper::getNameForChangeLookType(ChangeLookType type) {
    const Category* category = rowOf(kCategories, type);
    // A type without a row is named as an outfit here, while its icon tag and short label are
    // empty.
    return category ? category->name : "Outfit";
}

std::string ChangeLookHelper::getNameForChangeColorType(ChangeColorType type) {
    const ColorRow* row = rowOf(kColorRows, type);
    return row ? row->name : "None";
}

std::string ChangeLookHelper::getInfoLabelForLookType(ChangeLookType type) {
    std::string label = "CHOOSE ";
    const Category* category = rowOf(kCategories, type);
    if (!category) return label;
    // Freckles give "CHOOSE FRECKLES!". A row with an empty prompt drops the whole label, whereas
    // a type without a row has already returned the bare "CHOOSE ".
    return category->prompt.empty() ? std::string() : label.append(category->prompt);
}

std::string ChangeLookHelper::getShortInfoLabelForLookType(ChangeLookType type) {
    const Category* category = rowOf(kCategories, type);
    return category ? category->shortLabel : "";
}

// EyebrowShape belongs here because its row deals in eyebrow colours, despite the enum's name.
// fillMakeupLooksMap uses this test to pick its lists.
bool ChangeLookHelper::isMakeupLookType(ChangeLookType type) {
    return type == ChangeLookType::EyebrowShape || type == ChangeLookType::LipColor ||
           type == ChangeLookType::EyeShadow;
}

std::string_view ChangeLookHelper::getProfileKindForColorType(ChangeColorType type) {
    const ColorRow* row = rowOf(kColorRows, type);
    return row ? row->kind : std::string_view();
}

CharacterLookProfile* ChangeLookHelper::getLookForProfileType(ChangeLookType type, int itemId) {
    const Category* category = rowOf(kCategories, type);
    // The id is looked up within the category's kind only, so the caller must pass the category
    // that the item belongs to.
    return category ? GameProfile::find<CharacterLookProfile>(itemId, category->itemKind) : nullptr;
}

CharacterColorProfile* ChangeLookHelper::getColorProfileForColorType(ChangeColorType type, int colorId) {
    return GameProfile::find<CharacterColorProfile>(colorId, getProfileKindForColorType(type));
}

CharacterColorProfile* ChangeLookHelper::getColorProfileForLookTypeThumbPickCase(ChangeLookType type, int colorId) {
    // Lip colour options are ids of colour records, so they go through the Lip row of colours and
    // not through getLookForProfileType.
    return type == ChangeLookType::LipColor ? getColorProfileForColorType(ChangeColorType::Lip, colorId) : nullptr;
}

ChangeLookHelper::ZoomLevels ChangeLookHelper::getModelZoomLevelsAndModelFocusSlots(ChangeLookType type) {
    ZoomLevels levels;
    if (const Category* category = rowOf(kCategories, type)) {
        const EngineValueVector& own = valueVectorForKey(getZoomParameters(), category->name);
        // An empty list counts the same as no settings. Freckles, for example, use the list under
        // "Freckles" if it has entries, and otherwise the one under "Face". The two lists are
        // never mixed.
        updateZoomValues(levels, own.empty() ? valueVectorForKey(getZoomParameters(), category->fallbackZoom) : own);
    }
    // Both vectors stay empty for a type without a row, or when neither list has entries, so
    // callers must not assume a first level.
    return levels;
}

const EngineValueMap& ChangeLookHelper::getZoomParameters() {
    return valueMapForKey(Parameters::getSection("avatarOptions"), "zoomLevels");
}

void ChangeLookHelper::updateZoomValues(ZoomLevels& levels, const EngineValueVector& entries) {
    // These names refer to the two vectors inside levels, so the pushes below change the caller's
    // pair.
    auto& [factors, focusSlots] = levels;
    // Each entry adds one item to both vectors, which keeps factor i and slot i together. Nothing
    // is cleared first, so a second call appends to the levels already there.
    for (const EngineValue& entry : entries) {
        factors.push_back(floatForKey(entry.asValueMap(), "zoom"));
        focusSlots.push_back(stringForKey(entry.asValueMap(), "slotFocus"));
    }
}

void ChangeLookHelper::fillLooksMap(LookOptionsByGender& looksByGender, const EngineValueMap& looks) {
    fillLooks(looksByGender, looks, [](CharacterGender, ChangeLookType) { return true; });
}

void ChangeLookHelper::fillMakeupLooksMap(LookOptionsByGender& looksByGender, const EngineValueMap& looks,
                                          CharacterGender gender) {
    fillLooks(looksByGender, looks, [gender](CharacterGender listed, ChangeLookType type) {
        // Both conditions must hold: lists of another gender are skipped even when they are
        // make-up.
        return listed == gender && isMakeupLookType(type);
    });
}
