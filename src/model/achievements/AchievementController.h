#pragma once

#include "platform/base/EngineRef.h"

class Achievement;
class SeasonState;

/// Puts the seasons' achievements to work, hands out their rewards, and keeps the badges for rewards not yet seen.
/// `GameState` owns it; it saves nothing itself. GL thread only.
class AchievementController : public EngineRef {
public:
    /// Null while there is no game state.
    static AchievementController* get();

    /// At every start: achievements that come from a save count nothing before this.
    void loadAchievements();
    /// Gives the season one achievement for each record, and has the unfinished ones listen. Those whose record is
    /// gone are dropped, unless the records could not be read at all.
    void loadAchievementsForSeason(SeasonState* season);

    Achievement* getAchievement(int seasonId, int achievementId) const;
    /// Does nothing unless a reward is waiting.
    void collectRewardAndLevelUp(int seasonId, Achievement* achievement);

    void refreshNotificators();
    void refreshGalleryNotificatorStatus();
    void refreshAchievementRewardsNotificatorStatus();
};
