#pragma once

#include <mutex>
#include <set>

#include "core/app/Current.h"

/// Counts the work that must still finish while the game is in the background, such as the orderly close of the
/// server connection. The background tick reaches the game only while a task is open. Any thread.
class BackgroundTaskController : public Current<BackgroundTaskController> {
public:
    /// Ids count up from 1 and are never given twice.
    int startBackgroundTask();
    /// An id that is not open changes nothing.
    void endBackgroundTask(int id);
    void endAllTasks();
    int getNumOfBgTasks() const;

private:
    mutable std::mutex mutex;
    std::set<int> tasks;
    int lastTaskId = 0;
};
