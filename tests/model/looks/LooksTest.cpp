/*
 * Exercises a player's look from its JSON to file names, replaced categories, comparison and the
 * save, then the helper that maps look categories to keys, labels, zoom levels and options. A look
 * stores base ids, and for some slots the body type is added when an id is read. Files and
 * getItemId therefore show another number than the save does, and code that writes a look has to
 * use the stored one.
 */
#include <gmock/gmock.h>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/data/Parameters.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/looks/DefaultLooks.h"
#include "support/FileTest.h"
#include "support/Json.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Looks = FileTest;

PlayerLook* lookOf(const std::string& json) {
    return PlayerLook::create(jsonMap(json));
}

TEST_F(Looks, FilesAreNamedBySlotAndBodyType) {
    const PlayerLook* look = lookOf(R"({"bodyType": 1, "itemIds": {"top": 5100, "shirt": 6300, "glasses": 700,
        "necklace": 810, "tattoo-left-arm": 3300, "body": 1000, "bracelet": 0,
        "tattoo-right-leg": 0}})");
    // Body type 1 is added for the top (5100 gives 5101) and the arm tattoo (3300 gives 3301), but
    // not for the shirt, glasses, necklace or body, which have one file for all bodies.
    const std::pair<const char*, const char*> cases[] = {
        {"top", "clothes5101.atlas"},
        {"shirt", "clothes6300.atlas"},
        {"glasses", "accessories-glasses700.atlas"},
        {"necklace", "810_accessories-necklace.png"},
        {"tattoo-left-arm", "3301_tattoo-left-arm.png"},
        {"body", "1000_body.png"},
        {"hair", "hair0.atlas"},
        {"skirt", "clothes0.atlas"},
        {"bracelet", ""},
        {"tattoo-right-leg", ""},
    };
    // The hair and skirt are not in the look and still get an atlas name with 0, while the
    // bracelet and leg tattoo, which hold 0, get no file name.
    for (const auto& [slot, file] : cases) EXPECT_EQ(look->getFileName(slot), file);
    // An id of 0 names no item, whatever the body.
    EXPECT_EQ(look->getItemId("tattoo-right-leg"), 0);
}

TEST_F(Looks, ACategoryIsReplacedWholeAndPersistentAccessoriesStay) {
    PlayerLook* look =
        lookOf(R"({"itemIds": {"top": 1, "hair": 2, "necklace": 3, "opticalGlasses": 4, "head-piercing": 5}})");
    const PlayerLook* other = lookOf(R"({"bodyType": 2, "itemIds": {"dress": 10, "hair": 20, "glasses": 30}})");

    // The other look has no lip colour and its items belong to other categories, so this changes
    // no item.
    look->addFromLook(other, ChangeLookType::LipColor);
    // Source and target are the same look here. Clearing the category before reading the source
    // would lose hair 2.
    look->addFromLook(look, ChangeLookType::Hairstyle);
    look->addFromLook(other, ChangeLookType::OutfitWithAccessories);
    // Top 1 gives way to dress 10 and necklace 3 to glasses 30. The optical glasses and the
    // piercing persist, and hair 20 is not taken because hair is no part of the category.
    EXPECT_THAT(look->getAllItems(), ElementsAre(2, 4, 5, 10, 30));

    look->removeAllAccessories();
    EXPECT_THAT(look->getAllItems(), ElementsAre(2, 4, 5, 10));
    // The "glasses" slot is what counts as sunglasses; the optical glasses that remain do not.
    EXPECT_FALSE(look->containsLookType(ChangeLookType::Sunglasses));
}

TEST_F(Looks, ALookEqualsItsCopyWhateverColoursAreUnset) {
    const PlayerLook* look = getDefaultPlayerLook(CharacterGender::Male);
    PlayerLook* copy = look->copy();
    EXPECT_TRUE(look->isEqual(copy));

    // An unset skin colour is equal to the default one, whichever look is asked, so writing the
    // default id out makes no difference.
    copy->characterSkinColorId = PlayerLook::kDefaultSkinColorId;
    EXPECT_TRUE(look->isEqual(copy) && copy->isEqual(look));

    copy->setColorId(ChangeColorType::Eyebrow, 97701);
    EXPECT_FALSE(look->isEqual(copy));
    EXPECT_FALSE(look->isEqual(getDefaultPlayerLook(CharacterGender::Female)));
}

