#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/relationships/RelationshipStatus.h"
#include "platform/base/EngineRef.h"

class DateState;

/// Turns relationship points into statuses, adds the points that choices give, and runs dates. A season or character
/// without a state is left alone and reads as 0. `GameState` owns it; it saves nothing itself. GL thread only.
class RelationshipController : public EngineRef {
public:
    /// Null while there is no game state.
    static RelationshipController* get();

    /// Reads the table of statuses from the parameters. An empty table acts as one nameless status.
    void onGameStarted();
    const std::vector<RelationshipStatus>& getStatuses() const { return statuses; }

    int getStatusIndexForPoints(int points, RelationshipPointsType type) const;
    int getStatusIndexForPoints(int points, int seasonId, int characterId) const;
    /// Neither is ever null; an index outside the table gives the last status.
    const RelationshipStatus* getStatusForPoints(int points, RelationshipPointsType type) const;
    const RelationshipStatus* getStatusForIndex(int index) const;
    std::string getStatusNameForPoints(int points, RelationshipType relationship, RelationshipPointsType type) const;
    std::string getOverlayStatusNameForPoints(int points, RelationshipType relationship,
                                              RelationshipPointsType type) const;
    /// The meter's fill, up to 100. Each status takes an equal share of it.
    float getPercentageForPoints(int points, RelationshipPointsType type) const;
    int getRequiredPointsForStatus(int index, RelationshipPointsType type) const;

    int getRelationshipPoints(int seasonId, int characterId) const;
    /// During a date with that character, the points go to the date.
    void addRelationshipPoints(int seasonId, int characterId, int delta);
    void addRegularRelationshipPoints(int seasonId, int characterId, int delta);

    /// Ignored while a date runs.
    void startDate(int maxPoints, int characterId, int seasonId);
    void addDatePoints(int delta, int seasonId);
    /// Pays the date's points into the relationship.
    void endDate(int seasonId);
    /// Null while no date runs.
    DateState* getDateState(int seasonId) const;
    bool shouldDisplayDateUI(int seasonId) const { return getDateState(seasonId) != nullptr; }
    /// The points, and their share of the most that the date can hold, from 0 to 1.
    std::pair<int, float> getDatePointsAndPercentage(int seasonId) const;
    /// Sends the game event if the character stands at the status "Crush".
    void sendCrushNotification(int characterId, int seasonId);

private:
    std::vector<RelationshipStatus> statuses;
};
