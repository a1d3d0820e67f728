#include "menus/hud/ChapterInView.h"

bool ChapterInView::isOpen() {
    // PENDING(StoryReadingController): whether it is reading a chapter
    return false;
}

std::optional<ChapterInView> ChapterInView::current() {
    // PENDING(StoryReadingController): unless its conversation state is absent or a bonus, the active season record's
    // seasonIndex, that season state's episodeIndex + 1 (1 without a state), and the active chapter index + 1
    return std::nullopt;
}
