/*
 * Runs the thread controller under a manual clock, with the test's own thread calling the frame
 * loop. Jobs append a letter to a shared string, and frame runs one round and hands the letters
 * back, so that order can be compared as text. Where queue contents matter, a gate keeps workers
 * busy while the test fills the queues. Letters written by a worker are read after waiting for
 * that worker.
 */
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "core/threads/ThreadController.h"
#include "platform/base/Clock.h"
#include "platform/base/EngineBoxes.h"

namespace {

/// Holds workers inside a job until it is opened.
class Gate {
public:
    void hold(std::size_t worker) {
        const auto entered = std::make_shared<std::latch>(1);
        // The job shares ownership of both latches, so they stay valid even if hold has returned
        // or the gate is gone.
        runOnThread(worker, [entered, opened = opened] {
            entered->count_down();
            opened->wait();
        });
        // Returning once the worker is inside the job ensures that jobs added later wait behind
        // it.
        entered->wait();
    }
    void open() { opened->count_down(); }

private:
    std::shared_ptr<std::latch> opened = std::make_shared<std::latch>(1);
};

class Threads : public testing::Test {
protected:
    ThreadController::Work record(char name) {
        return [this, name] { ran += name; };
    }

    std::string frame() {
        threads->glThreadLoop();
        // Taking the letters also clears them, so a frame reports just what ran in it.
        return std::exchange(ran, {});
    }

    ManualClock clock;
    std::string ran;
    Gate gate;
    // Declared last and so destroyed first, while the string, gate and clock that its jobs use
    // still exist.
    std::optional<ThreadController> threads{std::in_place, 2};
};

}  // namespace

TEST_F(Threads, DueJobsRunInTheOrderQueuedAndTheirOwnJobsAFrameLater) {
    runWithDelay(record('a'), 1);
    runWithDelay(record('z'), 2);
    runOnGLThread([&] { runOnGLThread(record('c')); });
    runOnGLThread(record('b'));

    clock.advance(2);
    EXPECT_EQ(frame(), "ab");
    // A job queued by a running job has to wait a frame; otherwise a job that queues itself again
    // could keep one frame from ending.
    EXPECT_EQ(frame(), "c");
    EXPECT_FALSE(threads->hasDueJobs());
    // A delay of 2 is not over at exactly 2 seconds, so the clock has to move past it.
    clock.advance(0.001);
    EXPECT_TRUE(threads->hasDueJobs());
    EXPECT_EQ(frame(), "z");
}

TEST_F(Threads, LimitedJobsFromAWorkerSpreadOverFrames) {
    waitForThread(runInBackground([&] {
        for (char name = 'a'; name < 'a' + 25; ++name) runOnGLThreadWithLimitedJobsPerFrame(record(name));
    }));
    // Ten limited jobs run in a frame, so the 25 need three. Waiting for the worker first makes
    // sure they are all queued by now.
    EXPECT_EQ(frame(), "abcdefghij");
    EXPECT_EQ(frame(), "klmnopqrst");
    EXPECT_EQ(frame(), "uvwxy");
}

TEST_F(Threads, CancellingTakesExactlyOneTagAndSparesLimitedJobs) {
    runWithDelay(record('a'), 0, "screen");
    runWithDelay(record('b'), 0, "screen2");
    runOnGLThread(record('c'));
    runOnGLThreadWithLimitedJobsPerFrame(record('d'));
    cancelJobsWithTag("screen");
    // The empty tag takes 'c', which was queued without one, but leaves the limited 'd'. "screen"
    // matched as a whole, so "screen2" stays too.
    cancelJobsWithTag("");
    clock.advance(1);
    EXPECT_EQ(frame(), "bd");
}

TEST_F(Threads, AJobCanCallOffOthersDueInTheSameFrame) {
    runOnGLThread([] { cancelJobsWithTag("closed screen"); });
    // This job is already due when the one before it cancels its tag, so the controller must look
    // at cancellations between jobs of the same frame.
    runWithDelay(record('a'), 0, "closed screen");
    runOnGLThread(record('b'));
    // Clearing from inside a frame also drops the limited job, which cancelling by tag would
    // spare.
    runOnGLThread([&] { threads->clear(); });
    runOnGLThread(record('c'));
    runOnGLThreadWithLimitedJobsPerFrame(record('d'));
    clock.advance(1);
    EXPECT_EQ(frame(), "b");
}

TEST_F(Threads, WhatAJobHoldsMayQueueJobsWhenItDies) {
    const auto jobWithLastWords = [&](char name) {
        // The pointer is null but its deleter still runs when the last copy goes, so destroying
        // the job queues another. A controller that destroyed jobs while holding a non-recursive
        // lock on its queue would deadlock here.
        return [held = std::shared_ptr<void>(nullptr, [this, name](void*) { runOnGLThread(record(name)); })] {};
    };
    runWithDelay(jobWithLastWords('a'), 1, "tag");
    threads->clear();
    runWithDelay(jobWithLastWords('b'), 1, "tag");
    cancelJobsWithTag("tag");
    runOnGLThread(jobWithLastWords('c'));
    // The jobs dropped by clear and cancel left 'a' and 'b' behind for this frame. The third one
    // dies in this frame, so its 'c' comes in the next.
    EXPECT_EQ(frame(), "ab");
    EXPECT_EQ(frame(), "c");
}

