/*
 * Sends game events to the achievements and checks their counts, levels, rewards and badges. The
 * fixture itself receives the badge changes and the analytics reports and keeps them for the tests
 * to compare. Most tests define a single achievement from a piece of JSON, send "kiss" events that
 * carry texts, an amount and a season, and look at the progress kept in the season state.
 * Definitions and progress are separate: loading the definitions again keeps the progress of those
 * that remain.
 */
#include "core/events/GameEvents.h"
#include "model/achievements/Achievement.h"
#include "model/achievements/AchievementController.h"
#include "model/cast/PlayerCastState.h"
#include "model/host/ModelAnalytics.h"
#include "model/host/ModelScreens.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "support/GameStateTest.h"
#include "support/Json.h"
#include "support/NotificationLog.h"

using namespace testing;

namespace {

class Achievements : public GameStateTest, ModelScreens, ModelAnalytics {
protected:
    // The members below are initialised before this body runs, so badges and reports have a place
    // to go as soon as the fixture is installed.
    Achievements() {
        ModelScreens::install(this);
        ModelAnalytics::install(this);
    }
    void setGalleryNotificatorVisibility(bool visible) override { badges.first = visible; }
    void setRewardsNotificatorVisibility(bool visible) override { badges.second = visible; }
    void achievementMade(const std::string&, int, int level, RewardData reward) override {
        reported.emplace_back(level, reward);
    }

    /// Makes this the only achievement, not yet begun, and counting the event "kiss".
    Achievement& define(const std::string& members) {
        replaceKind("achievements", R"([{"profileId": 1, "trackingEvent": "kiss", )" + members + "}]");
        // Loading keeps progress that is already there, so it is removed first; otherwise a later
        // definition in the same test would begin with the count of the one before.
        season.removeAchievement(1);
        controller.loadAchievements();
        return *season.getAchievement(1);
    }
    static void kiss(const std::map<std::string, std::string>& texts = {}, int amount = 1, int in = Sample::kSeason) {
        EngineDictionary* event = EngineDictionary::create();
        // The value comes before the key.
        for (const auto& [key, text] : texts) event->setObject(text, key);
        sendEventNotification("kiss", in, event, amount);
    }

    SeasonState& season = *game.beginSeason();
    AchievementController& controller = *AchievementController::get();
    /// The gallery's and the rewards'.
    std::pair<bool, bool> badges;
    std::vector<std::pair<int, RewardData>> reported;
};

TEST_F(Achievements, EventsMoveOneThroughItsLevelsToItsRewards) {
    // Levels are numbered from 0 in the state. The first has no reward, the second gives an image,
    // and the third gives clothes that depend on the player's gender.
    Achievement& achievement = define(R"("levels": [{"amount": 1}, {"amount": 3, "rewardImage": 7},
        {"amount": 5, "rewardImage": 8, "rewardClothes": {"female": 20, "male": 30}}])");
    season.getPlayerCastState()->playerGender = CharacterGender::Male;
    controller.loadAchievements();
    const NotificationLog updates{kNotificationAchievementUpdated};
    const NotificationLog completions{kNotificationAchievementCompleted};

    for (int count = 0; count < 5; ++count) kiss();
    // The count runs on through the levels. At 1 the first level completes and, with nothing to
    // collect, gives way to the next. At 3 the second completes and waits, so two more kisses
    // bring the count to 5 at level 1. That makes two completions and three updates.
    EXPECT_THAT(std::pair(achievement.levelNum, achievement.currentCount), Pair(1, 5));
    EXPECT_THAT(std::pair(updates.names().size(), completions.names().size()), Pair(3, 2));
    EXPECT_TRUE(season.getAchievementNotificatorVisibility());

    controller.collectRewardAndLevelUp(Sample::kSeason, &achievement);
    EXPECT_THAT(season.newImages, ElementsAre(7));
    // The collected image lights the gallery's badge. The rewards' badge stays lit because the
    // count of 5 already meets the third level.
    EXPECT_THAT(badges, Pair(true, true));
    kiss();
    EXPECT_THAT(std::pair(updates.names().size(), completions.names().size()), Pair(3, 3));

    season.newImages.clear();
    // The second tap finds nothing left to collect, so the clothes are given and reported once.
    for (int tap = 0; tap < 2; ++tap) controller.collectRewardAndLevelUp(Sample::kSeason, &achievement);
    controller.loadAchievements();
    EXPECT_THAT(badges, Pair(false, true));
    EXPECT_THAT(season.getUnlockedAchievementClothes(), ElementsAre(30));
    // Reports number the levels from 1, and the first level is missing as it had no reward.
    EXPECT_THAT(reported,
                ElementsAre(Pair(2, RewardData{RewardType::Image, 7}), Pair(3, RewardData{RewardType::Cloth, 30})));
    kiss();
    EXPECT_EQ(achievement.currentCount, 6) << "a finished achievement stops counting";
}

