#pragma once

/// What the reading flow and its screens tell the HUD and one another.

/// A chapter starts to load.
inline constexpr const char* kNotificationStartReading = "kNotificationStartReading";
/// Its files are there, and it is about to be put on the stage.
inline constexpr const char* kNotificationChapterWillStart = "06e75a44-c28a-4dd7-8e1f-286b39a51f53";
/// Its reading screen is up.
inline constexpr const char* kNotificationStoryEnter = "kNotificationStoryEnter";
inline constexpr const char* kNotificationReadingPaused = "NotificationReadingPaused";
inline constexpr const char* kNotificationReadingContinued = "NotificationReadingContinued";
inline constexpr const char* kNotificationChapterCompletedClosed = "1f955c82-df18-4fa7-8ebb-f32f062c1c08";
/// The main screen is back.
inline constexpr const char* kNotificationReturnFromChapter = "NotificationReturnFromChapter";
inline constexpr const char* kNotificationMainMenuShown = "kNotificationMainMenuShown";

inline constexpr const char* kNotificationClosetEnter = "kNotificationClosetEnter";
inline constexpr const char* kNotificationClosetExit = "kNotificationClosetExit";
inline constexpr const char* kNotificationHintBubbleShown = "hintBubbleShown";
inline constexpr const char* kNotificationHintBubbleHidden = "hintBubbleHidden";
/// It carries the character's id, as an `EngineInteger`.
inline constexpr const char* kNotificationRelationshipChoiceShown = "relationshipChoiceShown";
inline constexpr const char* kNotificationUpdateHeadshotsVisibility = "kNotificationUpdateHeadshotsVisibility";

/// The header was tapped while a chapter is read.
inline constexpr const char* kNotificationHudHeaderTapped = "NotificationHudHeaderTapped";
/// The header shows the season, episode and chapter.
inline constexpr const char* kNotificationChapterInfoStartedShowing = "kNotificationChapterInfoStartedShowing";
