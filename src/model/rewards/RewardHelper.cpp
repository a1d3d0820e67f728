/*
 * Builds the names of rewards from one table of words, which depends on the type and on the
 * purpose. The file names of icons add a prefix and ".png" to such a word or to the reward's
 * value.
 */
#include "model/rewards/RewardHelper.h"

namespace {

constexpr std::string_view kImageWord = "image";

std::string_view wordFor(RewardType type, RewardPurpose purpose) {
    const bool isForAnalytics = purpose == RewardPurpose::Analytics;
    switch (type) {
        case RewardType::Image: return isForAnalytics ? "picture" : kImageWord;
        case RewardType::Cloth: return isForAnalytics ? "clothes" : "cloth";
        case RewardType::None: return "none";
    }
    // Reached only by a number outside the enum, since each named type returns above.
    return {};
}

}  // namespace

std::string RewardHelper::getRewardNameFromType(RewardType type, RewardPurpose purpose, bool plural, bool capital) {
    std::string name(wordFor(type, purpose));
    // An empty name has no first letter, so it must leave before `front()` is used.
    if (name.empty()) return name;
    // Shifts an ASCII letter to upper case: 'p' becomes 'P'. It relies on the words above
    // beginning with a small letter.
    if (capital) name.front() = static_cast<char>(name.front() - 'a' + 'A');
    if (plural) name += 's';
    return name;
}

std::string RewardHelper::getIconRewardName(RewardType type) {
    return getRewardNameFromType(type, RewardPurpose::Icon, false, false);
}

std::string RewardHelper::getAnalyticRewardName(RewardType type) {
    return getRewardNameFromType(type, RewardPurpose::Analytics, true, true);
}

RewardType RewardHelper::getRewardTypeFromName(std::string_view name) {
    // Only the start is compared, and case counts: "image" and "images" give Image.
    return name.starts_with(kImageWord) ? RewardType::Image : RewardType::Cloth;
}

std::string RewardHelper::getIconMedium(RewardType type) {
    return "reward_" + getIconRewardName(type) + ".png";
}

std::string RewardHelper::getIconLarge(RewardData reward) {
    // The large icon of clothes says "item" where the medium one says "cloth": value 12 gives
    // "reward_item_12.png".
    if (reward.type == RewardType::Cloth) return "reward_item_" + std::to_string(reward.value) + ".png";
    if (reward.type == RewardType::Image) return "reward_image_" + std::to_string(reward.value) + ".png";
    return {};
}
