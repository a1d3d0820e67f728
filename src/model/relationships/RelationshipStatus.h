#pragma once

#include <string>

#include "model/records/CharacterTypes.h"
#include "platform/base/EngineValue.h"

/// One row of the parameters' table of relationship statuses. A plain value.
struct RelationshipStatus {
    explicit RelationshipStatus(const EngineValueMap& row);

    /// The most points that still belong to this status.
    int limitFor(RelationshipPointsType type) const;
    const std::string& nameFor(RelationshipType type) const;

    std::string friendOverlayText;
    std::string friendStatusName;
    std::string loveStatusName;
    int pointsLimit;
    int pointsLimitStartingLoveInterest;
    int pointsLimitAdditionalLoveInterest;
    int pointsLimitStartingFriend;
    int pointsLimitAdditionalFriend;
};
