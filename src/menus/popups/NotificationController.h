#pragma once

#include <atomic>
#include <string>

/// What the player would be notified of.
enum class NotificationType { General = 0, UpcomingChapter = 1 };

/// Whether the phone lets the game send notifications, and the popup that asks the player to allow them. The flag
/// serves any thread; the rest belongs to the GL thread.
class NotificationController {
public:
    /// The phone has reported the flag.
    static constexpr const char* kPermissionsCheckedNotification = "kNotificationNotificationsPermissionsChecked";

    static bool areNotificationsEnabled() { return notificationsEnabled; }
    static void setNotificationsEnabled(bool enabled) { notificationsEnabled = enabled; }

    /// For push messages; empty until the platform reports one.
    static const std::string& getToken() { return token; }
    static void setToken(std::string newToken) { token = std::move(newToken); }

    static void showSystemNotificationPopup(NotificationType type, bool queue);

private:
    static inline std::atomic<bool> notificationsEnabled = true;
    static inline std::string token;
};
