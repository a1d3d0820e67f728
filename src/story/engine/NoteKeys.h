#pragma once

/// The notes that the game itself writes, for scripts and texts to refer to. The prize money and the season's ending
/// are named in `SeasonState`.

inline constexpr const char* kPlayerNameNote = "playerName";
inline constexpr const char* kPlayerGenderNote = "playerGender";
inline constexpr const char* kPronounGenderNote = "pronounGender";
inline constexpr const char* kAstrologySignNote = "astrologySign";
inline constexpr const char* kAstrologySignLowercaseNote = "astrologySignLowercase";
inline constexpr const char* kPlatformNote = "platform";
inline constexpr const char* kLoveInterestStageNote = "loveInterestStage";
