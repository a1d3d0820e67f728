#pragma once

#include "model/looks/PlayerLook.h"
#include "model/records/CharacterTypes.h"
#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"
#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

/// The design records from which looks are put together. GL thread only.

/// One look item. Its look says which slots it fills: an outfit can fill several.
struct CharacterLookProfile : Profile {
    explicit CharacterLookProfile(const EngineValueMap& record);

    /// Never null.
    AutoManagedPtr<PlayerLook> look;
    CharacterGender gender;
};

/// One colour of skin, hair, eyes, lips, eyeshadow or eyebrows.
struct CharacterColorProfile : Profile {
    explicit CharacterColorProfile(const EngineValueMap& record);

    /// The swatch in the closet.
    EngineColor3B iconColorRgb;
    EngineVec4 hsv;
    bool colorPickerEnabled;
};

struct SlotSkinColorMappingProfile : Profile {
    static constexpr const char* kKind = ProfileKind::kSlotToSkinColorMaps;

    explicit SlotSkinColorMappingProfile(const EngineValueMap& record);

    EngineValueMap slotToSkinColorMap;
};
