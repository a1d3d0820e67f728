#pragma once

/// Numbers as the screens show them, independent of the process's locale. Any thread.

#include <string>
#include <string_view>

/// Fixed notation with commas between thousands: "1,234.50".
std::string stringFromFloat(float value, int decimals);

/// The value in full up to `fullLimit`, and beyond it abbreviated: "2K", "1.5M", or with `plus` "15M+".
std::string prettyStringFromInt(int value, int fullLimit, int decimals, bool plus);

/// The digits in groups of three: "-123,456".
std::string stringWithSeparatorFromInt(int value, std::string_view separator);

/// `value` as a share of `total`, at most 100. With nothing to reach, all is reached.
float toPercent(int value, int total);
