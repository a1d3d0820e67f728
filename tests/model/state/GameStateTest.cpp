/*
 * Checks how saved game state survives loading, damage, a change of version and the passing of
 * days. Each test builds or plays a game through the fixture, feeds JSON to the save store, and
 * reads the result back from the game state and from the controllers that the load fills. The fake
 * server, the manual clock and the frame runner stand in for the outside world, so a value must be
 * set there before the load or check that reads it. Stub screens and analytics record what the
 * model asks of its host.
 */
#include "support/GameStateTest.h"

#include <cJSON.h>

#include "core/device/IosFunctions.h"
#include "core/time/TimeUnits.h"
#include "model/achievements/AchievementController.h"
#include "model/host/ModelAnalytics.h"
#include "model/host/ModelScreens.h"
#include "model/prompts/AppRater.h"
#include "model/prompts/TutorialController.h"
#include "model/relationships/RelationshipController.h"
#include "model/rewards/PendingRewardController.h"
#include "model/rewards/RewardHelper.h"
#include "model/state/GameSettingsState.h"
#include "platform/render/EngineTextureCache.h"
#include "support/TestPaths.h"

using namespace testing;

namespace {

class State : public GameStateTest {
protected:
    // The members are spliced between the braces of the GameState object, so callers pass a bare
    // comma-separated list with no outer braces. A failed assertion here leaves the helper but not
    // the test that called it.
    void load(const std::string& members) { ASSERT_TRUE(game.saves->load(R"({"GameState":{)" + members + "}}")); }

