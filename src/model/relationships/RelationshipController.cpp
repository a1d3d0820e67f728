/*
 * Turns relationship points into statuses and meters, and applies every change of points. The
 * statuses come from the parameters at game start and are read as a list of rising limits. While a
 * date runs, points for the partner collect in the season's `DateState`; `endDate` pays them into
 * the relationship through the same path as ordinary points. The state itself lives in the
 * season's cast objects, which are looked up at each call, and changes are announced through
 * events and notifications.
 */
#include "model/relationships/RelationshipController.h"

#include <algorithm>

#include "core/events/GameEvents.h"
#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/data/ValueLists.h"
#include "model/host/ModelAnalytics.h"
#include "model/records/CharacterProfile.h"
#include "model/relationships/DateState.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

constexpr double kFullMeter = 100;
constexpr const char* kCrushStatusName = "Crush";

// Null when either the season or the character is missing; callers have to check.
CharacterState* findCharacter(int seasonId, int characterId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    return season ? season->getCharacterState(characterId) : nullptr;
}

PlayerCastState* findPlayer(int seasonId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    return season ? season->getPlayerCastState() : nullptr;
}

std::string nameOf(int characterId) {
    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    return character ? character->name : std::string();
}

// Adds the fields that mark a change of status. Without a character record the relationship counts
// as `None`, and the status name is chosen for that.
void describeRise(EngineDictionary& event, const CharacterState& character, const RelationshipStatus& status,
                  int index) {
    const CharacterProfile* profile = character.getProfile();
    const RelationshipType relationship = profile ? profile->relationshipType : RelationshipType::None;
    event.setObject(CharacterProfile::relationshipTypeToName(relationship), "relationshipType");
    event.setObject(status.nameFor(relationship), "newRelationshipStatusName");
    event.setObject("relationshipStatusChanged", "statusChanged");
    event.setObject(index, "newRelationshipStatus");
}

}  // namespace

RelationshipController* RelationshipController::get() {
    return GameState::get() ? GameState::get()->relationshipController.get() : nullptr;
}

void RelationshipController::onGameStarted() {
    // Replaces the whole list, so pointers from `getStatusForIndex` must not be kept across a game
    // start. Until then the list is empty.
    statuses = recordsForKey<RelationshipStatus>(Parameters::getSection("relationship"), "statuses");
}

// A limit is the last value that still belongs to its status, and the limits must rise for the
// walk to work. With limits 10, 20 and 30, 10 points give index 0, 11 give 1, and 31 or more stay
// at 2. An empty list also gives 0, so the result is not always a valid index.
int RelationshipController::getStatusIndexForPoints(int points, RelationshipPointsType type) const {
    int index = 0;
    while (index + 1 < std::ssize(statuses) && statuses[index].limitFor(type) < points) ++index;
    return index;
}

int RelationshipController::getStatusIndexForPoints(int points, int seasonId, int characterId) const {
    const CharacterState* character = findCharacter(seasonId, characterId);
    // A character that is not found is measured by the default limits.
    return getStatusIndexForPoints(points,
                                   character ? character->relationshipPointsType : RelationshipPointsType::Default);
}

const RelationshipStatus* RelationshipController::getStatusForPoints(int points, RelationshipPointsType type) const {
    return getStatusForIndex(getStatusIndexForPoints(points, type));
}

const RelationshipStatus* RelationshipController::getStatusForIndex(int index) const {
    // Stands in while there are no statuses, so the result is never null and callers use it
    // unchecked. Being static, it outlives the call.
    static const RelationshipStatus kNameless(kEmptyValueMap);
    if (statuses.empty()) return &kNameless;
    // An index out of range on either side, a negative one included, gives the last status.
    return index >= 0 && index < std::ssize(statuses) ? &statuses[index] : &statuses.back();
}

std::string RelationshipController::getStatusNameForPoints(int points, RelationshipType relationship,
                                                           RelationshipPointsType type) const {
    return getStatusForPoints(points, type)->nameFor(relationship);
}

