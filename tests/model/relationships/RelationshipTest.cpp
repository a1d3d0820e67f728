/*
 * Checks how points become a status, a share of the meter and a name, how a change is announced,
 * and how a date holds points back until it ends. The fixture begins a season and loads three
 * statuses; the tests then change points through one controller and read the result from its
 * getters or from logged notifications.
 */
#include "model/relationships/RelationshipController.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "support/GameStateTest.h"
#include "support/Json.h"
#include "support/NotificationLog.h"

using namespace testing;

namespace {

class Relationships : public GameStateTest {
protected:
    Relationships() {
        game.beginSeason();
        useStatuses(R"([
            {"pointsLimit": 10, "pointsLimitStartingLoveInterest": 5, "friendStatusName": "Pal"},
            {"pointsLimit": 20, "pointsLimitStartingLoveInterest": 12, "loveStatusName": "Crush",
             "friendOverlayText": "Firm friends"},
            {"pointsLimit": 30, "pointsLimitStartingLoveInterest": 12, "loveStatusName": "Love"}])");
    }

    // Loads the rows first and tells the controller afterwards, so that it starts the game with
    // the new table in place.
    void useStatuses(const std::string& rows) {
        game.parameters.load(jsonValue(R"({"relationship": {"statuses": )" + rows + "}}").asValueMap());
        relationships.onGameStarted();
    }
    void add(int characterId, int points) { relationships.addRelationshipPoints(Sample::kSeason, characterId, points); }
    int pointsWith(int characterId) { return relationships.getRelationshipPoints(Sample::kSeason, characterId); }

    RelationshipController& relationships = *RelationshipController::get();
};

TEST_F(Relationships, EachStatusTakesAnEqualShareOfTheMeter) {
    const auto type = RelationshipPointsType::Default;
    // A limit belongs to its own status: 10 is still index 0 and 11 is index 1. Halfway from 10 to
    // 20, 15 gives 1/3 + 1/2 * 1/3, or 50 percent, and points past the last limit stay at 100.
    const std::tuple<int, int, double> cases[] = {{0, 0, 0},   {5, 0, 16.67}, {10, 0, 33.33}, {11, 1, 36.67},
                                                  {15, 1, 50}, {30, 2, 100},  {45, 2, 100}};
    for (const auto& [points, index, percent] : cases) {
        EXPECT_EQ(relationships.getStatusIndexForPoints(points, type), index) << points;
        EXPECT_NEAR(relationships.getPercentageForPoints(points, type), percent, 0.01) << points;
    }
    EXPECT_EQ(relationships.getPercentageForPoints(13, RelationshipPointsType::StartingLoveInterest), 100);
    EXPECT_EQ(relationships.getOverlayStatusNameForPoints(1, RelationshipType::Friend, type), "Pal");
    EXPECT_EQ(relationships.getOverlayStatusNameForPoints(15, RelationshipType::Friend, type), "Firm friends");
    EXPECT_EQ(relationships.getOverlayStatusNameForPoints(15, RelationshipType::LoveInterest, type), "Crush");

    useStatuses("[]");
    add(Cast::Imani, 50);
    EXPECT_EQ(relationships.getPercentageForPoints(5, type), 0);
    EXPECT_EQ(relationships.getStatusNameForPoints(5, RelationshipType::Friend, type), "");
}

TEST_F(Relationships, OnlyARiseNamesTheNewStatus) {
    const NotificationLog log{GameEvent::kRelationshipPointsChanged};
    add(Cast::Imani, 13);
    // By the starting love interest's limits of 5, 12 and 12, 13 points give index 2; the default
    // limits would give 1.
    EXPECT_EQ(log.lastObject<EngineDictionary>()->stringForKey("newRelationshipStatus"), "2");
    EXPECT_EQ(log.lastObject<EngineDictionary>()->stringForKey("newRelationshipStatusName"), "Love");

    // 13 - 30 stops at 0, and a fall carries no status keys.
    add(Cast::Imani, -30);
    EXPECT_THAT(log.lastObject<EngineDictionary>()->allKeysSet(),
                ElementsAre("eventAmount", "eventSeasonId", "loveInterestId"));
    EXPECT_EQ(pointsWith(Cast::Imani), 0);
}

TEST_F(Relationships, ADateHoldsItsPointsAcrossARelaunchAndPaysThemAtItsEnd) {
    const NotificationLog crushes{GameEvent::kRelationshipReachedCrush};
    // The date holds at most 8 points: 6 of 8 is 0.75, and 5 more are cut from 11 to 8. The second
    // start changes nothing while this date runs, so Mateo's 2 points count at once.
    relationships.startDate(8, Cast::Imani, Sample::kSeason);
    relationships.startDate(99, Cast::Mateo, Sample::kSeason);
    add(Cast::Imani, 6);
    add(Cast::Mateo, 2);
    EXPECT_THAT(relationships.getDatePointsAndPercentage(Sample::kSeason), Pair(6, 0.75));
    add(Cast::Imani, 5);
    EXPECT_THAT(std::pair(pointsWith(Cast::Imani), pointsWith(Cast::Mateo)), Pair(0, 2));

    game.saves->save(SaveReason::kExitGame);
    ASSERT_TRUE(game.relaunch());
    RelationshipController& resumed = *RelationshipController::get();
    resumed.endDate(Sample::kSeason);
    EXPECT_EQ(resumed.getRelationshipPoints(Sample::kSeason, Cast::Imani), 8);
    EXPECT_FALSE(resumed.shouldDisplayDateUI(Sample::kSeason));
    // The held points announce nothing until they are paid; 8 is then past the first limit of 5.
    ASSERT_THAT(crushes.names(), SizeIs(1));
    EXPECT_EQ(crushes.lastObject<EngineDictionary>()->stringForKey("uniqueKey"), "5001");
}

}  // namespace
