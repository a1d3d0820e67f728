#pragma once

#include <atomic>

/// The game's clock, in seconds since 1970: as the device has it, and as the server has it. Any thread.
class OrbTime {
public:
    OrbTime() = delete;

    static double currentTimeLocal();
    /// The local time until the server has told its own.
    static double currentTimeServer();
    /// Learns how far the server's clock is ahead of the device's, and returns that.
    static double updateServerTime(double serverTime);

    static std::atomic<double> timeOffset;
};