TEST_F(Looks, TheSaveHoldsStoredValuesInAFixedOrder) {
    Encoder encoder;
    encoder.encodeData(lookOf(R"({"bodyType": 2, "characterLipColorId": 7, "itemIds": {"top": 10, "hair": 0}})"));
    const std::string text = encoder.createString().value();
    // The whole text is compared, so a new or moved field breaks this check. Items come sorted by
    // slot, hair before top, and values of 0 are written too.
    EXPECT_EQ(text, R"({"__class__":"PlayerLook","itemIds":{"hair":0,"top":10},"slotToSkinColorMapId":0,)"
                    R"("characterSkinColorId":0,"characterHairColorId":0,"characterHairstyleId":0,)"
                    R"("characterEyeColorId":0,"characterLipColorId":7,"characterEyeshadowColorId":0,)"
                    R"("characterEyebrowColorId":0,"facialEyeshadowId":0,"facialEyebrowId":0,"bodyType":2})");

    Decoder decoder;
    decoder.loadFromString(text);
    const auto read = decoder.take<AutoManagedPtr<PlayerLook>>();
    ASSERT_TRUE(read);
    // The save holds 10, and body type 2 is added on reading. Had the save held 12, this would
    // give 14, and the id would grow with each save and load.
    EXPECT_EQ(read->getItemId("top"), 12);
    EXPECT_EQ(read->getCharacterLipColorId(), 7);
}

TEST_F(Looks, CategoriesHaveKeysTagsAndLabels) {
    EXPECT_EQ(ChangeLookHelper::stringToChangeLookType("faceShape"), ChangeLookType::FaceShape);
    // An unknown key falls back to Outfit, and so does the name of a value outside the enum
    // further down.
    EXPECT_EQ(ChangeLookHelper::stringToChangeLookType("Faces"), ChangeLookType::Outfit);
    EXPECT_EQ(ChangeLookHelper::changeLookTypeToString(ChangeLookType::EyePatches), "eye_patchs");
    EXPECT_EQ(ChangeLookHelper::getInfoLabelForLookType(ChangeLookType::TattooChest), "CHOOSE TORSO TATTOO!");
    EXPECT_EQ(ChangeLookHelper::getInfoLabelForLookType(ChangeLookType::Outfit), "");
    // None has no name to add, so just the beginning of the label is left, with its space; Outfit
    // has no label at all.
    EXPECT_EQ(ChangeLookHelper::getInfoLabelForLookType(ChangeLookType::None), "CHOOSE ");
    EXPECT_EQ(ChangeLookHelper::getNameForChangeLookType(ChangeLookType(-1)), "Outfit");
}

TEST_F(Looks, ZoomFallsBackOnTheBodyOrTheFace) {
    Parameters parameters;
    parameters.load(jsonMap(R"({"avatarOptions": {"zoomLevels": {"Body": [{"zoom": 1}], "TattooLeftArm": [],
        "Face": [{"zoom": 2, "slotFocus": "head"}], "Earrings": [{"zoom": 3}, {"zoom": 4}]}}})"));
    const auto zoom = ChangeLookHelper::getModelZoomLevelsAndModelFocusSlots;

    // An empty list counts as no entry, so the arm tattoo takes the zoom of Body. The neck tattoo
    // has no entry and takes Face, together with its focus slot.
    EXPECT_THAT(zoom(ChangeLookType::TattooLeftArm).first, ElementsAre(1));
    EXPECT_THAT(zoom(ChangeLookType::TattooNeck), Pair(ElementsAre(2), ElementsAre("head")));
    EXPECT_THAT(zoom(ChangeLookType::Earrings).first, ElementsAre(3, 4));
    EXPECT_THAT(zoom(ChangeLookType::None).first, IsEmpty());
}

TEST_F(Looks, FillingOptionsKeepsTheCallersLists) {
    const EngineValueMap looks = jsonMap(R"({"f": {"outfits": [1], "lipColor": [3, 2]}, "m": {"lipColor": [4]}})");
    LookOptionsByGender options{{CharacterGender::Female, {{ChangeLookType::Outfit, {9}}}}};
    ChangeLookHelper::fillLooksMap(options, looks);
    // The caller's outfit list {9} is kept although the data offers 1. The lip colours had no
    // list, so they are added, in the order of the data.
    EXPECT_EQ(options[CharacterGender::Female],
              (LookOptions{{ChangeLookType::Outfit, {9}}, {ChangeLookType::LipColor, {3, 2}}}));

    LookOptionsByGender makeup;
    ChangeLookHelper::fillMakeupLooksMap(makeup, looks, CharacterGender::Female);
    // The makeup variant leaves out the outfits and the other gender, and creates the entry for
    // the gender itself.
    EXPECT_EQ(makeup, (LookOptionsByGender{{CharacterGender::Female, {{ChangeLookType::LipColor, {3, 2}}}}}));
}

}  // namespace
