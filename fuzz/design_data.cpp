/// A file of design data as the server sends it: the first line names the kind of record, or "parameters", and the
/// rest is the file's JSON. It replaces that kind in the sample's set, which is loaded whole, as a launch loads it.

#include <algorithm>
#include <array>

#include "FuzzSupport.h"
#include "core/json/JsonUtils.h"
#include "model/data/DesignDataFile.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/records/ProfileKind.h"
#include "model/records/SeasonProfile.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/EngineFileUtils.h"

namespace {

using namespace ProfileKind;

// Serves twice: each entry names a file to load at the start, and is a first line that an input
// may use. "parameters" is not among them, since it is handled apart.
constexpr std::array kKinds = {
    kAchievements,
    kAstrologySigns,
    kCharacters,
    kConversations,
    kEpisodes,
    kInterests,
    kLanguages,
    kPlaces,
    kSeasonEndings,
    kSeasons,
    kSlotToSkinColorMaps,
    kTutorials,
    kAccessories,
    kBodies,
    kFaces,
    kFacials,
    kHairstyles,
    kOutfits,
    kSkinFeatures,
    kTattoos,
    kEyeColors,
    kEyebrowColors,
    kEyeshadowColors,
    kHairColors,
    kLipColors,
    kSkinColors,
};

// Filled once at the start and only copied afterwards, so one input's records never reach the
// next.
EngineValueMap shipped;

void loadRecords(const char* kind, EngineValue records) {
    EngineValueMap kinds = shipped;
    kinds[kind] = std::move(records);
    GameProfile profiles;
    profiles.load(std::move(kinds), false);

    // Reading a field through each pointer makes a bad one show here, where merely fetching the
    // list would not.
    for (const auto* season : profiles.getAllSeasons()) (void)season->profileId;
    (void)profiles.getAllCharacters();
    (void)profiles.getPlayerChoiceInterests();
    (void)GameProfile::getColorPickerColors(profiles.getProfiles(kHairColors));
    profiles.createSha1Hashes();
}

void loadParameters(EngineValue values) {
    Parameters parameters;
    // Anything but a map becomes an empty one, so the getters below also run with no values at
    // all.
    parameters.load(values.isMap() ? values.asValueMap() : EngineValueMap());
    (void)parameters.getTips(false);
    (void)parameters.getColor("choice");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EngineFileUtils::get().addSearchPath(contentFolder() + "/game/");
    for (const char* kind : kKinds) {
        // Relies on the search path added above; the file's name is the kind with ".json" after
        // it.
        shipped[kind] = DesignDataFile::read(std::string(kind) + ".json", EngineValue::Type::Vector).value;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AutoreleasePool pool;
    std::string_view input = textOf(data, size);
    // Without a line break the whole input is the kind, and the JSON left over is empty.
    const std::string_view kind = takeLine(input);
    // Parsed before the kind is checked, so the JSON parser runs even for a kind that nobody
    // knows.
    EngineValue value = veskutils::json::toEngineValue(std::string(input));
    // The comma runs the loader, which returns nothing, and then gives 0 as the result.
    if (kind == "parameters") return loadParameters(std::move(value)), 0;
    const auto known = std::ranges::find(kKinds, kind);
    // Records must be an array at the top level: a known kind followed by {} ends here, while
    // "parameters" with any value has already gone to its loader. The name passed on is the
    // table's own, not the view into the input.
    if (known != kKinds.end() && value.getType() == EngineValue::Type::Vector) loadRecords(*known, std::move(value));
    return 0;
}
