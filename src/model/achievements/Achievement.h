#pragma once

#include <string>
#include <vector>

#include "model/achievements/AchievementProfile.h"
#include "model/achievements/Objective.h"
#include "model/rewards/RewardData.h"

/// One season's saved progress with one achievement: it counts that season's events, announces each level reached,
/// and knows the rewards. GL thread only.
class Achievement : public ObjectiveWithLevels {
public:
    static Achievement* create(int achievementId);
    bool init(int id);

    bool checkWithFilterDict(EngineDictionary* event) override;
    void eventProcessedSuccesfully() override;
    AchievementProfile* getObjectiveProfile() const override;
    void levelUp() override;
    /// For the debug tools.
    void resetAchievement();

    /// Clothes come before an image.
    RewardData getRewardDataForLevel(CharacterGender gender, int index) const;
    RewardData getRewardData(CharacterGender gender = CharacterGender::Female) const;
    RewardData getRewardDataForLastLevel(CharacterGender gender) const;
    /// The parameters' words of praise for the current level; may be empty.
    std::string getNotificationText() const;
    /// The event's first text that is among the record's "eventFilterNum"; may be empty.
    std::string getMatchingFilterNumber(const EngineDictionary* event) const;

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    int achievementId = 0;
    /// Whose events count. Not saved: `AchievementController` sets it.
    int seasonId = 0;

private:
    static void members(auto& coder, auto& self);

    bool isUpdateUnique(const EngineDictionary& event);
    void notifyCompleted();

    bool didSendCompletedNotification = false;
    /// The unique keys already counted.
    std::vector<std::string> previousUpdateValues;
};
