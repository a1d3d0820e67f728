#pragma once

/// The small enumerations about characters that the story, the saved state and the screens share. Their numbers are
/// saved. `CharacterProfile` converts them to and from text.

/// The cast id of the player, who has no character record.
inline constexpr int kPlayerId = 0;

enum class CharacterGender { Male = 0, Female = 1 };
enum class PronounGender { Male = 0, Female = 1, Nonbinary = 2 };
enum class PersonalityType { Sweet = 0, Agreeable = 1, Naughty = 2 };
enum class RelationshipType { None = 0, Friend = 1, LoveInterest = 2 };

/// Which of a relationship status's points limits applies to a character.
enum class RelationshipPointsType {
    Default = 0,
    StartingLoveInterest = 1,
    AdditionalLoveInterest = 2,
    StartingFriend = 3,
    AdditionalFriend = 4,
};

/// How long a cast member keeps a look. Of the looks present, that of the highest domain is worn.
enum class CharacterDataDomain { Season = 0, Chapter = 1, Date = 2 };
