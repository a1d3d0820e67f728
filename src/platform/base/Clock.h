#pragma once

#include <atomic>

/// The one source of time: the system's, unless a test has put a `ManualClock` in its place. Any thread.
class Clock {
public:
    static const Clock& get();
    static bool isReplaced();

    /// The device's calendar time, in seconds since 1970. The player can change it.
    virtual double wallSeconds() const = 0;
    /// Seconds since an arbitrary moment; never goes back. For frame times and durations.
    virtual double steadySeconds() const = 0;

protected:
    ~Clock() = default;
};

/// A clock that moves only when told. It is the process's clock for as long as it lives.
class ManualClock final : public Clock {
public:
    static constexpr double kDefaultWallSeconds = 1'750'000'000;

    explicit ManualClock(double wallSeconds = kDefaultWallSeconds);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    double wallSeconds() const override { return wallAtStart + elapsed; }
    double steadySeconds() const override { return elapsed; }

    void advance(double seconds) { elapsed += seconds; }
    /// As when the player sets the device's date: steady time stays.
    void setWallSeconds(double seconds) { wallAtStart = seconds - elapsed; }

private:
    std::atomic<double> wallAtStart;
    std::atomic<double> elapsed{0};
    const Clock* replaced;
};
