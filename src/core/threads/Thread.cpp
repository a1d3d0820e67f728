/*
 * Runs queued jobs one by one on a single thread. The job being run leaves an empty slot at the
 * front until it has ended, so the queue's size includes it, and `wait` and `clear` rely on that.
 */
#include "core/threads/Thread.h"

#include <utility>

#include "platform/base/AutoreleasePool.h"

namespace {

void runAndDestroy(std::function<void()>& queued) {
    const AutoreleasePool pool;
    // The job is destroyed at the end of this statement, while the autorelease pool is still open.
    std::exchange(queued, nullptr)();
}

}  // namespace

Thread::Thread() : thread([this] { loop(); }) {}

Thread::~Thread() {
    stop();
    thread.join();
}

void Thread::addJob(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    if (!running) return;
    jobs.push_back(std::move(job));
    changed.notify_all();
}

std::size_t Thread::getJobCount() const {
    const std::lock_guard lock(mutex);
    return jobs.size();
}

void Thread::wait() {
    if (std::this_thread::get_id() == thread.get_id()) return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Thread::clear() {
    // Declared before the lock, so the jobs are destroyed after it is released.
    Queue dropped;
    const std::lock_guard lock(mutex);
    // The front slot stays, because `loop` will pop it.
    for (; jobs.size() > 1; jobs.pop_back()) dropped.push_front(std::move(jobs.back()));
}

void Thread::stop() {
    const std::lock_guard lock(mutex);
    running = false;
    changed.notify_all();
}

void Thread::loop() {
    Queue dropped;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !jobs.empty() || !running; });
        if (!running) break;

        std::function<void()> job = std::exchange(jobs.front(), nullptr);
        lock.unlock();
        runAndDestroy(job);
        lock.lock();

        jobs.pop_front();
        changed.notify_all();
    }
    // Leaves the queue empty, so that waiting threads can return.
    dropped.swap(jobs);
    changed.notify_all();
}
