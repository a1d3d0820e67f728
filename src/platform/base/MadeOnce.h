#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

/// A result made once, by whichever thread gets to it first: a worker that makes it ahead saves the wait, and a job
/// that never runs costs a wait, never the result. Any thread.
template <class Result>
class MadeOnce {
public:
    explicit MadeOnce(std::function<Result()> make) : make(std::move(make)) {}

    bool isReady() const {
        const std::scoped_lock lock(mutex);
        return isDone;
    }

    void makeUnlessBegun() {
        {
            const std::scoped_lock lock(mutex);
            if (std::exchange(hasBegun, true)) return;
        }
        Result made = make();
        {
            const std::scoped_lock lock(mutex);
            result = std::move(made);
            isDone = true;
        }
        done.notify_all();
    }

    /// Blocks until the result is made, and hands it over. Once only.
    Result take() {
        makeUnlessBegun();
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return isDone; });
        return std::move(result);
    }

private:
    const std::function<Result()> make;
    mutable std::mutex mutex;
    std::condition_variable done;
    bool hasBegun = false;
    bool isDone = false;
    Result result{};
};
