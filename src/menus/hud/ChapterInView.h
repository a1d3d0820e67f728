#pragma once

#include <optional>

/// What the HUD needs to know of the chapter being read. GL thread only.
struct ChapterInView {
    /// All three are counted from 1, but a season without a record is -1.
    int season;
    int episode;
    int chapter;

    /// From the start of its loading until the player is back on the main screen.
    static bool isOpen();
    /// Nothing while no conversation runs, and for a bonus conversation, which has no place in the season.
    static std::optional<ChapterInView> current();
};
