#pragma once

/// What the application object posts about its own life, for every layer to observe. None carries an object unless
/// it says so.

/// Loading has ended and the game scene is about to show.
inline constexpr const char* kNotificationGameStarted = "8d4fa4b0-a69e-46ac-bc29-cf759d2076ac";
/// The game goes to the background.
inline constexpr const char* kNotificationGameExit = "c6f2ce7a-d1c4-4b42-88a6-44154ed2b7b7";
/// The game is back in the foreground.
inline constexpr const char* kNotificationGameResumed = "3759d0d5-e6e6-4023-afcd-30e4eaf55f9e";
/// A hard reload begins.
inline constexpr const char* kNotificationGameReload = "cbd1d414-291a-f027-5168-5643-7fdae9ce";
/// The device has a token for push messages; the object is an `EngineString` of it.
inline constexpr const char* kNotificationPushTokenReceived = "613339a0-619a-4821-968d-81593270e75b";
