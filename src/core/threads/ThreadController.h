#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "core/app/Current.h"
#include "core/threads/ThreadPool.h"
#include "platform/base/ThreadingDelegate.h"

/// The one place where work changes threads: long jobs go to the workers, and results come back as GL jobs.
/// Any thread may queue or cancel; the two loops run on the GL thread, where the director runs the first once a frame.
/// No job runs or is destroyed under a lock.
class ThreadController : public ThreadingDelegate, public Current<ThreadController, BecomesCurrent::WhenTold> {
public:
    using Work = std::function<void()>;

    /// The worker that takes only the jobs addressed to it, and so runs the loaders one after the other.
    static constexpr std::size_t kLoadingWorker = 0;
    static constexpr std::size_t kLimitedJobsPerFrame = 10;

    /// Starts the loading worker, and one more for each hardware thread, but at least one; then becomes current.
    ThreadController();
    explicit ThreadController(std::size_t hardwareThreads);
    ~ThreadController() override;

    /// Once a frame: runs the jobs that are due, in the order queued, and then a share of the limited ones.
    void glThreadLoop(float dt = 0) override;
    void glThreadWithLimitedJobsPerFrameLoop(float dt = 0);

    void runOnGLThread(Work work);
    /// The delay is measured on the device's wall clock.
    void runWithDelay(Work work, double seconds, const std::string& tag = {});
    void runOnGLThreadWithLimitedJobsPerFrame(Work work);
    /// Drops every GL job with this tag that has not begun, even one due in this frame; limited jobs stay.
    /// The empty tag is that of all untagged jobs.
    void cancelJobsWithTag(const std::string& tag);

    /// Both return the index of the worker that took the job.
    std::size_t runInBackground(Work work);
    std::size_t runOnThread(std::size_t index, Work work);
    /// Blocks until that worker has nothing left to do. Another worker may call it too.
    void waitForThread(std::size_t index);

    /// Drops every job that waits at this moment, on the workers and for the GL thread.
    void clear();
    /// Blocks until every worker has run out of jobs.
    void wait();

    /// No worker has a job, running or waiting.
    bool areWorkersIdle() const;
    /// The next frame has jobs to run. Delayed jobs count only once they are due.
    bool hasDueJobs() const;

private:
    struct Job {
        Work work;
        double dueTime = 0;
        std::string tag = {};
    };
    using JobList = std::deque<Job>;

    void append(JobList& list, Job job);
    void runFrameJobs(JobList& list);

    mutable std::mutex mutex;
    JobList glJobs;
    JobList limitedJobs;
    /// What this frame has taken from the two lists and not yet run; kept here so that cancelling still reaches it.
    JobList frameJobs;
    JobList limitedFrameJobs;
    ThreadPool pool;
};

/// These forward to `ThreadController::get()`, and do nothing while there is none.
void runOnGLThread(ThreadController::Work work);
void runWithDelay(ThreadController::Work work, double seconds, const std::string& tag = {});
void runOnGLThreadWithLimitedJobsPerFrame(ThreadController::Work work);
void cancelJobsWithTag(const std::string& tag);
std::size_t runInBackground(ThreadController::Work work);
std::size_t runOnThread(std::size_t index, ThreadController::Work work);
void waitForThread(std::size_t index);
