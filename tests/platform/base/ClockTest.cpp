/*
 * Checks that a ManualClock takes over Clock::get() for its own lifetime, and that real time, give
 * or take a minute, returns afterwards.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/base/Clock.h"

namespace {

TEST(Clock, AManualClockStandsInWhileItLives) {
    {
        ManualClock clock(1000);
        clock.advance(2.5);
        EXPECT_EQ(Clock::get().wallSeconds(), 1002.5);

        // Setting the wall time leaves the steady time alone, which still shows just the 2.5
        // seconds advanced.
        clock.setWallSeconds(10);
        EXPECT_EQ(Clock::get().wallSeconds(), 10);
        EXPECT_EQ(Clock::get().steadySeconds(), 2.5);
    }
    EXPECT_NEAR(Clock::get().wallSeconds(), std::time(nullptr), 60);
}

}  // namespace
