/*
 * Builds star signs and interests from their records and later swaps in translated names. Each
 * constructor copies the design name into `rawName` before any translation can arrive, and
 * `setLocalizedText` touches `name` alone, so icons and raw names stay the same in every language.
 */
#include "model/records/PersonalityProfiles.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/text/StringUtils.h"
#include "platform/base/ValueAccessors.h"

namespace {

/// The colour names of the design data, by their numbers.
constexpr std::pair<std::string_view, int> colorCompare[] = {{"blue", 1}, {"pink", 2}, {"green", 3}};
/// Any other name, and no name, gives number 0, which is green as well.
constexpr EngineColor3B kInterestColors[] = {{48, 198, 16}, {18, 136, 201}, {200, 8, 105}, {48, 198, 16}};

// Lowers only the first letter, so "Leo" gives "icon_leo". An empty name is allowed and gives
// "icon_".
std::string iconNameOfSign(std::string name) {
    return "icon_" + name.replace(0, 1, veskutils::string::toLower(name.substr(0, 1)));
}

// The number found is an index into `kInterestColors`: "pink" has number 2 and gives {200, 8,
// 105}. A new colour needs an entry in both tables.
EngineColor3B interestColorNamed(std::string_view name) {
    const auto* known = std::ranges::find(colorCompare, name, &std::pair<std::string_view, int>::first);
    return kInterestColors[known == std::end(colorCompare) ? 0 : known->second];
}

}  // namespace

AstrologySignProfile::AstrologySignProfile(const EngineValueMap& record)
    : LocalizedProfile(record), name(stringForKey(record, "name")), rawName(name), iconName(iconNameOfSign(name)) {}

void AstrologySignProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextIfItExists(localized, name, "name");
}

InterestProfile::InterestProfile(const EngineValueMap& record)
    : LocalizedProfile(record),
      name(stringForKey(record, "name")),
      rawName(name),
      playerChoice(boolForKey(record, "playerChoice")),
      color(interestColorNamed(stringForKey(record, "color"))) {}

void InterestProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextIfItExists(localized, name, "name");
}
