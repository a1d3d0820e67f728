/*
 * Reads the device's wall clock and adds a shared atomic offset to it to give the server's time.
 */
#include "core/time/OrbTime.h"

#include "platform/base/Clock.h"

std::atomic<double> OrbTime::timeOffset = 0;

double OrbTime::currentTimeLocal() {
    return Clock::get().wallSeconds();
}

double OrbTime::currentTimeServer() {
    return timeOffset + currentTimeLocal();
}

double OrbTime::updateServerTime(double serverTime) {
    return timeOffset = serverTime - currentTimeLocal();
}
