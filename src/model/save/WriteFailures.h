#pragma once

#include <mutex>
#include <optional>

#include "platform/files/FileAccess.h"

/// What the failed writes of the save's copies call for: the next save writes a copy again, even if nothing has
/// changed, and the player is told why once in a run, at the first write that fails, while the later ones are tried
/// in silence. A write is recorded on the thread that makes it; the rest is for the GL thread.
class WriteFailures {
public:
    /// Records a write, in the order in which they are made. True while the player is still to be told of a failure.
    bool record(WriteOutcome outcome);
    /// Whether a write has failed since the last call.
    bool takeFailure();
    /// Shows the player, in an alert, why their progress cannot be saved, unless they have been told in this run.
    void tellPlayer();

private:
    std::mutex mutex;
    bool failedSinceTaken = false;
    /// Set by the first failure of the run, and never cleared.
    bool isTold = false;
    /// The first failure, until the player is shown it.
    std::optional<WriteOutcome> untold;
};
