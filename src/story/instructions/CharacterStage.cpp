#include "story/instructions/CharacterStage.h"

#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/SeasonState.h"

const CharacterProfile* findCharacterNamed(std::string_view name) {
    for (const CharacterProfile* character : GameProfile::all<CharacterProfile>()) {
        if (character->name == name) return character;
    }
    return nullptr;
}

std::optional<int> findRelationshipStage(const SeasonState* season, const CharacterProfile* character) {
    if (!season || !character) return std::nullopt;

    const RelationshipController& relationships = *RelationshipController::get();
    const int points = relationships.getRelationshipPoints(season->seasonId, character->profileId);
    return relationships.getStatusIndexForPoints(points, season->seasonId, character->profileId);
}
