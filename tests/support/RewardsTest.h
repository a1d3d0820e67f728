/*
 * Drives the season's achievements and endings directly through the model, so a test need not play
 * for them, and then opens the tab that shows them. Both kinds of helper change the one running
 * season, so what they set up adds up within a test.
 */
#pragma once

#include "model/achievements/Achievement.h"
#include "model/achievements/AchievementController.h"
#include "model/looks/PlayerLook.h"
#include "support/HomeTest.h"

namespace Challenge {
// The ids count up from the first, so DressedForDusk is 40006.
enum : int { PageTurner = 40001, SweetTalker, WorthEveryCent, TableForTwo, OpenBook, DressedForDusk };
}

/// The home screen, with ways to put the season's achievements and endings into any state.
class RewardsTest : public HomeTest {
protected:
    using HomeTest::HomeTest;

    static constexpr int kEndingWithPrize = 43001;
    static constexpr int kEndingAlone = 43003;

    // The result is dereferenced at once, so the id must be one the season has.
    static Achievement& achievement(int id) { return *season().getAchievement(id); }

    /// Collects every level, which leaves the reward marked as new.
    static void finish(std::initializer_list<int> ids) {
        for (const int id : ids) {
            Achievement& each = achievement(id);
            // What is needed is asked for afresh on each pass, since collecting may have moved the
            // achievement to another level.
            while (!each.isFinished()) {
                each.currentCount = each.lastSeenCount = each.getNeeded();
                AchievementController::get()->collectRewardAndLevelUp(Sample::kSeason, &each);
            }
        }
    }

    static SeasonEndData& reachEnding(int profileId, int loveInterestId, int money) {
        SeasonEndData& ending = season().allSeasonEndData.emplace_back();
        ending.playerName = "Robin";
        ending.gender = CharacterGender::Female;
        ending.pronounGender = PronounGender::Female;
        ending.look = season().getCurrentPlayerLook();
        ending.moneyReward = money;
        ending.loveInterestId = loveInterestId;
        ending.endingProfileId = profileId;
        // This refers to the entry in the season's own list, so a test can still change it there.
        return ending;
    }

    void openChallenges() { tapAndSettle("tab_2"); }
};
