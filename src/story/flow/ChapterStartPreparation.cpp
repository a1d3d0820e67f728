/*
 * Works out which pictures a chapter's opening place draws, asks the texture cache for them and
 * reports when they are all uploaded. The constructor takes the place from the saved state or else
 * from the chapter's profile, and fills the one list that the other methods use. The owner then
 * polls with the time passed, and the destructor gives back what the stage did not take up.
 */
#include "story/flow/ChapterStartPreparation.h"

#include <algorithm>
#include <utility>

#include "model/data/GameProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineTextureCache.h"
#include "story/flow/StoryReadingController.h"
#include "story/stage/GameLayer.h"
#include "story/stage/objects/LevelSprite.h"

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
    for (std::string& file : picturesToPrepare(seasonId, conversationId)) {
        // A place shows some pictures many times.
        if (std::ranges::any_of(pictures, [&file](const Held& held) { return held.file == file; })) continue;
        // Must be asked before the picture is added, because afterwards the cache would have it in
        // either case.
        const bool wasCached = textures.getTextureForKey(file) != nullptr;
        // Asked for as the stage asks for them, since the cache keeps a file as it was first asked for.
        EngineTexture* picture = textures.addImageIfPresent(file, LevelSprite::kPictureKeeping);
        if (!picture) continue;
        picture->showSoon();
        pictures.push_back({std::move(file), picture, !wasCached});
    }
}

ChapterStartPreparation::~ChapterStartPreparation() {
    EngineTextureCache& textures = EngineTextureCache::get();
    for (Held& held : pictures) {
        const AutoManagedPtr<EngineTexture> picture = std::exchange(held.picture, nullptr);
        // The exchange has emptied the list's pointer, so a count of 2 means the local pointer and
        // the cache. With 3, something else, such as a sprite, uses the picture, and it stays
        // cached.
        const bool onlyCacheAndThis = picture->getReferenceCount() == 2;
        if (held.broughtIn && onlyCacheAndThis && textures.getTextureForKey(held.file) == picture.get())
            textures.removeTextureForKey(held.file);
    }
}

std::pair<int, std::vector<std::string>> ChapterStartPreparation::placeToOpen(int seasonId, int conversationId) {
    const ConversationState* state = stateToResume(seasonId, conversationId);
    // A negative place id counts as no place, so the profile's first place is used, with no
    // occasions.
    if (state && state->placeId >= 0) return {state->placeId, state->placeOccasions};
    const auto* profile = GameProfile::find<ConversationProfile>(conversationId);
    return {profile ? profile->placeId : StoryReadingController::kPlaceWithoutRecord, {}};
}

std::vector<std::string> ChapterStartPreparation::picturesToPrepare(int seasonId, int conversationId) {
    const auto [placeId, occasions] = placeToOpen(seasonId, conversationId);
    return GameLayer::picturesOf(placeId, occasions);
}

// Adds up the time between calls, so pass only the seconds since the last one. Without pictures it
// is ready at once.
bool ChapterStartPreparation::isReady(float secondsSinceLastAsked) {
    secondsWaited += secondsSinceLastAsked;
    if (secondsWaited >= kMostSecondsToWait) return true;
    return std::ranges::all_of(pictures, [](const Held& held) { return held.picture->isUploaded(); });
}
