#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/looks/LookTypes.h"
#include "platform/base/EngineValue.h"

struct CharacterColorProfile;
struct CharacterLookProfile;

/// Translates between look categories and their names, labels, design records and closet settings.
/// Whatever reads design data or parameters belongs to the GL thread.
class ChangeLookHelper {
public:
    /// Zoom factors, and for each the slot that it centres on.
    using ZoomLevels = std::pair<std::vector<float>, std::vector<std::string>>;

    ChangeLookHelper() = delete;

    /// The key by which design data and scripts name a category. Any other text means outfits.
    static ChangeLookType stringToChangeLookType(std::string_view key);
    /// The tag in the name of the category's icon, which is not always its key.
    static std::string changeLookTypeToString(ChangeLookType type);
    /// The name in the zoom settings and in analytics.
    static std::string getNameForChangeLookType(ChangeLookType type);
    static std::string getNameForChangeColorType(ChangeColorType type);
    /// The closet's labels, in English.
    static std::string getInfoLabelForLookType(ChangeLookType type);
    static std::string getShortInfoLabelForLookType(ChangeLookType type);
    static bool isMakeupLookType(ChangeLookType type);

    /// The kind of design data that holds a row's colours; empty for no row.
    static std::string_view getProfileKindForColorType(ChangeColorType type);
    /// These give null when there is no such record.
    static CharacterLookProfile* getLookForProfileType(ChangeLookType type, int itemId);
    static CharacterColorProfile* getColorProfileForColorType(ChangeColorType type, int colorId);
    /// For lip colour, the one category whose options are colours.
    static CharacterColorProfile* getColorProfileForLookTypeThumbPickCase(ChangeLookType type, int colorId);

    /// The category's own zoom settings, or else those of the body or the face.
    static ZoomLevels getModelZoomLevelsAndModelFocusSlots(ChangeLookType type);
    static const EngineValueMap& getZoomParameters();
    static void updateZoomValues(ZoomLevels& levels, const EngineValueVector& entries);

    /// Adds the lists of `looks`, a map of genders to maps of category keys. A list that is already there stays.
    static void fillLooksMap(LookOptionsByGender& looksByGender, const EngineValueMap& looks);
    /// The same for one gender's make-up alone.
    static void fillMakeupLooksMap(LookOptionsByGender& looksByGender, const EngineValueMap& looks,
                                   CharacterGender gender);
};
