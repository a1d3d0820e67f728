#pragma once

#include "model/achievements/ObjectiveProfile.h"
#include "model/records/CharacterTypes.h"
#include "model/records/ProfileKind.h"

/// The design record of an achievement, and of its levels with their rewards. GL thread only.

struct AchievementLevel : ObjectiveLevel {
    explicit AchievementLevel(const EngineValueMap& level);

    int getClothesRewardProfileId(CharacterGender gender) const;

    std::string description;
    /// An id of 0 or less is no reward.
    int rewardImage;
    int rewardClothesFemale = 0;
    int rewardClothesMale = 0;
};

struct AchievementProfile : ObjectiveWithLevelsProfile {
    static constexpr const char* kKind = ProfileKind::kAchievements;

    explicit AchievementProfile(const EngineValueMap& record);
    void setLocalizedText(const EngineValueMap& localized) override;

    /// Null outside the list.
    AchievementLevel* getLevel(int index) const;
    /// The icon of the banner that announces a completed level.
    std::string getNotificationIconName() const;

    std::string title;
    std::string iconName;
    /// Counts each "uniqueKey" only once, and no event without one.
    bool isUnique;
};
