/*
 * Spreads jobs over a fixed row of workers. Neither the row nor the reserved indices change after
 * construction, so they are read without a lock, and each worker guards its own queue.
 */
#include "core/threads/ThreadPool.h"

#include <algorithm>

#include "core/threads/Thread.h"

// With {0} reserved and `n` = 4 there are five workers: 0 takes addressed jobs, 1 to 4 share the
// others.
ThreadPool::ThreadPool(const std::vector<std::size_t>& reserved, std::size_t n)
    : reserved(reserved), workers(n + reserved.size()) {
    std::ranges::generate(workers, [] { return std::make_unique<Thread>(); });
}

ThreadPool::~ThreadPool() {
    // A running job may still address any worker, so none goes before all have ended.
    stop();
    // The queues are closed by now, so a worker that has run empty stays empty.
    wait();
}

std::size_t ThreadPool::addJob(std::function<void()> job, std::size_t index) {
    if (index >= workers.size()) index = getNextAvailableWorkerIndex();
    if (!workers.empty()) workers[index]->addJob(std::move(job));
    return index;
}

std::size_t ThreadPool::getNextAvailableWorkerIndex() const {
    std::size_t best = 0;
    std::size_t fewestJobs = std::numeric_limits<std::size_t>::max();
    for (std::size_t index = 0; index < workers.size(); ++index) {
        if (std::ranges::find(reserved, index) != reserved.end()) continue;
        // The count includes a running job, so an idle worker wins over a busy one. It may change
        // before the job is added.
        if (const std::size_t jobs = workers[index]->getJobCount(); jobs < fewestJobs) {
            best = index;
            fewestJobs = jobs;
        }
    }
    return best;
}

bool ThreadPool::isIdle() const {
    return std::ranges::all_of(workers, [](const auto& worker) { return worker->getJobCount() == 0; });
}

void ThreadPool::waitFor(std::size_t index) {
    if (index < workers.size()) workers[index]->wait();
}

void ThreadPool::wait() {
    for (const auto& worker : workers) worker->wait();
}

void ThreadPool::clear() {
    for (const auto& worker : workers) worker->clear();
}

void ThreadPool::stop() {
    for (const auto& worker : workers) worker->stop();
}