    /// Walks through what the game does with a loaded state.
    void exercise() {
        // Achievements are loaded and a season is begun before the loop, so it has a season to
        // work on even when the damaged save lost its own. The two resets come last because the
        // calls before them should meet the data as it was loaded.
        AchievementController::get()->loadAchievements();
        game.beginSeason();
        for (SeasonState* season : game.state->getSeasonStates()) {
            std::set<int> items;
            season->insertCollectedAndCastItems(items);
            season->getLockedAchievementImages();
            season->updatePrizeMoney(-1);
            season->advanceToNext(0);
            season->updateSeasonEndData();
            RelationshipController::get()->endDate(season->seasonId);
            season->resetSeasonFromChapter(2);
            season->resetSeason();
        }
    }
};

// Collects in depth-first order every node that has a child. Numbers, strings and empty objects
// are left out, since there is nothing inside them to replace. The pointers are borrowed and last
// as long as the tree.
void collectContainers(cJSON* node, std::vector<cJSON*>& containers) {
    if (node->child) containers.push_back(node);
    for (cJSON* child = node->child; child; child = child->next) collectContainers(child, containers);
}

TEST_F(State, AnyPartOfASaveCanBeOfTheWrongKindOrClassWithoutACrash) {
    game.playSeason();
    const std::string played = game.encoded();
    const std::unique_ptr<cJSON, void (*)(cJSON*)> tree(cJSON_Parse(played.c_str()), cJSON_Delete);
    std::vector<cJSON*> containers;
    // The walk starts at the second top-level member, so neither the root nor its first member is
    // ever damaged.
    collectContainers(tree->child->next, containers);
    // Guards against a played game that encodes to almost nothing, which would let the loops below
    // pass without testing much.
    ASSERT_GT(containers.size(), 50);

    // The first replacement is an array where an object may be expected; the other two are objects
    // that name a class which fits in some places of the save and not in most.
    for (const char* damage : {"[1,null]", R"({"__class__":"DateState"})", R"({"__class__":"CharacterState"})"}) {
        const std::unique_ptr<cJSON, void (*)(cJSON*)> stranger(cJSON_Parse(damage), cJSON_Delete);
        for (cJSON* container : containers) {
            // Exchanging child and type makes the container print as the damage while it keeps its
            // own key and siblings. The second exchange, straight after printing, restores the
            // tree, so each round damages one container and both trees free their own nodes.
            std::swap(container->child, stranger->child);
            std::swap(container->type, stranger->type);
            const std::unique_ptr<char, void (*)(void*)> text(cJSON_PrintUnformatted(tree.get()), cJSON_free);
            std::swap(container->child, stranger->child);
            std::swap(container->type, stranger->type);

            game.relaunch();
            // The result is ignored on purpose: refusing the damaged save is as acceptable as
            // loading it, as long as the game can then be played.
            game.saves->load(text.get());
            exercise();
            const std::string mended = game.encoded();
            // Whatever the game made of the damage must be a save it accepts, and loading that
            // must change nothing more, so encoding it again gives the same text.
            ASSERT_TRUE(game.saves->load(mended));
            ASSERT_EQ(game.encoded(), mended);
        }
    }
}

TEST_F(State, WhatCannotBeRebuiltCountsAsAbsentOrBecomesTheDefault) {
    // One season names the wrong class and the other names none, so both are dropped. The negative
    // session count becomes 0, and the broken controllers are replaced by fresh ones.
    load(R"("seasons":{"100002":{"__class__":"DateState"},"200000":{}},"sessionNumAll":-3,)"
         R"("gameSettingsState":{"__class__":"Nothing"},"pendingRewardController":4,"tutorialController":{})");
    EXPECT_EQ(game.state->getLastSeasonState(), nullptr);
    EXPECT_EQ(game.state->sessionNumAll, 0);
    EXPECT_EQ(GameSettingsState::get()->musicVolume, 1);
    EXPECT_TRUE(PendingRewardController::get() && TutorialController::get());
    game.state->addSeasonState(Sample::kSeason);
    EXPECT_THAT(game.state->getSeasonStates(), ElementsAre(game.state->getLastSeasonState()));

    // Here the season itself is sound and its parts are not. Cast entries without a class stay as
    // null under their keys, sorted as numbers (-3 before 0), and the missing conversation index
    // reads -1.
    load(R"("seasons":{"100002":{"__class__":"SeasonState","seasonId":100002,"cast":{"0":{},"-3":{}},)"
         R"("achievements":{"40001":{"__class__":"PlayerLook"}},"conversations":{"7001":{}}}})");
    EXPECT_EQ(game.season()->conversationIndex, -1);
    EXPECT_THAT(game.season()->cast, ElementsAre(Pair(-3, IsNull()), Pair(0, IsNull())));
    // Beginning the season must fill in the player's cast state in spite of the null entries that
    // were loaded.
    EXPECT_NE(game.beginSeason()->getPlayerCastState(), nullptr);
    EXPECT_NE(game.season()->getAchievement(40001), nullptr);
}

TEST_F(State, TheRunningGameDecidesTheABTestAndAMissingFirstInstall) {
    const std::string saved = R"("abTestName":"old","abTestId":"1","firstInstallVersion":"","firstInstallTime":5)";
    // The name and group are joined and the id follows, which gives "priceB9"; the saved "old" and
    // "1" lose to what the server says.
    server.abTest = {"9", "price", "B", true};
    load(saved);
    EXPECT_EQ(game.state->getABTestNameGroup() + game.state->getABTestId(), "priceB9");
    EXPECT_EQ(game.state->firstInstallVersion, IosFunctions::getBundleVersion());
    // The empty install version makes the load set the install anew, so the saved time 5 does not
    // count. A day and an hour later that is 1 full day or 25 hours.
    clock.advance(kSecondsPerDay + kSecondsPerHour);
    EXPECT_EQ(game.state->getDaysPlayed(), 1);
    EXPECT_EQ(game.state->getHoursPlayed(), 25);

    server.abTest = {};
    load(saved);
    EXPECT_EQ(game.state->getABTestNameGroup(), "");
}

TEST_F(State, ASaveOfAnotherVersionIsRepairedOnTheWorkerAndTheTexturesGoOnTheGLThread) {
    game.playSeason();
    // Two things for the repair to find: a cast entry under 5210, and a season end index that says
    // there is no ending.
    game.season()->cast[5210] = game.season()->cast[Cast::Juno];
    game.season()->currentSeasonEndIndex = SeasonState::kNoEnding;
    std::string json = game.encoded();
    const std::string image = TestPaths::content() + "fonts/counter.png";
    EngineTextureCache& textures = EngineTextureCache::get();
    ASSERT_NE(textures.addImage(image), nullptr);

    // With the version unchanged the load leaves the extra cast entry alone, which shows that the
    // later loss comes from the version.
    ASSERT_TRUE(game.saves->load(json));
    runFrame();
    EXPECT_NE(game.season()->getCastState(5210), nullptr);

    const std::string versionKey = R"("lastInstallVersion":")";
    // Inserting just behind the opening quote of the value makes it differ from the running
    // version and leaves the rest of the save as it was.
    json.insert(json.find(versionKey) + versionKey.size(), "old ");
    waitForThread(runInBackground([&] { game.saves->load(json); }));
    EXPECT_EQ(game.season()->getCastState(5210), nullptr);
    EXPECT_EQ(game.season()->currentSeasonEndIndex, 0);
    // The repair is finished once the worker is, but the texture is still cached. It goes in the
    // next frame, because textures may be released only on the thread that owns the GL context.
    EXPECT_NE(textures.getTextureForKey(image), nullptr);
    runFrame();
    EXPECT_EQ(textures.getTextureForKey(image), nullptr);
}

TEST_F(State, UnloadingTheDesignDataAsksForADownloadCheck) {
    game.state->needsDownloadCheck = false;
    game.profiles.unload();
    EXPECT_TRUE(game.state->needsDownloadCheck);
}

