#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

/// Carries the Java side's replies from any thread to the GL thread. The game's own job queue would not do:
/// a reload empties it, and every request must get its reply.
class ReplyQueue {
public:
    void post(std::function<void()> reply) {
        const std::lock_guard lock(mutex);
        replies.push_back(std::move(reply));
    }

    /// Runs what has been posted so far. What these replies cause waits for the next delivery.
    void deliver() {
        for (const auto& reply : takeAll()) reply();
    }

private:
    std::vector<std::function<void()>> takeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(replies, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> replies;
};
