#include "model/records/PersonalityProfiles.h"

#include "core/text/StringUtils.h"
#include "platform/base/ValueAccessors.h"

namespace {

constexpr EngineColor3B kInterestBlue{18, 136, 201};
constexpr EngineColor3B kInterestPink{200, 8, 105};
constexpr EngineColor3B kInterestGreen{48, 198, 16};

std::string iconNameOfSign(std::string name) {
    return "icon_" + name.replace(0, 1, veskutils::string::toLower(name.substr(0, 1)));
}

EngineColor3B interestColorNamed(std::string_view name) {
    if (name == "blue") return kInterestBlue;
    if (name == "pink") return kInterestPink;
    return kInterestGreen;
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