TEST_F(Threads, BackgroundJobsGoToTheLeastLoadedWorkerButNeverTheLoadingOne) {
    gate.hold(1);
    gate.hold(2);
    EXPECT_FALSE(threads->areWorkersIdle());
    // Workers 1 and 2 carry one job each, and the tie goes to the lower number. The next job then
    // goes to 2, and worker 0 is passed over although it is idle.
    EXPECT_EQ(runInBackground([] {}), 1u);
    EXPECT_EQ(runInBackground([] {}), 2u);
    // There is no worker 99, so the job is placed like a background job.
    EXPECT_EQ(runOnThread(99, [] {}), 1u);
    // Waiting for an unknown worker has to return at once, since the gate is still closed.
    waitForThread(99);

    gate.open();
    threads->wait();
    EXPECT_TRUE(threads->areWorkersIdle());
}

TEST_F(Threads, ClearDropsOnlyTheJobsThatWaitAtThatMoment) {
    // With worker 0 held, 'a' and 'b' are certain to be still waiting when clear is called.
    gate.hold(0);
    runOnThread(0, record('a'));
    runOnThread(0, record('b'));
    threads->clear();
    runOnThread(0, record('c'));
    runOnThread(0, record('d'));

    gate.open();
    threads->wait();
    EXPECT_EQ(ran, "cd");
}

TEST_F(Threads, TheLoadingWorkerCanWaitForOthersOnADeviceThatReportsNoCores) {
    // Even with a count of 0 there has to be a worker besides the loading one, or the wait inside
    // this job would be for its own thread.
    threads.emplace(0);
    runOnThread(0, [&] {
        waitForThread(runInBackground(record('a')));
        // A worker that waits for itself must return at once, as its current job cannot finish
        // before the wait does.
        waitForThread(0);
        ran += 'b';
    });
    waitForThread(0);
    EXPECT_EQ(ran, "ab");
}

TEST_F(Threads, AWorkerReleasesWhatItsJobAutoreleased) {
    const std::size_t before = EngineRef::liveObjectCount();
    waitForThread(runInBackground([] { EngineString::create("temporary"); }));
    // The temporary string must be released before the job counts as finished, or the count would
    // still be one higher here.
    EXPECT_EQ(EngineRef::liveObjectCount(), before);
}

TEST_F(Threads, NoJobIsLostOrReorderedUnderContention) {
    constexpr int kJobsEach = 2000;
    // A plain array is enough because the counting jobs run on the test's thread. The loop at the
    // end looks at the workers before the queue; the other way round, a last job could be queued
    // between the two checks.
    std::array<int, 3> next{};
    for (std::size_t worker = 0; worker < next.size(); ++worker) {
        for (int job = 0; job < kJobsEach; ++job) {
            runOnThread(worker,
                        [&, worker, job] { runOnGLThread([&, worker, job] { EXPECT_EQ(next[worker]++, job); }); });
        }
    }
    while (!threads->areWorkersIdle() || threads->hasDueJobs()) frame();
    EXPECT_EQ(next, (std::array{kJobsEach, kJobsEach, kJobsEach}));
}

TEST_F(Threads, TeardownEndsJobsThatWaitForEachOtherAndLeavesTheFunctionsHarmless) {
    // The job queues itself again on worker 1, so the wait for that worker on worker 0 may not end
    // until teardown breaks it off.
    std::function<void()> endless = [&] { runOnThread(1, endless); };
    std::latch waiting(1);
    runOnThread(1, endless);
    runOnThread(0, [&] {
        waiting.count_down();
        waitForThread(1);
        runOnGLThread(record('a'));
    });
    // Makes sure worker 0 has started its job before the controller is destroyed.
    waiting.wait();
    threads.reset();

    EXPECT_EQ(ThreadController::get(), nullptr);
    // Without a controller the free functions do nothing, and the returned worker number is 0.
    runOnGLThread(record('b'));
    EXPECT_EQ(runOnThread(1, record('c')), 0u);
    waitForThread(1);
    EXPECT_EQ(ran, "");
}

TEST(ThreadPool, WithOnlyReservedWorkersTheFirstTakesEverything) {
    // Worker 0 is reserved and there is no other, so the pool has to fall back on it instead of
    // finding no worker.
    ThreadPool pool({0}, 0);
    bool done = false;
    EXPECT_EQ(pool.addJob([&] { done = true; }), 0u);
    // The wait is also what makes it valid to read the plain bool written by the worker.
    pool.wait();
    EXPECT_TRUE(done);
}
