#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

/// Receives the seconds that have passed since it was last called, or since it was scheduled.
using ScheduleCallback = std::function<void(float)>;

/// Tells a target's scheduled callbacks apart: a name, or the member function that is called.
class ScheduleKey {
public:
    ScheduleKey(const char* name) : identity(name) {}
    ScheduleKey(std::string name) : identity(std::move(name)) {}
    template <class Target>
    ScheduleKey(void (Target::*method)(float)) : identity(reinterpret_cast<const char*>(&method), sizeof method) {}

    bool operator==(const ScheduleKey&) const = default;

private:
    std::string identity;
};

/// When a scheduled callback is due. The default is every frame.
struct ScheduleTiming {
    float interval = 0;
    float firstDelay = 0;
    bool repeats = true;

    static ScheduleTiming once(float delay) { return {0, delay, false}; }
    static ScheduleTiming every(float interval, std::optional<float> firstDelay = {}) {
        return {interval, firstDelay.value_or(interval), true};
    }
};

template <class Target>
ScheduleCallback bindScheduled(Target* target, void (Target::*method)(float)) {
    return [target, method](float dt) { (target->*method)(dt); };
}
