#pragma once

inline constexpr int minutesPerHour = 60;
inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = minutesPerHour * secondsPerMinute;
inline constexpr int secondsPerDay = 24 * secondsPerHour;