std::string RelationshipController::getOverlayStatusNameForPoints(int points, RelationshipType relationship,
                                                                  RelationshipPointsType type) const {
    const RelationshipStatus& status = *getStatusForPoints(points, type);
    // Only friends can have a separate overlay text; without one they get the ordinary status
    // name.
    const bool hasOwnText = relationship == RelationshipType::Friend && !status.friendOverlayText.empty();
    return hasOwnText ? status.friendOverlayText : status.nameFor(relationship);
}

// Each status takes an equal part of the meter, however many points it spans. With limits 10, 20,
// 30 and 40, 15 points are halfway through index 1: a width of 25 times 1.5 gives 37.5.
float RelationshipController::getPercentageForPoints(int points, RelationshipPointsType type) const {
    if (statuses.empty()) return 0;

    const int index = getStatusIndexForPoints(points, type);
    // The first status starts at 0 points, each later one at the limit of the one before.
    const int lower = index == 0 ? 0 : statuses[index - 1].limitFor(type);
    const int upper = statuses[index].limitFor(type);
    const int span = upper - lower;
    // A status that spans no points is full as soon as it is reached.
    const float share = span == 0 ? 1 : static_cast<float>(points - lower) / static_cast<float>(span);
    const double statusWidth = kFullMeter / static_cast<double>(statuses.size());
    // Points above the last limit push the share over 1, so the sum is cut to a full meter.
    return static_cast<float>(std::min(kFullMeter, statusWidth * (static_cast<float>(index) + share)));
}

int RelationshipController::getRequiredPointsForStatus(int index, RelationshipPointsType type) const {
    // This is the upper limit of the status, not the points at which it begins.
    return getStatusForIndex(index)->limitFor(type);
}

int RelationshipController::getRelationshipPoints(int seasonId, int characterId) const {
    const CharacterState* character = findCharacter(seasonId, characterId);
    return character ? character->relationshipPoints : 0;
}

void RelationshipController::addRelationshipPoints(int seasonId, int characterId, int delta) {
    // Points for the date's partner go to the date and do not move the relationship until it ends;
    // those for other characters count at once.
    const DateState* date = getDateState(seasonId);
    if (date && date->characterId == characterId) {
        addDatePoints(delta, seasonId);
    } else {
        addRegularRelationshipPoints(seasonId, characterId, delta);
    }
}

// Goes past a running date and changes the relationship directly. A missing character makes it do
// nothing, and no event is sent.
void RelationshipController::addRegularRelationshipPoints(int seasonId, int characterId, int delta) {
    CharacterState* character = findCharacter(seasonId, characterId);
    if (!character) return;

    const int before = character->relationshipPoints;
    const int points = before + delta;
    // Both indices are worked out by the character's own type of limits, from the points before
    // and after the change.
    const int oldIndex = getStatusIndexForPoints(before, character->relationshipPointsType);
    const int newIndex = getStatusIndexForPoints(points, character->relationshipPointsType);
    character->setRelationshipPoints(points);
    const SeasonState* season = GameState::findSeason(seasonId);
    // The conversation being read keeps a tally for each character. It adds the difference from
    // the value read back after the setter, so it matches what was really stored.
    if (ConversationState* reading = season ? season->getConversationBeingRead() : nullptr)
        reading->scoredRelationshipPoints[characterId] += character->relationshipPoints - before;

    EngineDictionary* event = EngineDictionary::create();
    event->setObject(characterId, "loveInterestId");
    // Only a rise is described; a fall sends the plain event. With no statuses both indices are 0,
    // so this check also keeps `newIndex` inside the list.
    if (newIndex > oldIndex) describeRise(*event, *character, statuses[newIndex], newIndex);
    sendEventNotification(GameEvent::kRelationshipPointsChanged, seasonId, event, 1);
}

