/*
 * Checks how durations and timestamps turn into text, how local, UTC and server time convert into
 * each other, and that the stopwatch is independent of the date. Tests that depend on the present
 * hold a ManualClock. The time zone tests set TZ for the whole process and unset it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/time/Dates.h"
#include "core/time/Durations.h"
#include "core/time/OrbTime.h"
#include "core/time/Stopwatch.h"
#include "core/time/TimeUnits.h"
#include "support/JavaSideTest.h"

TEST(Durations, ReadAsCountdowns) {
    // The flag of the short clock form picks hours and minutes: 125 seconds give 2:05 without it
    // and 0:02 with it. Without it, 90060 seconds still give 25:01, since hours do not wrap into
    // days.
    const std::pair<std::string, const char*> cases[] = {
        {clockStringFromSeconds(59.5), "1:00"},
        {clockStringFromSeconds(3600), "1:00:00"},
        {clockStringFromSecondsLong(125), "00:02:05"},
        {clockStringFromSecondsShort(125, "%d:%02d", false), "2:05"},
        {clockStringFromSecondsShort(125, "%d:%02d", true), "0:02"},
        {clockStringFromSecondsShort(90060, "%02d:%02d", false), "25:01"},
        {timeStringFromSeconds(0, true), "00 s"},
        {timeStringFromSeconds(60, false), "1 m 00 s"},
        {timeStringFromSeconds(3725, true), "1 h 02 m"},
        {timeStringFromSeconds(7200, true), "2 h"},
        {timeStringFromSeconds(90000, false), "1 day 01 h"},
        {timeStringFromSeconds(2 * kSecondsPerDay, true), "2 days"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

/// One hour ahead of UTC, and two in summer.
class InCentralEurope : public testing::Test {
protected:
    static constexpr int kSummerNight = 1'750'026'609;  // 2025-06-15 22:30:09 UTC

    // POSIX counts offsets westwards from UTC, so CET-1 lies one hour ahead of it.
    InCentralEurope() { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true); }
    ~InCentralEurope() override { unsetenv("TZ"); }
};

TEST_F(InCentralEurope, TimestampsPrintInLocalTimeOrUtc) {
    EXPECT_EQ(timeStringFromTimestampUTC(kSummerNight), "2025-06-15 22:30:09");
    // The bare date follows UTC, while the local forms below have already turned to the 16th.
    EXPECT_EQ(dateStringFromTimestamp(kSummerNight), "15. 06. 2025.");
    EXPECT_EQ(dateTimeStringFromTimestamp(kSummerNight, true), "2025-06-16 00:30:09");
    EXPECT_EQ(dateTimeStringFromTimestamp(kSummerNight, false), "2025-06-16");
    EXPECT_EQ(minutesInDayFromTimestamp(kSummerNight), 30);
    EXPECT_EQ(secondsInDayFromTimestampUTC(kSummerNight), 81009);

    const ManualClock clock(kSummerNight + 12 * kSecondsPerHour);
    // The clock stands at 12:30 local time on the 16th. A stamp from the same local day shrinks to
    // its time, and one from the evening before keeps its date.
    EXPECT_EQ(dateTimeStringFromTimestamp(kSummerNight), "00:30");
    EXPECT_EQ(dateTimeStringFromTimestamp(kSummerNight - kSecondsPerHour), "2025-06-15 23:30");
}

TEST_F(InCentralEurope, TheLocalOffsetIgnoresDaylightSaving) {
    // The winter offset of 3600 seconds applies, although 7200 are in force that night.
    EXPECT_EQ(globalToLocalTimestamp(kSummerNight), kSummerNight + kSecondsPerHour);
    EXPECT_EQ(localToGlobalTimestamp(kSummerNight), kSummerNight - kSecondsPerHour);
}

TEST(Dates, DaysTurnAtUtcMidnight) {
    EXPECT_FALSE(checkIfDifferentDay(0, 86399.9));
    EXPECT_TRUE(checkIfDifferentDay(86400, 86399));
    EXPECT_TRUE(checkIfNextDay(86399, 86400));
    EXPECT_FALSE(checkIfNextDay(86400, 86399));
    EXPECT_FALSE(checkIfNextDay(0, 2 * kSecondsPerDay));
}

TEST(OrbTime, ServerTimeRunsOnFromWhatTheServerSaid) {
    ManualClock clock(1000);
    EXPECT_EQ(OrbTime::currentTimeServer(), 1000);
    EXPECT_EQ(OrbTime::updateServerTime(400), -600);
    clock.advance(2.5);
    EXPECT_EQ(OrbTime::currentTimeServer(), 402.5);
    EXPECT_EQ(OrbTime::currentTimeLocal(), 1002.5);
    // The offset is static and would otherwise shift server time for later tests in the process.
    OrbTime::timeOffset = 0;
}

TEST(Stopwatch, IgnoresChangesOfTheDate) {
    ManualClock clock;
    const auto start = veskutils::time::stopwatch();
    clock.advance(0.25);
    clock.setWallSeconds(0);
    EXPECT_EQ(veskutils::time::measure(start), 250'000);
}

using LocalizedDates = JavaSideTest;

TEST_F(LocalizedDates, TakeThePlaceOfEveryMarker) {
    constexpr double kMidJune = 1'750'000'000;
    std::string text = "[date], yes, [date]";
    setLocalizedDate(text, kMidJune, true, "en");
    EXPECT_EQ(text, "June 2025, yes, June 2025");

    text = "[date]";
    setLocalizedDate(text, kMidJune, false, "en");
    // The stamp is 15:06 UTC, which is already the 16th in zones nine or more hours ahead.
    EXPECT_THAT(text, testing::ContainsRegex("1[56]"));
}
