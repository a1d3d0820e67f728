/*
 * Turns timestamps into calendar fields, local or UTC, and from these makes texts and times of
 * day. Days are compared by number: local ones through the midnight they began at, the others
 * directly from the seconds.
 */
#include "core/time/Dates.h"

#include <cmath>
#include <ctime>

#include "core/device/IosFunctions.h"
#include "core/text/StringUtils.h"
#include "core/time/OrbTime.h"
#include "core/time/TimeUnits.h"
#include "platform/base/Numbers.h"

namespace {

constexpr std::string_view kDateMarker = "[date]";
constexpr const char* kDateAndTimeFormat = "%Y-%m-%d %H:%M:%S";

std::tm inLocalTime(std::time_t timestamp) {
    std::tm fields{};
    tzset();  // The player may have changed zones, and localtime_r need not look.
    localtime_r(&timestamp, &fields);
    return fields;
}

std::tm inUtc(std::time_t timestamp) {
    std::tm fields{};
    gmtime_r(&timestamp, &fields);
    return fields;
}

std::string print(const char* format, const std::tm& fields) {
    char text[30];
    // `strftime` returns the length written, or 0 if the text does not fit, which gives an empty
    // string.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

int secondsInDay(const std::tm& fields) {
    return fields.tm_hour * kSecondsPerHour + fields.tm_min * kSecondsPerMinute + fields.tm_sec;
}

std::time_t dayOfLocalMidnight(std::time_t timestamp) {
    // Taking off the time of day leads back to local midnight, shared by the whole day. Two hours
    // ahead of UTC, 180000 is 04:00, so 180000 - 14400 = 165600, which is day 1; 251999, the day's
    // last second, leads to 165600 too.
    return (timestamp - secondsInDay(inLocalTime(timestamp))) / kSecondsPerDay;
}

double dayNumber(double timestamp) {
    // 86399 still belongs to day 0, and 86400 begins day 1.
    return std::trunc(timestamp / kSecondsPerDay);
}

}  // namespace

std::string dateTimeStringFromTimestamp(int timestamp) {
    const bool isToday = checkIfSameDateLocal(timestamp, truncateToInt(OrbTime::currentTimeLocal()));
    return isToday ? hoursMinutesStringFromTimestamp(timestamp) : print("%Y-%m-%d %H:%M", inLocalTime(timestamp));
}

std::string dateTimeStringFromTimestamp(int timestamp, bool withTime) {
    return print(withTime ? kDateAndTimeFormat : "%Y-%m-%d", inLocalTime(timestamp));
}

std::string timeStringFromTimestampUTC(int timestamp) {
    return print(kDateAndTimeFormat, inUtc(timestamp));
}

std::string dateStringFromTimestamp(int timestamp) {
    return print("%d. %m. %Y.", inUtc(timestamp));
}

std::string hoursMinutesStringFromTimestamp(int timestamp) {
    return print("%H:%M", inLocalTime(timestamp));
}

void setLocalizedDate(std::string& text, double timestamp, bool monthYear, const std::string& language) {
    // Spares texts without the marker the call to the device.
    if (text.find(kDateMarker) == std::string::npos) return;
    const std::string date = monthYear ? IosFunctions::getLocalizedDateMonthYear(timestamp, language)
                                       : IosFunctions::getLocalizedDateFullShort(timestamp, language);
    stringReplaceAll(text, kDateMarker, date);
}

int minutesInDayFromTimestamp(int timestamp) {
    // The division drops started minutes: 14:05:59 gives 845.
    return secondsInDayFromTimestampLocal(timestamp) / kSecondsPerMinute;
}

int secondsInDayFromTimestampLocal(int timestamp) {
    return secondsInDay(inLocalTime(timestamp));
}

int secondsInDayFromTimestampUTC(int timestamp) {
    return secondsInDay(inUtc(timestamp));
}

int localTimeOffsetInSeconds(int timestamp) {
    std::tm fields = inUtc(timestamp);
    fields.tm_isdst = 0;
    // `mktime` reads the UTC fields as if they were local standard time. One hour ahead of UTC,
    // 12:00 is taken for 11:00 UTC, and the difference is 3600.
    return static_cast<int>(timestamp - std::mktime(&fields));
}

int globalToLocalTimestamp(int timestamp) {
    return timestamp + localTimeOffsetInSeconds(timestamp);
}

int localToGlobalTimestamp(int timestamp) {
    // The offset is looked up with the local timestamp. Since daylight saving is left out, this
    // undoes `globalToLocalTimestamp` as long as the zone keeps its standard time.
    return timestamp - localTimeOffsetInSeconds(timestamp);
}

bool checkIfSameDateLocal(int a, int b) {
    return dayOfLocalMidnight(a) == dayOfLocalMidnight(b);
}

bool checkIfDifferentDay(double a, double b) {
    return dayNumber(a) != dayNumber(b);
}

bool checkIfNextDay(double earlier, double later) {
    // Counts day borders, not hours: 86399 and 86400 are one second apart and still follow each
    // other as days.
    return dayNumber(earlier) + 1 == dayNumber(later);
}
