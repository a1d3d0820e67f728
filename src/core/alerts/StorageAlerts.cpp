#include "core/alerts/StorageAlerts.h"

namespace {

std::string cannotSaveText(WriteOutcome why) {
    switch (why) {
        case WriteOutcome::NoRoom:
            return "Your device is out of space, so we can’t save your progress. Free up some space and we’ll save it "
                   "again as you play.";
        case WriteOutcome::NoPermission:
            return "The game isn’t allowed to write to its folder, so we can’t save your progress. Once it is, we’ll "
                   "save it again as you play.";
        default: return "Something stopped us from saving your progress. We’ll keep trying as you play.";
    }
}

}  // namespace

NativeAlert StorageAlerts::progressNotSaved(WriteOutcome why) {
    return {"Progress not saved", cannotSaveText(why), {{"Ok"}}};
}
