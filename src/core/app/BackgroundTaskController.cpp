/*
 * Keeps the ids of open tasks in a set, with one mutex held for each operation on the set and the
 * counter.
 */
#include "core/app/BackgroundTaskController.h"

int BackgroundTaskController::startBackgroundTask() {
    const std::lock_guard lock(mutex);
    tasks.insert(++lastTaskId);
    return lastTaskId;
}

void BackgroundTaskController::endBackgroundTask(int id) {
    const std::lock_guard lock(mutex);
    tasks.erase(id);
}

// The id counter is not reset, so a late end for a cleared task cannot close a newer one.
void BackgroundTaskController::endAllTasks() {
    const std::lock_guard lock(mutex);
    tasks.clear();
}

int BackgroundTaskController::getNumOfBgTasks() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(tasks.size());
}
