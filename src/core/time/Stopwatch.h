#pragma once

#include <chrono>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

/// Times a stretch of code on the steady clock. Any thread.
namespace veskutils::time {

using TimePoint = std::chrono::duration<double>;

inline TimePoint stopwatch() {
    return TimePoint(Clock::get().steadySeconds());
}

/// Whole microseconds since `start`.
inline int measure(TimePoint start) {
    return truncateToInt(std::chrono::duration<double, std::micro>(stopwatch() - start).count());
}

/// Marks a place worth timing. The game writes no log, so this does nothing.
inline void log(TimePoint /*start*/, std::string_view /*text*/) {}

}  // namespace veskutils::time
