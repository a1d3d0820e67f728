/*
 * Builds the records of look items, colours and skin colour maps straight from design data, with
 * defaults for some keys.
 */
#include "model/records/AppearanceProfiles.h"

#include "platform/base/ValueAccessors.h"

// Only the exact text "m" makes an item male; any other text, an empty one included, makes it
// female.
CharacterLookProfile::CharacterLookProfile(const EngineValueMap& record)
    : Profile(record),
      look(makeManaged<PlayerLook>(valueMapForKey(record, "look"))),
      gender(stringForKey(record, "gender") == "m" ? CharacterGender::Male : CharacterGender::Female) {}

CharacterColorProfile::CharacterColorProfile(const EngineValueMap& record)
    : Profile(record),
      iconColorRgb(color3BForKey(record, "iconColorRgb", EngineColor3B::WHITE)),
      hsv(vec4fForKey(record, "hsv", {})),
      colorPickerEnabled(boolForKey(record, "colorPickerEnabled", true)) {}

SlotSkinColorMappingProfile::SlotSkinColorMappingProfile(const EngineValueMap& record)
    : Profile(record), slotToSkinColorMap(valueMapForKey(record, "slotToSkinColorMap")) {}
