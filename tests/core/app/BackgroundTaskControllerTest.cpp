/*
 * Checks that background tasks are counted correctly and numbered without reuse, also under
 * concurrent use.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/app/BackgroundTaskController.h"

TEST(BackgroundTasks, AreCountedAndTheirIdsNeverReused) {
    BackgroundTaskController tasks;
    EXPECT_EQ(BackgroundTaskController::get(), &tasks);
    EXPECT_EQ(tasks.startBackgroundTask(), 1);
    EXPECT_EQ(tasks.startBackgroundTask(), 2);

    // Ends task 1; the repeat and the unknown 99 are ignored, so the count goes from 2 to 1.
    for (const int id : {1, 1, 99}) tasks.endBackgroundTask(id);
    EXPECT_EQ(tasks.getNumOfBgTasks(), 1);

    tasks.endAllTasks();
    EXPECT_EQ(tasks.getNumOfBgTasks(), 0);
    EXPECT_EQ(tasks.startBackgroundTask(), 3);
}

TEST(BackgroundTasks, CanBeStartedAndEndedFromSeveralThreads) {
    BackgroundTaskController tasks;
    const auto work = [&] {
        for (int i = 0; i < 5000; ++i) tasks.endBackgroundTask(tasks.startBackgroundTask());
    };
    { const std::jthread first(work), second(work), third(work); }
    EXPECT_EQ(tasks.getNumOfBgTasks(), 0);
    // Three threads used 5000 ids each, so 15001 shows none was lost.
    EXPECT_EQ(tasks.startBackgroundTask(), 15001);
}
