#pragma once

#include <optional>
#include <string_view>

class SeasonState;
struct CharacterProfile;

/// How scripts ask about a relationship. GL thread only.

/// The first character of exactly that name; null when there is none.
const CharacterProfile* findCharacterNamed(std::string_view name);

/// The index of the status at which the player stands with the character. Nothing when either argument is null.
std::optional<int> findRelationshipStage(const SeasonState* season, const CharacterProfile* character);
