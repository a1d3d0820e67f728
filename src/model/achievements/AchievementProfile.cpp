/*
 * Builds an achievement's design record from its value map, with one AchievementLevel for each
 * entry under "levels". Translated texts are laid over it afterwards and are matched to the levels
 * by position, so both lists must keep the same order.
 */
#include "model/achievements/AchievementProfile.h"

#include "platform/base/ValueAccessors.h"

namespace {

constexpr const char* kTitleKey = "title";
constexpr const char* kLevelsKey = "levels";
constexpr const char* kDescriptionKey = "description";

}  // namespace

AchievementLevel::AchievementLevel(const EngineValueMap& level)
    : ObjectiveLevel(level),
      description(stringForKey(level, kDescriptionKey)),
      rewardImage(intForKey(level, "rewardImage")) {
    // A plain number is neither of the two forms, and gives no clothes.
    const EngineValue& clothes = valueForKey(level, "rewardClothes");
    // The value is either a string with one id for both genders or a map by gender. The string
    // "512" gives 512 twice; a map with only "female" set to 7 gives 7 and 0.
    const int forEverybody = clothes.isString() ? clothes.asInt() : 0;
    rewardClothesFemale = intForKey(clothes.asValueMap(), "female", forEverybody);
    rewardClothesMale = intForKey(clothes.asValueMap(), "male", forEverybody);
}

int AchievementLevel::getClothesRewardProfileId(CharacterGender gender) const {
    return gender == CharacterGender::Female ? rewardClothesFemale : rewardClothesMale;
}

AchievementProfile::AchievementProfile(const EngineValueMap& record)
    : ObjectiveWithLevelsProfile(record),
      title(stringForKey(record, kTitleKey)),
      iconName(stringForKey(record, "iconName", "star_trophy_gold.png")),
      isUnique(boolForKey(record, "isUnique")) {
    for (const EngineValue& level : valueVectorForKey(record, kLevelsKey)) {
        levels.emplace_back(makeManaged<AchievementLevel>(level.asValueMap()));
    }
}

void AchievementProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextIfItExists(localized, title, kTitleKey);
    const EngineValueVector& localizedLevels = valueVectorForKey(localized, kLevelsKey);
    // Stops at the end of the shorter list: five translations for three levels fill three, and
    // levels without a translation keep their text.
    for (int index = 0; index < std::ssize(localizedLevels) && getLevel(index); ++index) {
        setLocalizedTextIfItExists(localizedLevels[index].asValueMap(), getLevel(index)->description, kDescriptionKey);
    }
}

// The cast relies on the constructor, which puts nothing but AchievementLevel objects into the
// base's list.
AchievementLevel* AchievementProfile::getLevel(int index) const {
    return index >= 0 && index < std::ssize(levels) ? static_cast<AchievementLevel*>(levels[index].get()) : nullptr;
}

std::string AchievementProfile::getNotificationIconName() const {
    constexpr std::string_view kExtension = ".png";
    const std::size_t extension = iconName.find(kExtension);
    if (extension == std::string::npos) return iconName;
    // Works on a copy, as replace edits in place: "star_trophy_gold.png" becomes
    // "star_trophy_gold_notification.png".
    return std::string(iconName).replace(extension, kExtension.size(), "_notification.png");
}
