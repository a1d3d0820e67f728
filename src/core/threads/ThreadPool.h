#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class Thread;

/// A fixed set of workers, each with its own queue. Reserved workers take only the jobs addressed to them by index.
/// Any thread may call it.
class ThreadPool {
public:
    static constexpr std::size_t kAnyWorker = std::numeric_limits<std::size_t>::max();

    /// Starts `n` workers and one more for each reserved index.
    ThreadPool(const std::vector<std::size_t>& reserved, std::size_t n);
    ~ThreadPool();

    /// An index that is no worker's means the least loaded one. Returns the index used.
    std::size_t addJob(std::function<void()> job, std::size_t index = kAnyWorker);
    /// The least loaded worker that is not reserved, the lowest on a tie; 0 when all are reserved.
    std::size_t getNextAvailableWorkerIndex() const;
    bool isIdle() const;

    void waitFor(std::size_t index);
    void wait();
    void clear();
    void stop();

private:
    std::vector<std::size_t> reserved;
    std::vector<std::unique_ptr<Thread>> workers;
};
