/*
 * Holds the names of the design data kinds in one place, so that the record types which take one
 * as their `kKind` and the code that finds the files share a spelling. The looks and the colours
 * stand apart because one record class serves several kinds there, and the class alone does not
 * tell which file a record came from.
 */
#pragma once

/// The kinds of design data. Each is also the name of its file, without ".json".
namespace ProfileKind {

inline constexpr const char* kAchievements = "achievements";
inline constexpr const char* kAstrologySigns = "astrologySigns";
inline constexpr const char* kCharacters = "characters";
inline constexpr const char* kConversations = "conversations";
inline constexpr const char* kEpisodes = "episodes";
inline constexpr const char* kInterests = "interests";
inline constexpr const char* kLanguages = "languages";
inline constexpr const char* kPlaces = "places";
inline constexpr const char* kSeasonEndings = "seasonEndings";
inline constexpr const char* kSeasons = "seasons";
// All lower case, unlike the other names of several words. As it is also a file name, its case
// matters wherever file names are case-sensitive.
inline constexpr const char* kSlotToSkinColorMaps = "slottoskincolormaps";
inline constexpr const char* kTutorials = "tutorials";

// Of `CharacterLookProfile`.
inline constexpr const char* kAccessories = "characterAccessories";
// The value has a "character" prefix that the constant's name drops, as have the others of this
// group and the colours below.
inline constexpr const char* kBodies = "characterBodies";
inline constexpr const char* kFaces = "characterFaces";
inline constexpr const char* kFacials = "characterFacials";
inline constexpr const char* kHairstyles = "characterHairstyles";
inline constexpr const char* kOutfits = "characterOutfits";
inline constexpr const char* kSkinFeatures = "characterSkinFeatures";
inline constexpr const char* kTattoos = "characterTattoos";

// Of `CharacterColorProfile`.
inline constexpr const char* kEyeColors = "characterEyeColors";
inline constexpr const char* kEyebrowColors = "characterEyebrowColors";
inline constexpr const char* kEyeshadowColors = "characterEyeshadowColors";
inline constexpr const char* kHairColors = "characterHairColors";
inline constexpr const char* kLipColors = "characterLipColors";
inline constexpr const char* kSkinColors = "characterSkinColors";

}  // namespace ProfileKind
