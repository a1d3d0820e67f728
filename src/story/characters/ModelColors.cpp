/*
 * Turns the colour ids of the worn look into shader states on the skeleton's slots. A table pairs
 * each colour with a group of slots, the suffix of a map picture and the kind of face it applies
 * to. setCustomSlotShaders walks that table, finds the record behind each id and hands the group
 * on to be shaded. Both setLook and setColorId store their ids in the look first and then run the
 * whole table.
 */
#include "model/data/GameProfile.h"
#include "model/looks/ChangeLookHelper.h"
#include "story/characters/FigureSlots.h"
#include "story/characters/Model.h"
#include "story/characters/SlotColors.h"

namespace {

using namespace FigureSlots;

enum class Faces { Both, Standard, Custom };

/// Which of a look's colours a group of slots takes, through which of that record's maps, and on which faces.
struct ColorRule {
    ChangeColorType color;
    std::span<const std::string_view> slots;
    const char* mapSuffix;
    Faces faces;
};

// A group may be listed twice if the faces differ: eyebrows take the hair colour on a standard
// face and their own colour on a custom one.
constexpr ColorRule kColorRules[] = {
    {ChangeColorType::Skin, bodySlots, kGradientMapSuffix, Faces::Both},
    {ChangeColorType::Skin, frecklesSlots, "_freckles.png", Faces::Both},
    {ChangeColorType::Skin, headSlots, "_head.png", Faces::Both},
    {ChangeColorType::Skin, eyelidsSlots, "_eyelids.png", Faces::Custom},
    {ChangeColorType::Skin, noseSlots, "_nose.png", Faces::Custom},
    {ChangeColorType::Skin, mouthSlots, "_lips.png", Faces::Standard},
    {ChangeColorType::Hair, hairSlots, kGradientMapSuffix, Faces::Both},
    {ChangeColorType::Hair, eyebrowsSlots, kGradientMapSuffix, Faces::Standard},
    {ChangeColorType::Eye, eyesSlots, kGradientMapSuffix, Faces::Custom},
    {ChangeColorType::Lip, lipsSlots, kGradientMapSuffix, Faces::Custom},
    {ChangeColorType::Eyeshadow, eyeShadowSlots, kGradientMapSuffix, Faces::Custom},
    {ChangeColorType::Eyebrow, eyebrowsSlots, kGradientMapSuffix, Faces::Custom},
};

}  // namespace

void Model::setCustomSlotShaders() {
    // When the look's map id finds a record, the table is skipped and the slots keep the states
    // they have.
    if (GameProfile::find<SlotSkinColorMappingProfile>(look->slotToSkinColorMapId)) return;

    const Faces ownFace = customFacials ? Faces::Custom : Faces::Standard;
    for (const ColorRule& rule : kColorRules) {
        if (rule.faces != Faces::Both && rule.faces != ownFace) continue;
        // An id without a record skips its rule, which leaves the slots as they were instead of
        // resetting them.
        if (const auto* shade = ChangeLookHelper::getColorProfileForColorType(rule.color, look->getColorId(rule.color)))
            setSlotShadersForGroup(rule.slots, colorMapFile(*shade, rule.mapSuffix), *shade);
    }
}

/// The slots share one state, so that neighbours among them are drawn together.
void Model::setSlotShadersForGroup(std::span<const std::string_view> slots, const std::string& texture,
                                   const CharacterColorProfile& shade) {
    EngineShaderProgramState* state = getColorSwapAndShiftGLPState(texture, shade.hsv);
    for (const std::string_view slot : slots) skeleton->setCustomGLStateForSlot(slot, state);
}

// Colours one slot directly, without asking which face the model has or whether the look names a
// skin colour map.
void Model::setSlotShader(std::string_view slot, const std::string& texture, const CharacterColorProfile& shade) {
    recolorSlot(*skeleton, slot, texture, shade);
}

void Model::setColorId(ChangeColorType colorType, int id) {
    look->setColorId(colorType, id);
    setCustomSlotShaders();
}