TEST_F(State, LoginDaysRunOnUntilADayIsMissed) {
    struct Analytics : ModelAnalytics {
        void logRegular(int days) override { reported.push_back(days); }
        std::vector<int> reported;
    } analytics;
    ModelAnalytics::install(&analytics);

    std::vector<int> runs;
    // Each number is the count of days since the previous check. A gap of 0 keeps the run, 1
    // extends it and 2 starts it again at 1.
    for (const int daysLater : {0, 0, 1, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1}) {
        clock.advance(daysLater * kSecondsPerDay);
        game.state->checkConsecutiveLoginDays();
        runs.push_back(game.state->consecutiveLoginDays);
    }
    EXPECT_THAT(runs, ElementsAre(1, 1, 2, 3, 3, 1, 2, 3, 4, 5, 6, 7, 8));
    // Runs of 3 to 7 days are reported, and just when the count grows: the second check on the
    // third day adds nothing, the new run reports its own 3, and 8 is past the range.
    EXPECT_THAT(analytics.reported, ElementsAre(3, 3, 4, 5, 6, 7));
}

TEST_F(State, APendingRewardLastsUntilItIsCollectedOrTheGameStartsAgain) {
    // The saved reward gives a value and no type, so it is read back as an image, the default
    // type.
    load(R"("pendingRewardController":{"__class__":"PendingRewardController","pendingRewards":{"3":{"value":9}}})");
    PendingRewardController& rewards = *PendingRewardController::get();
    EXPECT_EQ(rewards.getPendingRewardData(3), (RewardData{RewardType::Image, 9}));
    rewards.rewardAllPendingRewards();
    EXPECT_EQ(rewards.getPendingRewardData(3), RewardData());

    const PendingReward kept = rewards.addPendingReward(RewardType::Cloth, 30001);
    const auto collect = rewards.addPendingRewardWithCallback(RewardType::Image, 7);
    collect();
    EXPECT_TRUE(kept.canBeRewarded());
    EXPECT_FALSE(rewards.hasRewardForId(2));
    EXPECT_EQ(RewardHelper::getIconLarge(kept.reward), "reward_item_30001.png");
    EXPECT_EQ(RewardHelper::getIconMedium(kept.reward.type), "reward_cloth.png");
    EXPECT_EQ(RewardHelper::getAnalyticRewardName(kept.reward.type), "Clothess");
    // The callback may outlive the game state it belongs to, so calling it again after the state
    // is gone must do nothing.
    game.state.reset();
    collect();
}

struct PromptScreens : ModelScreens {
    PromptScreens() { install(this); }
    bool isSkippingDialogue() override { return isSkipping; }
    // The count goes up only when there is room, and as it is then above zero the same expression
    // reports success. The completion callback is dropped, so a completion seen by a test came
    // from the controller.
    bool showTutorial(TutorialType, const std::function<void()>&, bool, bool) override { return hasRoom && ++shown; }
    void showRatingPopup(AppRater&, const std::string&, const std::string&) override { ++shown; }

    bool isSkipping = false;
    bool hasRoom = true;
    int shown = 0;
};

TEST_F(State, ATutorialIsMarkedOnlyWhenItIsPutUpUnforcedAndOtherwiseCompletesAtOnce) {
    PromptScreens screens;
    int completed = 0;
    // Returns running totals, not changes: tutorials shown, completions, and whether the tutorial
    // is now marked.
    const auto request = [&](bool force) {
        TutorialController::get()->showTutorial(
            TutorialType::Closet, [&] { ++completed; }, force);
        return std::tuple(screens.shown, completed, TutorialController::get()->wasTutorialShown(TutorialType::Closet));
    };
    screens.isSkipping = true;
    EXPECT_THAT(request(false), FieldsAre(0, 1, false));
    // Forcing puts the tutorial up even while dialogue is being skipped, but leaves it unmarked,
    // so it can still come up by itself later.
    EXPECT_THAT(request(true), FieldsAre(1, 1, false));
    screens.isSkipping = screens.hasRoom = false;
    EXPECT_THAT(request(false), FieldsAre(1, 2, false));
    screens.hasRoom = true;
    EXPECT_THAT(request(false), FieldsAre(2, 2, true));
    // Already marked, it is not shown again, and the caller is told at once that it is complete.
    EXPECT_THAT(request(false), FieldsAre(2, 3, true));
    EXPECT_THAT(game.encoded(), HasSubstr(R"("shownTutorials":{"52009":true})"));
}

TEST_F(State, TheRatingInvitationComesAtTheListedCountsUntilThePlayerRates) {
    PromptScreens screens;
    AppRater rater({{"chapters", EngineValueVector{3, 10}}});
    // Of these counts 3 and 10 are listed, so two popups appear. After the player has rated, the
    // listed 3 brings no third one.
    for (const int count : {2, 3, 4, 10}) rater.checkRating(count, {});
    EXPECT_EQ(screens.shown, 2);
    rater.requestAppRating();
    rater.checkRating(3, {});
    EXPECT_EQ(screens.shown, 2);
}

}  // namespace
