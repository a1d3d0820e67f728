#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

/// Writes the files of the save on a worker, one write after the other in the order in which they were given, so
/// that no frame waits for the disk. Whoever reads those files calls `finish` first, which makes the writes that no
/// worker has begun and waits for the one that a worker is making. A job that is dropped, as when the workers are
/// cleared before the game goes to the background, makes its writes as it goes. Any thread.
class SaveWriter {
public:
    using Write = std::function<void()>;

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter() { finish(); }

    /// Queues the write behind those before it, for a worker; with no workers, makes it at once.
    void write(Write work);
    /// Returns once every write given so far is made.
    void finish() { queue->makeAll(); }

private:
    struct Queue {
        void makeAll();

        /// Held while a write is made, so that they follow one another.
        std::mutex making;
        std::mutex mutex;
        std::deque<Write> waiting;
    };

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};
