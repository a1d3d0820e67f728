/*
 * Makes queued writes one at a time, in the order given, on whichever thread drains the queue.
 */
#include "model/save/SaveWriter.h"

#include <utility>

#include "core/threads/ThreadController.h"

namespace {

/// Makes the queue's writes when it goes, whether its job ran or was dropped.
struct MakesWrites {
    explicit MakesWrites(std::function<void()> makeAll) : makeAll(std::move(makeAll)) {}
    MakesWrites(const MakesWrites&) = delete;
    MakesWrites& operator=(const MakesWrites&) = delete;
    ~MakesWrites() { makeAll(); }

    std::function<void()> makeAll;
};

}  // namespace

void SaveWriter::write(Write work) {
    {
        const std::lock_guard lock(queue->mutex);
        queue->waiting.push_back(std::move(work));
    }
    if (!ThreadController::get()) return queue->makeAll();
    // The job shares ownership of the queue, so it may outlive the writer.
    auto job = std::make_shared<MakesWrites>([queue = queue] { queue->makeAll(); });
    runInBackground([job = std::move(job)] { job->makeAll(); });
}

void SaveWriter::Queue::makeAll() {
    // Held for the whole drain, so a second caller waits for the write in progress. A write that
    // drained its own queue would deadlock here.
    const std::lock_guard order(making);
    while (true) {
        Write next;
        {
            // Released before the write runs, so others can queue more meanwhile.
            const std::lock_guard lock(mutex);
            if (waiting.empty()) return;
            next = std::move(waiting.front());
            waiting.pop_front();
        }
        next();
    }
}
