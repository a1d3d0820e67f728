/*
 * Reads the running chapter's place in the story from the reading controller, afresh on each call,
 * and keeps nothing.
 */
#include "menus/hud/ChapterInView.h"

#include "model/records/SeasonProfile.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "story/flow/StoryReadingController.h"

bool ChapterInView::isOpen() {
    const StoryReadingController* reader = StoryReadingController::get();
    return reader && reader->isActive();
}

std::optional<ChapterInView> ChapterInView::current() {
    const StoryReadingController* reader = StoryReadingController::get();
    const ConversationState* state = reader ? reader->getActiveConversationState() : nullptr;
    if (!state || state->isBonus) return std::nullopt;

    const SeasonProfile* season = reader->getActiveSeasonProfile();
    // Episode and chapter indices count from 0, so the first of each shows as 1; the season's
    // number is taken from its record as it is.
    return ChapterInView{.season = season ? season->seasonIndex : -1,
                         .episode = reader->getActiveSeasonState()->episodeIndex + 1,
                         .chapter = reader->getChapterIndex() + 1};
}
