/*
 * Gives lengths of time as whole numbers, for integer division and remainder.
 */
#pragma once

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
