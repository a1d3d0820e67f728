#pragma once

/// Why the game is saved. The server receives the text as the upload's type.
namespace SaveReason {

inline constexpr const char* kNewGame = "newGame";
inline constexpr const char* kLoadServerSave = "loadServerSave";
inline constexpr const char* kResumeStory = "resumeStory";
inline constexpr const char* kPauseStory = "pauseStory";
inline constexpr const char* kEndStory = "endStory";
inline constexpr const char* kExitSettings = "exitSettings";
inline constexpr const char* kTimer = "timer";
inline constexpr const char* kAndroidOnStop = "androidOnStop";
inline constexpr const char* kExitGame = "exitGame";
inline constexpr const char* kChangeLanguage = "changeLanguage";
inline constexpr const char* kSoftReloadGame = "softReloadGame";
/// The save whose last upload was never answered, sent once more at a launch.
inline constexpr const char* kUnansweredUpload = "unansweredUpload";

}  // namespace SaveReason
