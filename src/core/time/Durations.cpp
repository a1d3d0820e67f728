/*
 * Splits a number of seconds into hours, minutes and seconds in one place, `Duration`, and prints
 * the fields that each style of countdown needs.
 */
#include "core/time/Durations.h"

#include <cmath>
#include <cstdio>

#include "core/time/TimeUnits.h"
#include "platform/base/Numbers.h"

namespace {

struct Duration {
    // Rounds before the split, so that 59.6 becomes 60 and shows as "1:00", not "0:60".
    explicit Duration(double exactSeconds) : total(truncateToInt(std::round(exactSeconds))) {}

    // Must stay the first member, because the others are computed from it in the order of
    // declaration.
    int total;
    // Hours do not wrap at a day: 90000 seconds are 25 hours.
    int hours = total / kSecondsPerHour;
    int minutes = total % kSecondsPerHour / kSecondsPerMinute;
    int seconds = total % kSecondsPerMinute;
};

struct Amount {
    int value;
    const char* unit;
};

template <typename... Fields>
std::string print(const char* format, Fields... fields) {
    char text[64];
    // Longer output is cut to 63 characters.
    std::snprintf(text, sizeof text, format, fields...);
    return text;
}

std::pair<Amount, Amount> largestUnits(const Duration& time) {
    if (time.total < kSecondsPerHour) return {{time.minutes, " m"}, {time.seconds, " s"}};
    if (time.total < kSecondsPerDay) return {{time.hours, " h"}, {time.minutes, " m"}};
    const int days = time.total / kSecondsPerDay;
    // 90000 seconds leave 3600 beyond the one day, hence "1 day" and 1 hour.
    return {{days, days == 1 ? " day" : " days"}, {time.total % kSecondsPerDay / kSecondsPerHour, " h"}};
}

}  // namespace

std::string clockStringFromSeconds(double seconds) {
    const Duration time(seconds);
    if (time.hours == 0) return print("%d:%02d", time.minutes, time.seconds);
    return print("%d:%02d:%02d", time.hours, time.minutes, time.seconds);
}

std::string clockStringFromSecondsLong(double seconds) {
    const Duration time(seconds);
    return print("%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
}

std::string clockStringFromSecondsShort(double seconds, const std::string& format, bool forceHours) {
    const Duration time(seconds);
    if (time.hours > 0 || forceHours) return print(format.c_str(), time.hours, time.minutes);
    return print(format.c_str(), time.minutes, time.seconds);
}

std::string timeStringFromSeconds(double seconds, bool dropZeroMinor) {
    const auto [larger, smaller] = largestUnits(Duration(seconds));
    // From an hour on the larger value is at least 1, so this concerns times under a minute; zero
    // gives "00 s".
    if (larger.value == 0) return print("%02d%s", smaller.value, smaller.unit);
    if (smaller.value == 0 && dropZeroMinor) return print("%d%s", larger.value, larger.unit);
    return print("%d%s %02d%s", larger.value, larger.unit, smaller.value, smaller.unit);
}
