#pragma once

/// Durations as countdowns show them, rounded to whole seconds. Any thread.

#include <string>

/// "2:05", and from an hour on "1:00:00".
std::string clockStringFromSeconds(double seconds);
/// "00:02:05".
std::string clockStringFromSecondsLong(double seconds);
/// Two fields through a printf format that takes two ints: hours and minutes from an hour on or when forced,
/// otherwise minutes and seconds.
std::string clockStringFromSecondsShort(double seconds, const std::string& format, bool forceHours);
/// The two largest units: "05 s", "1 h 02 m", "1 day 01 h". With `dropZeroMinor`, "2 h" in place of "2 h 00 m".
std::string timeStringFromSeconds(double seconds, bool dropZeroMinor);
