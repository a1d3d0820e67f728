// The two ways in which a chapter is not read line by line: checkpoints go back, and skipping goes ahead.

#include "backend/analytics/AnalyticsController.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/Parameters.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "reading/banners/InGameNotificationController.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "ui/sound/SoundManager.h"

namespace {

int idOf(const StoryInstructionProfile* profile) {
    return profile ? profile->id : 0;
}

}  // namespace

void StoryReadingController::addCheckpoint() {
    SeasonState* season = getActiveSeasonState();
    if (!season) return;
    // The state holds the camera and the actors as of the last save.
    refreshState();
    season->addConversationCheckpoint(conversationId);
}

void StoryReadingController::removeCheckpoint() {
    if (SeasonState* season = getActiveSeasonState()) season->removeConversationCheckpoint(conversationId);
}

bool StoryReadingController::getSkipEnabled() {
    return boolForKey(Parameters::getSection("skipDialogue"), "enabled");
}

bool StoryReadingController::isFastForwardEnabled() const {
    const SeasonState* season = getActiveSeasonState();
    const PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
    return player && !player->dateState && GameState::get()->isConversationPassed(conversationId) && getSkipEnabled();
}

void StoryReadingController::fastForwardToChoice() {
    const AutoManagedPtr<StoryEngine> engine = getEngine();
    if (!engine || engine->getInstructions().empty()) return;

    skipping = true;
    const int from = idOf(engine->getCurrentProfile());
    engine->getMenu()->simulateTap();

    const StoryInstructionProfile* reached = active ? engine->getCurrentProfile() : nullptr;
    AnalyticsController::skipDialogues(from, idOf(reached ? reached : engine->getInstructions().back().get()));
}

void StoryReadingController::stopSkipping() {
    skipping = false;
    const StoryEngine* engine = getEngine();
    SoundManager& sound = *SoundManager::get();
    if (engine && engine->currentlyPlaying != sound.getCurrentBgMusic()) {
        sound.playBackgroundMusic(engine->currentlyPlaying);
    }
}

void StoryReadingController::stopSkippingAndCheckNotifications() {
    stopSkipping();
    if (auto* banners = InGameNotificationController::get()) banners->fireNotification();
}
