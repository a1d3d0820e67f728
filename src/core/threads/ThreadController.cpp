/*
 * Queues work for the GL thread and hands all other work to the pool. GL jobs gather under the
 * mutex; once a frame the due ones move to a frame list and are run from there, one at a time and
 * unlocked. A GL job queued by another therefore waits for a later frame. The free functions at
 * the end reach whichever controller is current.
 */
#include "core/threads/ThreadController.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/time/OrbTime.h"

namespace {

/// Moves the chosen jobs to the end of `target`. Both lists keep their order.
template <typename List, typename Predicate>
void moveJobs(List& source, List& target, Predicate isChosen) {
    for (auto& job : source) {
        // The exchange leaves the work surely empty, which a plain move would not promise.
        // Emptiness is the mark by which the source is cleared below.
        if (isChosen(job)) target.push_back({std::exchange(job.work, nullptr), job.dueTime, job.tag});
    }
    std::erase_if(source, [](const auto& job) { return !job.work; });
}

}  // namespace

ThreadController::ThreadController() : ThreadController(std::thread::hardware_concurrency()) {}

// The loading worker waits for background jobs, so these need a worker other than itself.
ThreadController::ThreadController(std::size_t hardwareThreads)
    : pool({kLoadingWorker}, std::max<std::size_t>(hardwareThreads, 1)) {
    makeCurrent();  // Only now, because other threads queue jobs as soon as they can find it.
}

ThreadController::~ThreadController() {
    // Jobs that are still running may queue more until they end.
    pool.stop();
    pool.wait();
    resignCurrent();
}

void ThreadController::glThreadLoop(float dt) {
    const double now = OrbTime::currentTimeLocal();
    {
        const std::lock_guard lock(mutex);
        // Jobs queued without a delay have due time 0 and so pass at once. Taking them out first
        // bounds the frame's work, even if a job queues itself again.
        moveJobs(glJobs, frameJobs, [now](const Job& job) { return job.dueTime < now; });
    }
    runFrameJobs(frameJobs);
    glThreadWithLimitedJobsPerFrameLoop(dt);
}

void ThreadController::glThreadWithLimitedJobsPerFrameLoop(float) {
    {
        const std::lock_guard lock(mutex);
        // With 25 jobs waiting, three frames take 10, 10 and 5.
        for (; !limitedJobs.empty() && limitedFrameJobs.size() < kLimitedJobsPerFrame; limitedJobs.pop_front()) {
            limitedFrameJobs.push_back(std::move(limitedJobs.front()));
        }
    }
    runFrameJobs(limitedFrameJobs);
}

void ThreadController::runFrameJobs(JobList& list) {
    // The lock covers the test and the removal. It is taken again only after the body has ended,
    // so the job is both run and destroyed without it. The list is looked at afresh each time,
    // because a job may cancel those behind it.
    for (std::unique_lock lock(mutex); !list.empty(); lock.lock()) {
        const Job job = std::move(list.front());
        list.pop_front();
        lock.unlock();
        job.work();
    }
}

void ThreadController::append(JobList& list, Job job) {
    // Empty work could not be called, and `moveJobs` would take it for a job already moved.
    if (!job.work) return;
    const std::lock_guard lock(mutex);
    list.push_back(std::move(job));
}

void ThreadController::runOnGLThread(Work work) {
    append(glJobs, {std::move(work)});
}

void ThreadController::runWithDelay(Work work, double seconds, const std::string& tag) {
    // A due time is a point on the wall clock, so setting the device's clock forward makes the job
    // due sooner.
    append(glJobs, {std::move(work), OrbTime::currentTimeLocal() + seconds, tag});
}

void ThreadController::runOnGLThreadWithLimitedJobsPerFrame(Work work) {
    append(limitedJobs, {std::move(work)});
}

void ThreadController::cancelJobsWithTag(const std::string& tag) {
    // Declared before the lock, so the jobs are destroyed after its release, and what their
    // destructors do may queue or cancel again.
    JobList dropped;
    const std::lock_guard lock(mutex);
    // Jobs already taken for this frame are searched as well, so one GL job can still cancel
    // another behind it.
    for (JobList* list : {&frameJobs, &glJobs})
        moveJobs(*list, dropped, [&](const Job& job) { return job.tag == tag; });
}

std::size_t ThreadController::runInBackground(Work work) {
    return pool.addJob(std::move(work));
}

std::size_t ThreadController::runOnThread(std::size_t index, Work work) {
    return pool.addJob(std::move(work), index);
}

void ThreadController::waitForThread(std::size_t index) {
    pool.waitFor(index);
}

void ThreadController::clear() {
    // Running jobs go on, and may queue GL work even after the lists below are emptied.
    pool.clear();

    JobList dropped;
    const std::lock_guard lock(mutex);
    for (JobList* list : {&frameJobs, &glJobs, &limitedFrameJobs, &limitedJobs}) {
        moveJobs(*list, dropped, [](const Job&) { return true; });
    }
}

void ThreadController::wait() {
    pool.wait();
}

bool ThreadController::areWorkersIdle() const {
    return pool.isIdle();
}

bool ThreadController::hasDueJobs() const {
    const double now = OrbTime::currentTimeLocal();
    const std::lock_guard lock(mutex);
    // Uses the same comparison as `glThreadLoop`, so a job reported here is one that the loop
    // would take.
    return !limitedJobs.empty() || std::ranges::any_of(glJobs, [now](const Job& job) { return job.dueTime < now; });
}

void runOnGLThread(ThreadController::Work work) {
    if (auto* controller = ThreadController::get()) controller->runOnGLThread(std::move(work));
}

void runWithDelay(ThreadController::Work work, double seconds, const std::string& tag) {
    if (auto* controller = ThreadController::get()) controller->runWithDelay(std::move(work), seconds, tag);
}

void runOnGLThreadWithLimitedJobsPerFrame(ThreadController::Work work) {
    if (auto* controller = ThreadController::get()) controller->runOnGLThreadWithLimitedJobsPerFrame(std::move(work));
}

void cancelJobsWithTag(const std::string& tag) {
    if (auto* controller = ThreadController::get()) controller->cancelJobsWithTag(tag);
}

std::size_t runInBackground(ThreadController::Work work) {
    // No worker has this index, so the pool chooses one.
    return runOnThread(ThreadPool::kAnyWorker, std::move(work));
}

std::size_t runOnThread(std::size_t index, ThreadController::Work work) {
    auto* controller = ThreadController::get();
    // Without a controller the work is dropped, and the 0 returned is also the index of the
    // loading worker.
    return controller ? controller->runOnThread(index, std::move(work)) : 0;
}

void waitForThread(std::size_t index) {
    if (auto* controller = ThreadController::get()) controller->waitForThread(index);
}
