#include "story/flow/ChapterStartPreparation.h"

#include <algorithm>

#include "model/data/GameProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineTextureCache.h"
#include "story/flow/StoryReadingController.h"
#include "story/stage/GameLayer.h"

namespace {

const ConversationState* stateToResume(int seasonId, int conversationId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    if (!season) return nullptr;
    // Resuming goes back to the checkpoint, when there is one.
    if (const ConversationState* checkpoint = season->getConversationFromCheckpoint(conversationId)) return checkpoint;
    return season->getConversationState(conversationId);
}

}  // namespace

ChapterStartPreparation::ChapterStartPreparation(int seasonId, int conversationId) {
    EngineTextureCache& textures = EngineTextureCache::get();
    for (const std::string& file : picturesToPrepare(seasonId, conversationId)) {
        EngineTexture* picture = textures.addImageIfPresent(file);
        if (!picture) continue;
        picture->showSoon();
        pictures.emplace_back(picture);
    }
}

std::pair<int, std::vector<std::string>> ChapterStartPreparation::placeToOpen(int seasonId, int conversationId) {
    const ConversationState* state = stateToResume(seasonId, conversationId);
    if (state && state->placeId >= 0) return {state->placeId, state->placeOccasions};
    const auto* profile = GameProfile::find<ConversationProfile>(conversationId);
    return {profile ? profile->placeId : StoryReadingController::kPlaceWithoutRecord, {}};
}

std::vector<std::string> ChapterStartPreparation::picturesToPrepare(int seasonId, int conversationId) {
    const auto [placeId, occasions] = placeToOpen(seasonId, conversationId);
    return GameLayer::picturesOf(placeId, occasions);
}

bool ChapterStartPreparation::isReady(float secondsSinceLastAsked) {
    secondsWaited += secondsSinceLastAsked;
    if (secondsWaited >= kMostSecondsToWait) return true;
    return std::ranges::all_of(pictures,
                               [](const AutoManagedPtr<EngineTexture>& picture) { return picture->isUploaded(); });
}
