#pragma once

/// Timestamps (seconds since 1970) as texts, as times of day and as days. "Local" is the device's time zone.
/// Any thread.

#include <string>

/// Local "14:05" on the present day, "2025-06-15 14:05" on any other.
std::string dateTimeStringFromTimestamp(int timestamp);
/// Local "2025-06-15 14:05:09", or the date alone.
std::string dateTimeStringFromTimestamp(int timestamp, bool withTime);
/// "2025-06-15 14:05:09".
std::string timeStringFromTimestampUTC(int timestamp);
/// "15. 06. 2025.", in UTC.
std::string dateStringFromTimestamp(int timestamp);
/// Local "14:05".
std::string hoursMinutesStringFromTimestamp(int timestamp);
/// Replaces every "[date]" by the date as the device writes it in that language.
void setLocalizedDate(std::string& text, double timestamp, bool monthYear, const std::string& language);

int minutesInDayFromTimestamp(int timestamp);
int secondsInDayFromTimestampLocal(int timestamp);
int secondsInDayFromTimestampUTC(int timestamp);

/// How far local standard time is ahead of UTC. Daylight saving is left out.
int localTimeOffsetInSeconds(int timestamp);
int globalToLocalTimestamp(int timestamp);
int localToGlobalTimestamp(int timestamp);

bool checkIfSameDateLocal(int a, int b);
/// These two count in UTC days.
bool checkIfDifferentDay(double a, double b);
bool checkIfNextDay(double earlier, double later);
