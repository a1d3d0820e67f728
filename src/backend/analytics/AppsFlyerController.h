#pragma once

#include <string>

/// Install attribution: plain event names, each sent at most once for an installation, which the saved game keeps
/// track of. Without a saved game nothing is sent or recorded. GL thread only, but for `setVeskId`.
struct AppsFlyerController {
    static void logLogin() { logUniqueEvent("af_login"); }
    static void logRegular(int days) { logUniqueEvent('d' + std::to_string(days) + "_regular"); }
    static void logAppearanceChanged() { logUniqueEvent("appearance_changed"); }
    static void logIntrosComplete() { logUniqueEvent("contestants_intros_complete"); }
    /// `chapterIndex` counts from 0 over the whole season.
    static void logChapterStart(int chapterIndex);
    static void logChapterCompleted(int chapterIndex);

    static void logUniqueEvent(const std::string& name);
    /// Sends the name whether or not it has been sent before.
    static void logEventWithNoValues(const std::string& name);
    static void setVeskId(const std::string& userName);
};
