/*
 * Turns the parameters' hours and texts into notifications, sorts them by time, spaces them out
 * and hands them to the Java side as one string. `scheduleAllNotifications` runs these steps in
 * order on a local list. The encoded entries gather in the static `scheduledNotifications` until
 * `flush` sends and empties it, so whatever is added by `scheduleNotification` goes nowhere before
 * a `flush`.
 */
#include "app/notifications/NotificationHandler.h"

#include <cstdlib>
#include <utility>

#include "core/device/JavaClasses.h"
#include "core/text/StringUtils.h"
#include "core/time/OrbTime.h"
#include "core/time/TimeUnits.h"
#include "menus/popups/NotificationController.h"
#include "model/data/Parameters.h"
#include "model/data/ValueLists.h"
#include "model/localization/Translate.h"
#include "platform/base/Numbers.h"
#include "platform/java/EngineJniBridge.h"

namespace {

// The limit applies after sorting, so the entries beyond it that are dropped are the latest ones.
constexpr std::size_t kMostNotifications = 9;
constexpr int kDefaultGapMinutes = 15;

// An empty list gives an empty text, which `scheduleNotificationWithText` then leaves out. The
// check also keeps the remainder from dividing by zero.
std::string pickOne(const EngineValueVector& texts) {
    return texts.empty() ? std::string() : texts[static_cast<std::size_t>(std::rand()) % texts.size()].asString();
}

}  // namespace

LocalNotification::LocalNotification(double delaySeconds, std::string identifier, std::string text,
                                     std::string actionText)
    : identifier(std::move(identifier)),
      text(std::move(text)),
      actionText(std::move(actionText)),
      delaySeconds(delaySeconds),
      fireTime(OrbTime::currentTimeServer() + delaySeconds) {}

void NotificationHandler::scheduleAllNotifications() {
    if (!NotificationController::areNotificationsEnabled()) return;
    if (!boolForKey(Parameters::getParameters(), "localNotificationsEnabled", true)) return;

    List list;
    scheduleReturnToGameNotifications(list);
    sortAndScheduleNotifications(list);
    flush();
}

void NotificationHandler::cancelAllNotifications() {
    EngineJniBridge::call(JavaNotificationHandler::cancelAllNotifications);
}

// Hours and groups of texts are paired by index, and the surplus of the longer list is ignored:
// hours 24 and 48 with three groups use the first two groups. One text is picked at random from
// each group.
void NotificationHandler::scheduleReturnToGameNotifications(List& list) {
    const std::vector<int> hours = intsForKey(Parameters::getParameters(), "returnToGameNotificationsHours");
    const EngineValueVector& groups = valueVectorForKey(Parameters::getParameters(), "returnToGameNotifications");
    for (std::size_t index = 0; index < std::min(hours.size(), groups.size()); ++index) {
        const double seconds = static_cast<double>(hours[index]) * kSecondsPerHour;
        scheduleNotificationWithText(list, pickOne(groups[index].asValueVector()), seconds);
    }
}

void NotificationHandler::scheduleNotificationWithText(List& list, const std::string& text, double seconds) {
    // An entry of zero or negative hours schedules nothing.
    if (seconds > 0 && !text.empty()) list.emplace_back(seconds, "", translate(text), translate("Open"));
}

void NotificationHandler::sortAndScheduleNotifications(List& list) {
    // A stable sort keeps entries with equal times in the order of the parameters.
    std::ranges::stable_sort(list, {}, &LocalNotification::fireTime);

    const double gapMinutes = intForKey(Parameters::getParameters(), "notificationDelay", kDefaultGapMinutes);
    for (std::size_t index = 0; index < std::min(list.size(), kMostNotifications); ++index) {
        LocalNotification& next = list[index];
        // Each entry is measured against the one before it after that one has been moved, so
        // delays add up. With a gap of 15 minutes, times of 0, 5 and 10 minutes become 0, 15 and
        // 30, while 0, 5 and 40 become 0, 15 and 40.
        if (index > 0)
            next.fireTime = std::max(next.fireTime, list[index - 1].fireTime + gapMinutes * kSecondsPerMinute);
        scheduleNotification(next.text, next.identifier, next.fireTime, next.actionText, static_cast<int>(index) + 1,
                             next.extra);
    }
}

void NotificationHandler::scheduleNotification(const std::string& text, const std::string& identifier, double fireTime,
                                               const std::string& actionText, int number, int extra) {
    // The Java side gets seconds from now, not a server time, and the fraction is cut off: 90.7
    // seconds left are sent as 90.
    const int seconds = truncateToInt(fireTime - OrbTime::currentTimeServer());
    scheduledNotifications.push_back(concatenateFromVector(
        {text, identifier, std::to_string(seconds), std::to_string(number), std::to_string(extra), actionText}, "|"));
}

void NotificationHandler::flush() {
    if (scheduledNotifications.empty()) return;

    // The exchange empties the list as it is sent, so a second `flush` does not hand over the same
    // entries again.
    EngineJniBridge::call(JavaNotificationHandler::scheduleNotifications,
                          concatenateFromVector(std::exchange(scheduledNotifications, {}), ";"));
}
