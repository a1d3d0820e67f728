/*
 * Copies one row of the status table into fields, then chooses among them by kind of relationship.
 * After construction neither the row nor the parameters are consulted again.
 */
#include "model/relationships/RelationshipStatus.h"

#include "platform/base/ValueAccessors.h"

RelationshipStatus::RelationshipStatus(const EngineValueMap& row)
    : friendOverlayText(stringForKey(row, "friendOverlayText")),
      friendStatusName(stringForKey(row, "friendStatusName")),
      loveStatusName(stringForKey(row, "loveStatusName")),
      pointsLimit(intForKey(row, "pointsLimit")),
      pointsLimitStartingLoveInterest(intForKey(row, "pointsLimitStartingLoveInterest")),
      pointsLimitAdditionalLoveInterest(intForKey(row, "pointsLimitAdditionalLoveInterest")),
      pointsLimitStartingFriend(intForKey(row, "pointsLimitStartingFriend")),
      pointsLimitAdditionalFriend(intForKey(row, "pointsLimitAdditionalFriend")) {}

int RelationshipStatus::limitFor(RelationshipPointsType type) const {
    switch (type) {
        case RelationshipPointsType::StartingLoveInterest: return pointsLimitStartingLoveInterest;
        case RelationshipPointsType::AdditionalLoveInterest: return pointsLimitAdditionalLoveInterest;
        case RelationshipPointsType::StartingFriend: return pointsLimitStartingFriend;
        case RelationshipPointsType::AdditionalFriend: return pointsLimitAdditionalFriend;
        // A type without a case above falls back to the general limit, so a new points type shares
        // `pointsLimit` until it gets a column and a case of its own.
        default: return pointsLimit;
    }
}

// Whatever is not LoveInterest gets the friend name. The reference points into this status, so it
// must not be kept longer than the status itself.
const std::string& RelationshipStatus::nameFor(RelationshipType type) const {
    return type == RelationshipType::LoveInterest ? loveStatusName : friendStatusName;
}
