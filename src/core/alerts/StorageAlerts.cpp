/*
 * Builds the alerts for files that could not be stored. Each function picks one of three texts by
 * the cause of the failure and joins it to a fixed title and a single button. The texts are
 * constants, and the chosen one is copied into the alert, which then owns it. No callback or owner
 * is set here.
 */
#include "core/alerts/StorageAlerts.h"

#include <string_view>

namespace {

/// An alert's text for each cause, worded alike across alerts: what cannot be done, and what the player can do.
struct TextsByCause {
    // The tables below fill these fields by position, so the order here is the order of their
    // texts.
    std::string_view noRoom;
    std::string_view noPermission;
    std::string_view other;

    std::string_view of(WriteOutcome why) const {
        switch (why) {
            case WriteOutcome::NoRoom: return noRoom;
            case WriteOutcome::NoPermission: return noPermission;
            // An outcome without words of its own gets the general text, so a value added to
            // `WriteOutcome` still yields a message.
            default: return other;
        }
    }
};

// Adjacent literals join into one text, and only the commas part the causes. Were the comma after
// "play." lost, the first two texts would merge, the third would become `noPermission` and `other`
// would be empty.
constexpr TextsByCause kProgressTexts{
    "Your device is out of space, so we can’t save your progress. Free up some space and we’ll save it again as you "
    "play.",
    "The game isn’t allowed to write to its folder, so we can’t save your progress. Once it is, we’ll save it again as "
    "you play.",
    "Something stopped us from saving your progress. We’ll keep trying as you play.",
};

constexpr TextsByCause kChapterTexts{
    "Your device is out of space, so we can’t download this chapter. Free up some space and try again.",
    "The game isn’t allowed to write to its folder, so we can’t download this chapter. Once it is, try again.",
    "Something stopped us from keeping this chapter on your device. Please try again.",
};

// Each whole text serves as a translation key, so a change to even one apostrophe here needs the
// same change in the translations.
constexpr TextsByCause kUpdateTexts{
    "Your device is out of space, so we can’t update your game. Free up some space and try again.",
    "The game isn’t allowed to write to its folder, so we can’t update your game. Once it is, try again.",
    "Something stopped us from keeping your game’s update on your device. Please try again.",
};

// Its other cause keeps the words that the game has always stopped on.
constexpr TextsByCause kSwitchTexts{
    "Your device is out of space, so we can’t put aside the game saved on it before loading your latest one. Free up "
    "some space and try again.",
    "The game isn’t allowed to write to its folder, so we can’t put aside the game saved on it before loading your "
    "latest one. Once it is, try again.",
    "Something went wrong with your game.",
};

constexpr TextsByCause kNewGameTexts{
    "Your device is out of space, so we can’t put aside a copy of your saved game before starting a new one. Free up "
    "some space and try again.",
    "The game isn’t allowed to write to its folder, so we can’t put aside a copy of your saved game before starting a "
    "new one. Once it is, try again.",
    "Something went wrong with your game.",
};

}  // namespace

NativeAlert StorageAlerts::progressNotSaved(WriteOutcome why) {
    // With no callback the press merely closes the dialog. With no owner the alert never becomes
    // stale, so it is not removed from the queue unshown.
    return {"Progress not saved", std::string(kProgressTexts.of(why)), {{"Ok"}}};
}

NativeAlert StorageAlerts::chapterNotStored(WriteOutcome why) {
    return {"Chapter not downloaded", std::string(kChapterTexts.of(why)), {{"Ok"}}};
}

NativeAlert StorageAlerts::updateNotStored(WriteOutcome why) {
    // The button has no callback yet. A caller that wants the press to do something must set it
    // before showing the alert, as the handler works on a copy.
    return {"Game not updated", std::string(kUpdateTexts.of(why)), {{"Try again"}}};
}

NativeAlert StorageAlerts::deviceGameNotSetAside(WriteOutcome why) {
    return {"Oops!", std::string(kSwitchTexts.of(why)), {{"Try again"}}};
}

// Differs from `deviceGameNotSetAside` only in the texts for lack of room and of permission. For
// other causes the player reads the same words in both.
NativeAlert StorageAlerts::unreadableGameNotSetAside(WriteOutcome why) {
    return {"Oops!", std::string(kNewGameTexts.of(why)), {{"Try again"}}};
}