void RelationshipController::startDate(int maxPoints, int characterId, int seasonId) {
    PlayerCastState* player = findPlayer(seasonId);
    // A season has one date at a time: a second start is ignored, and the running date keeps its
    // partner and points.
    if (!player || player->dateState) return;

    // Set before the event and the notification go out, so that listeners already find the date.
    player->dateState = DateState::create(maxPoints, characterId);
    sendEventNotification(GameEvent::kDateStarted, seasonId, nullptr, 1);
    ModelAnalytics::get().dateStarted(characterId, nameOf(characterId));
    EngineNotificationCenter::get().postNotification(kConversationMenuUpdateFastForwardStatus);
}

void RelationshipController::addDatePoints(int delta, int seasonId) {
    DateState* date = getDateState(seasonId);
    if (!date) return;
    // Points over the maximum are lost, not saved up: with a maximum of 20, 18 plus 5 gives 20,
    // and a later loss of 3 gives 17. There is no lower bound.
    date->datePoints = std::min(date->datePoints + delta, date->maxPoints);
    EngineNotificationCenter::get().postNotification(kNotificationDatePointsChanged);
}

void RelationshipController::endDate(int seasonId) {
    const DateState* date = getDateState(seasonId);
    if (!date) return;
    // The date was found through this season and its player, so neither is null here. Both are
    // held until the end because they are still used after events have gone out.
    const AutoManagedPtr<SeasonState> season = GameState::findSeason(seasonId);
    const AutoManagedPtr<PlayerCastState> player = season->getPlayerCastState();
    // Copied now, because the date's record is released further down while these values are still
    // needed.
    const int characterId = date->characterId;
    const int points = date->datePoints;
    const std::string name = nameOf(characterId);
    ModelAnalytics& analytics = ModelAnalytics::get();

    // The date is still set here, so `addRelationshipPoints` would send the points back to it; the
    // regular path must be used.
    addRegularRelationshipPoints(seasonId, characterId, points);
    analytics.meterChanged(characterId, name, "DatePoints", points);
    // Has to follow the payment, as it judges the status by the new points.
    sendCrushNotification(characterId, seasonId);

    // Cleared before the last notification, so that its listeners no longer find a date.
    player->dateState.reset();
    season->resetCharactersDateLook();
    analytics.dateEnded(characterId, name, points);
    analytics.popUpShown(name, std::to_string(points), "Date");
    EngineNotificationCenter::get().postNotification(kConversationMenuUpdateFastForwardStatus);
}

// The player's state keeps ownership; the pointer must not be used after `endDate` has cleared it.
DateState* RelationshipController::getDateState(int seasonId) const {
    const PlayerCastState* player = findPlayer(seasonId);
    return player ? player->dateState.get() : nullptr;
}

// The second value is a fraction, not a percentage: 5 of 20 points give 0.25.
std::pair<int, float> RelationshipController::getDatePointsAndPercentage(int seasonId) const {
    const DateState* date = getDateState(seasonId);
    if (!date) return {0, 0};
    // Points below 0 are returned as they are, with an empty meter. The check on the maximum also
    // prevents a division by zero.
    if (date->datePoints <= 0 || date->maxPoints <= 0) return {date->datePoints, 0};
    return {date->datePoints, static_cast<float>(date->datePoints) / static_cast<float>(date->maxPoints)};
}

void RelationshipController::sendCrushNotification(int characterId, int seasonId) {
    const CharacterState* character = findCharacter(seasonId, characterId);
    if (!character) return;
    // Never null, even for an empty list, so the name can be read directly.
    const auto* status = getStatusForPoints(character->relationshipPoints, character->relationshipPointsType);
    // Compares with the love name from the parameters, whatever the character's relationship type;
    // renaming that status there stops the event. It looks at the present status and not at a
    // rise, so a further date that ends in the same status sends the event again.
    if (status->loveStatusName != kCrushStatusName) return;

    EngineDictionary* event = EngineDictionary::create();
    event->setObject(characterId, GameEvent::kUniqueKey);
    sendEventNotification(GameEvent::kRelationshipReachedCrush, seasonId, event, 1);
}
