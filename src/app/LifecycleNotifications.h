#pragma once

/// What the application passes on from the platform, beside core/app/AppNotifications.h. No lower layer observes these.

inline constexpr const char* kNotificationBecameActive = "a9d96c4c-5281-48ef-ae14-a99439ead088";
inline constexpr const char* kNotificationFocusLost = "f1c9ba01-6f71-4a9c-8377-231967cdf8e9";
inline constexpr const char* kNotificationTerminating = "a42b78df-7e09-463c-8737-e9b0a01d6833";
inline constexpr const char* kNotificationOfflineStatusChanged = "appOfflineStatusChanged";
/// While background tasks are open; the object is an `EngineFloat` of the time step.
inline constexpr const char* kNotificationBackgroundTick = "b66c07fa-a0cb-4e7b-9cf0-e2ddc8e8b7d4";
/// The player has answered the request for the notification permission.
inline constexpr const char* kNotificationAuthorizationFinished = "kNotificationAuthorizationFinished";
