#include "core/alerts/StorageAlerts.h"

#include <string_view>

namespace {

/// What keeps the game's files off the device, and the first words of what the player can do about it; nothing for a
/// failure that the player cannot set right.
struct Cause {
    std::string_view problem;
    std::string_view remedy;
};

std::optional<Cause> causeOf(WriteOutcome why) {
    switch (why) {
        case WriteOutcome::NoRoom: return Cause{"Your device is out of space", "Free up some space and"};
        case WriteOutcome::NoPermission: return Cause{"The game isn’t allowed to write to its folder", "Once it is,"};
        default: return std::nullopt;
    }
}

/// One text for every alert of that cause, so that all of them speak alike: what cannot be done, and what follows.
std::string becauseOf(const Cause& cause, std::string_view cannot, std::string_view afterwards) {
    std::string text(cause.problem);
    text.append(", so we can’t ").append(cannot).append(". ");
    text.append(cause.remedy).append(" ").append(afterwards).append(".");
    return text;
}

}  // namespace

NativeAlert StorageAlerts::progressNotSaved(WriteOutcome why) {
    const std::optional<Cause> cause = causeOf(why);
    return {"Progress not saved",
            cause ? becauseOf(*cause, "save your progress", "we’ll save it again as you play")
                  : "Something stopped us from saving your progress. We’ll keep trying as you play.",
            {{"Ok"}}};
}

NativeAlert StorageAlerts::chapterNotStored(WriteOutcome why) {
    const std::optional<Cause> cause = causeOf(why);
    return {"Chapter not downloaded",
            cause ? becauseOf(*cause, "download this chapter", "try again")
                  : "Something stopped us from keeping this chapter on your device. Please try again.",
            {{"Ok"}}};
}
