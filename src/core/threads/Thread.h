#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// One worker: a system thread that runs its jobs in the order given. Any thread may call it.
/// A job counts as queued until it has finished, and is never run or destroyed under the lock.
class Thread {
public:
    Thread();
    /// Lets the running job finish and drops the rest.
    virtual ~Thread();

    void addJob(std::function<void()> job);
    std::size_t getJobCount() const;

    /// Blocks until the queue is empty. A job cannot wait for itself, so on this worker's own thread it returns at
    /// once.
    void wait();
    /// Drops the jobs that wait behind the current one at this moment. Later ones will run.
    void clear();
    /// Ends the worker after the running job. Waiting jobs, and any given from now on, are dropped.
    void stop();

private:
    using Queue = std::deque<std::function<void()>>;

    void loop();

    mutable std::mutex mutex;
    std::condition_variable changed;
    Queue jobs;
    bool running = true;
    std::thread thread;  // Last, because it starts at once and uses the rest.
};
