#pragma once

#include <string>
#include <vector>

/// One notification that the phone is to show later. Its texts are translated.
struct LocalNotification {
    LocalNotification(double delaySeconds, std::string identifier, std::string text, std::string actionText);

    std::string identifier;
    std::string text;
    std::string actionText;
    double delaySeconds;
    /// In server time.
    double fireTime;
    /// Passed through to the Java side.
    int extra = 0;
};

/// The notifications that call the player back to a story which they have left, as the parameters describe them. The
/// Java side keeps them until the next start. GL thread only.
class NotificationHandler {
public:
    static void scheduleAllNotifications();
    static void cancelAllNotifications();

    /// Adds an entry to those that `flush` hands over. `number` counts from 1, in the order of firing.
    static void scheduleNotification(const std::string& text, const std::string& identifier, double fireTime,
                                     const std::string& actionText, int number, int extra);
    static void flush();

private:
    using List = std::vector<LocalNotification>;

    static void scheduleReturnToGameNotifications(List& list);
    static void scheduleNotificationWithText(List& list, const std::string& text, double seconds);
    static void sortAndScheduleNotifications(List& list);

    static inline std::vector<std::string> scheduledNotifications;
};
