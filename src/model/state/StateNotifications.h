#pragma once

/// What the saved state posts as it changes. None carries an object unless it says so.

/// The HUD has been set up for the main menu.
inline constexpr const char* kNotificationMainMenuActivated = "NotificationMainMenuActivated";
/// A season begins anew; the object is a `JsonNumber` of its id.
inline constexpr const char* kNotificationStoryReseted = "NotificationStoryReseted";

inline constexpr const char* kNotificationDatePointsChanged = "kNotificationDatePointsChanged";
/// A date has begun or ended, which decides whether the player may skip.
inline constexpr const char* kConversationMenuUpdateFastForwardStatus = "kConversationMenuUpdateFastForwardStatus";

/// An achievement's count has moved; the object is an `EngineInteger` of its id.
inline constexpr const char* kNotificationAchievementUpdated = "kNotificationAchievementUpdated";
/// A level is reached; the object is an `EngineDictionary` with an `EngineInteger` under each of the two keys.
inline constexpr const char* kNotificationAchievementCompleted = "NotificationAchievementCompleted";
inline constexpr const char* kCompletedAchievementIdKey = "achievementId";
inline constexpr const char* kCompletedSeasonIdKey = "seasonId";
inline constexpr const char* kNotificationAchievementCollected = "NotificationAchievementCollected";

/// The server has answered for a chapter save; the object is an `EngineBool`, true when both now hold the same one.
inline constexpr const char* kNotificationChapterSaveRefreshUI = "kNotificationChapterSaveRefreshUI";
/// A save file was changed after it had been written, and no longer matches its digest.
inline constexpr const char* kNotificationSavegameAltered = "827fa13b-8a84-4a1b-9265-698e09ea7a67";

/// The game events that the model sends, for achievements to count.
namespace GameEvent {

inline constexpr const char* kPrizeMoneyLost = "prizeMoneyLost";
inline constexpr const char* kPrizeMoneyEmptied = "prizeMoneyEmptied";
inline constexpr const char* kLoveInterestChanged = "loveInterestChanged";
inline constexpr const char* kRelationshipPointsChanged = "relationshipPointsChanged";
inline constexpr const char* kDateStarted = "dateStarted";
inline constexpr const char* kRelationshipReachedCrush = "relationshipReachedCrush";

/// In an event's dictionary: the text that a unique achievement counts only once.
inline constexpr const char* kUniqueKey = "uniqueKey";

}  // namespace GameEvent
