/*
 * Reports what happens with the cast: introductions, meter changes, dates, changes of appearance
 * and profile views. Each operation builds its fields, and those that also inform the publisher do
 * so before `send`, because `send` writes the common attributes into the same shared dictionary
 * and they would otherwise reach the publisher as custom fields. A profile view first goes through
 * `describe`, which finds the character's state and chooses between the player's description and
 * that of another cast member.
 */
#include <algorithm>
#include <cmath>

#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/EventFields.h"
#include "backend/analytics/PalvexAnalyticsController.h"
#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"

namespace {

/// A change of appearance is too long for one parameter, so these go into the first of two.
constexpr std::string_view kFirstChoiceCategories[] = {
    "AstrologySign", "BaseFacial",  "BeautyMarks", "Body",      "Bracelet", "Earrings",
    "EyebrowColor",  "EyelidShape", "EyePatches",  "EyeShadow", "Face",     "FaceShape",
    "Freckles",      "Hairstyle",   "HearingAids", "Interests", "LipColor"};

// The types that are reported with a number each. A type that is added to PersonalityType shows up
// in the events only once it is listed here.
constexpr PersonalityType kPersonalities[] = {PersonalityType::Sweet, PersonalityType::Agreeable,
                                              PersonalityType::Naughty};

EventFields about(const std::string& characterName, int characterId) {
    return EventFields().text("CharacterName", characterName).number("CharacterId", characterId);
}

EngineValueMap signAndInterests(int astrologySignId, const std::set<int>& interestIds) {
    EngineValueMap personality;
    CharacterProfile::addPersonalityDataToMap(personality, astrologySignId, interestIds);
    return personality;
}

// A RelationshipController must exist when this is called. The meter is a percentage with its
// fraction cut off, not rounded: 66.9 is reported as 66.
EventFields describeCastMember(const CharacterState& state, const CharacterProfile& profile) {
    const float meter =
        RelationshipController::get()->getPercentageForPoints(state.relationshipPoints, state.relationshipPointsType);
    EventFields fields;
    fields.text("Kind", "NPC")
        .text("CharacterName", profile.name)
        .text("Description", profile.description)
        .text("Category", CharacterProfile::relationshipTypeToName(profile.relationshipType))
        .json("Interests", signAndInterests(profile.astrologySign, profile.interests))
        .number("Meter", std::trunc(meter));
    // A character has one type, so at most one of these numbers is 1: a Sweet one gives 1, 0, 0.
    for (const PersonalityType type : kPersonalities) {
        fields.number(CharacterProfile::personalityTypeToName(type), profile.personalityType == type ? 1 : 0);
    }
    return fields;
}

// Uses the same keys as `describeCastMember`, with "Kind" telling the two apart. Category is
// always empty and Meter always 0 here, and a missing season profile only empties the description.
EventFields describePlayer(PlayerCastState& player, const SeasonProfile* season) {
    EventFields fields;
    fields.text("Kind", "PC")
        .text("CharacterName", player.playerName)
        .text("Description", season ? season->playerDescription : "")
        .text("Category", "")
        .number("Meter", 0)
        .json("Interests", signAndInterests(player.astrologySignProfileId, player.interestsIds));
    // The player's type is not fixed, so each number is the value computed for that type instead
    // of a 1 or 0.
    for (const PersonalityType type : kPersonalities) {
        fields.number(CharacterProfile::personalityTypeToName(type), player.getPersonalityPercenageForType(type));
    }
    return fields;
}

// Gives nothing when the season has no state, when the character has no state in it, or when a
// cast member's profile cannot be found.
std::optional<EventFields> describe(int seasonId, int characterId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    CastState* state = season ? season->getCastState(characterId) : nullptr;
    // `season` cannot be null inside this branch: without a season `state` is null, and a cast of
    // null yields null.
    if (auto* player = dynamic_cast<PlayerCastState*>(state)) return describePlayer(*player, season->getProfile());

    const auto* member = dynamic_cast<CharacterState*>(state);
    if (!member || !member->getProfile()) return std::nullopt;
    return describeCastMember(*member, *member->getProfile());
}

}  // namespace

void AnalyticsController::castMemberIntroduced(const std::string& characterName, int characterId, int amount,
                                               const std::string& placement, const EngineValueMap& personality) {
    send("CastMemberIntroduced", withSeasonData(about(characterName, characterId)
                                                    .number("Amount", amount)
                                                    .text("Placement", placement)
                                                    .json("Interests", personality)));
}

void AnalyticsController::meterChanged(int characterId, const std::string& characterName, const std::string& kind,
                                       int amount) {
    send("MeterChanged", EventFields()
                             .number("CharacterId", characterId)
                             .text("CharacterName", characterName)
                             .text("Kind", kind)
                             .number("Amount", amount));
}

void AnalyticsController::dateStarted(int characterId, const std::string& characterName) {
    const EventFields fields = withSeasonData(about(characterName, characterId));
    // A date is one progression in two steps: its start is named "1" here, and `dateEnded` reports
    // the end under the name "2".
    PalvexAnalyticsController::logProgressStart("date", "1", fields.get());
    send("DateStarted", fields);
}

void AnalyticsController::dateEnded(int characterId, const std::string& characterName, int meter) {
    const EventFields fields = withSeasonData(about(characterName, characterId).number("Meter", meter));
    PalvexAnalyticsController::logProgressEnd("date", "2", "completed", fields.get());
    send("DateEnded", fields);
}

void AnalyticsController::appearance(int seasonId, const std::string& characterName, int characterId,
                                     const std::string& category, const EngineValueMap& choices) {
    EventFields fields = withSeasonData(about(characterName, characterId).text("Category", category), seasonId);
    // The publisher gets the choices whole, as attributes. This comes before "Choice" and
    // "Choice2" are added to the shared fields, or the same choices would travel a second time as
    // custom fields.
    PalvexAnalyticsController::logCharacter("appearance_changed", choices, fields.get());

    EngineValueMap first;
    EngineValueMap second;
    // Each category goes into exactly one of the maps by an exact match of its name: "Hairstyle"
    // is listed and goes into "Choice", while an unlisted one goes into "Choice2". Both keys are
    // sent even when a map is empty, and a new category lands in the second unless it is added to
    // the list.
    for (const auto& choice : choices)
        (std::ranges::count(kFirstChoiceCategories, choice.first) ? first : second).insert(choice);
    send("Appearance", fields.json("Choice", first).json("Choice2", second));
}

void AnalyticsController::viewProfile(int seasonId, int characterId) {
    std::optional<EventFields> fields = describe(seasonId, characterId);
    if (!fields) return;
    // The publisher receives the character's id as the receiver of the action. CharacterId joins
    // the shared fields only on the next line, so it is not repeated among the custom fields.
    PalvexAnalyticsController::logAction("viewprofile", fields->get(), std::to_string(characterId));
    send("ViewProfile", fields->number("CharacterId", characterId));
}
