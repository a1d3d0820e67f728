#include "model/save/WriteFailures.h"

#include <utility>

#include "core/alerts/NativeAlertHandler.h"
#include "core/alerts/StorageAlerts.h"

// The later failures keep trying without a word, and a save that is written again needs none either.
bool WriteFailures::record(WriteOutcome outcome) {
    const std::lock_guard lock(mutex);
    if (outcome != WriteOutcome::Written) {
        failedSinceTaken = true;
        if (!std::exchange(isTold, true)) untold = outcome;
    }
    return untold.has_value();
}

bool WriteFailures::takeFailure() {
    const std::lock_guard lock(mutex);
    return std::exchange(failedSinceTaken, false);
}

void WriteFailures::tellPlayer() {
    std::optional<WriteOutcome> failure;
    {
        const std::lock_guard lock(mutex);
        failure = std::exchange(untold, std::nullopt);
    }
    if (failure && NativeAlertHandler::get())
        NativeAlertHandler::get()->show(StorageAlerts::progressNotSaved(*failure));
}