TEST_F(Achievements, FiltersLookAtEveryTextOfAnEvent) {
    // The event carries the texts A and B and the amount 2. Every filter text must be among the
    // values, so C fails and so does "first", which is only a key; a repeated A does no harm. One
    // matching number is enough, but texts and number must both pass.
    const std::pair<const char*, bool> cases[] = {
        {R"("eventFilters": ["A", "B", "A"])", true},
        {R"("eventFilters": ["A", "C"])", false},
        {R"("eventFilters": ["first"])", false},
        {R"("eventFilterNum": [1, 2])", true},
        {R"("eventFilters": ["A"], "eventFilterNum": [3])", false},
    };
    for (const auto& [filters, isAccepted] : cases) {
        const Achievement& achievement = define(filters + std::string(R"(, "levels": [{"amount": 9}])"));
        kiss({{"first", "A"}, {"second", "B"}}, 2);
        EXPECT_EQ(achievement.currentCount, isAccepted ? 2 : 0) << filters;
    }
}

TEST_F(Achievements, AUniqueOneCountsEachKeyOfItsOwnSeasonOnceAcrossRelaunches) {
    define(R"("isUnique": true, "levels": [{"amount": 9}])");
    // Of the kisses in this test only two count: the first with Imani's key for 1 and the last
    // with Mateo's for 4, which makes 5. One without a key adds nothing, and the one from another
    // season does not use up Mateo's key.
    kiss();
    kiss({{"uniqueKey", "Mateo"}}, 1, Sample::kSeason + 1);
    kiss({{"uniqueKey", "Imani"}});
    game.saves->save(SaveReason::kExitGame);
    ASSERT_TRUE(game.relaunch());

    kiss({{"uniqueKey", "Imani"}});
    kiss({{"uniqueKey", "Mateo"}}, 4);
    // The season is fetched anew, since the fixture's reference was taken before the relaunch.
    EXPECT_EQ(game.season()->getAchievement(1)->currentCount, 5);
}

TEST_F(Achievements, TheFormOfTheClothesRewardDecidesWhoGetsItAndWhetherTheLevelWaits) {
    // A bare number gives nobody clothes, text gives them to everyone, and an object gives them to
    // the genders it names.
    const std::tuple<const char*, int, int> cases[] = {
        {"123", 0, 0}, {R"("123")", 123, 123}, {R"({"female": 5})", 5, 0}, {R"({"male": 6})", 0, 6}};
    for (const auto& [clothes, female, male] : cases) {
        const Achievement& achievement =
            define(R"("levels": [{"amount": 1, "rewardClothes": )" + std::string(clothes) + "}]");
        EXPECT_EQ(achievement.getRewardData(CharacterGender::Female).value, female) << clothes;
        EXPECT_EQ(achievement.getRewardData(CharacterGender::Male).value, male) << clothes;
        kiss();
        // A level with nothing for this player finishes by itself, while one with a reward waits
        // to be collected. Clothes for men only therefore do not hold up this player, whose reward
        // is the female one.
        EXPECT_EQ(achievement.isFinished(), female == 0) << clothes;
    }
}

TEST_F(Achievements, ProgressGoesWithItsRecordButOutlastsAnUnreadableFile) {
    define(R"("levels": [{"amount": 1}, {"amount": 9, "rewardImage": 7}])");
    kiss();
    EXPECT_THAT(season.achievements, ElementsAre(Key(1)));

    // The broken JSON leaves no definition to load. The progress stays, but the next kiss is not
    // counted, and the questions about rewards have to manage without a definition.
    replaceKind("achievements", "[{");
    controller.loadAchievements();
    kiss();
    EXPECT_EQ(season.getAchievement(1)->currentCount, 1);
    EXPECT_FALSE(season.hasAnyAchievementLeveledUp());
    EXPECT_THAT(season.getUnlockedAchievementImages(), IsEmpty());

    // A readable list without the record is a real removal, unlike the broken file, so here the
    // progress goes too.
    replaceKind("achievements", "[]");
    controller.loadAchievements();
    EXPECT_THAT(season.achievements, IsEmpty());
}

TEST_F(Achievements, ALanguageReplacesTheTextsThatItHas) {
    AchievementProfile& profile =
        *define(R"("title": "Kisser", "levels": [{"description": "One"}, {"description": "Two"}])")
             .getObjectiveProfile();
    profile.setLocalizedText(
        jsonValue(R"({"title": "Besos", "levels": [{}, {"description": "Dos"}, {}]})").asValueMap());
    // The empty entry for the first level leaves "One" in place, and the third entry is passed
    // over as there is no such level.
    EXPECT_EQ(profile.title + profile.getLevel(0)->description + profile.getLevel(1)->description, "BesosOneDos");
    EXPECT_EQ(profile.getNotificationIconName(), "star_trophy_gold_notification.png");
}

}  // namespace
