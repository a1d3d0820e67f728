#pragma once

#include <string>
#include <string_view>

#include "model/rewards/RewardData.h"

/// Which words name the rewards: "picture" and "clothes" for analytics, "image" and "cloth" for file names.
enum class RewardPurpose { Analytics = 1, Icon = 2 };

/// Turns a reward into the names of its icons and into words for analytics. Any thread.
class RewardHelper {
public:
    RewardHelper() = delete;

    static std::string getRewardNameFromType(RewardType type, RewardPurpose purpose, bool plural, bool capital);
    static std::string getIconRewardName(RewardType type);
    static std::string getAnalyticRewardName(RewardType type);
    /// Whatever does not begin with "image" is clothes.
    static RewardType getRewardTypeFromName(std::string_view name);

    /// The icon of every reward of a type.
    static std::string getIconMedium(RewardType type);
    /// The picture of this very reward; empty for none.
    static std::string getIconLarge(RewardData reward);
};
