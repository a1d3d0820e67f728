/*
 * Answers questions about the chapter being read by asking the reading controller afresh on each
 * call, so no answer is cached and no order of calls is needed. Without a controller the ids and
 * the index read 0, which callers can't tell from a real 0. The stage is reached through the
 * current scene, and cards and header touches through the HUD; where one of those is absent, the
 * call does nothing or gives null.
 */
#include "reading/screen/ActiveChapter.h"

#include "core/threads/ThreadController.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "model/state/GameState.h"
#include "platform/scene/EngineDirector.h"
#include "reading/overlays/BaseConversationOverlay.h"
#include "story/flow/StoryReadingController.h"
#include "story/scene/GameScene.h"

namespace {

/// Long enough for what has left the screen to be deleted, which happens at the end of a frame.
constexpr double kPictureReleaseDelay = 0.1;

StoryReadingController* reader() {
    return StoryReadingController::get();
}

}  // namespace

int ActiveChapter::seasonId() {
    return reader() ? reader()->getSeasonId() : 0;
}

int ActiveChapter::conversationId() {
    return reader() ? reader()->getConversationId() : 0;
}

int ActiveChapter::chapterIndex() {
    return reader() ? reader()->getChapterIndex() : 0;
}

SeasonState* ActiveChapter::season() {
    return reader() ? reader()->getActiveSeasonState() : nullptr;
}

ConversationState* ActiveChapter::state() {
    return reader() ? reader()->getActiveConversationState() : nullptr;
}

bool ActiveChapter::isBonus() {
    return reader() && reader()->isBonusConversation();
}

bool ActiveChapter::isSkipping() {
    return reader() && reader()->shouldSkipExecute();
}

// Null outside a bonus conversation, without GameState being asked; createPlayer() then falls back
// on the season's look.
PlayerLook* ActiveChapter::bonusLookOf(int castId) {
    return isBonus() ? GameState::get()->getBonusLookForCast(conversationId(), castId) : nullptr;
}

GameLayer* ActiveChapter::stage() {
    const GameScene* scene = GameScene::get();
    return scene ? scene->getCurrentLayer() : nullptr;
}

void ActiveChapter::showCard(EngineNode* card) {
    if (HudLayer* hud = HudLayer::get()) hud->getStoryNode()->addChild(card, BaseConversationOverlay::kZOrder);
}

void ActiveChapter::setHeaderTouchable(bool touchable) {
    if (HudHeader* header = HudHeader::get()) header->setTouchEnabled(touchable);
}

// The work captures nothing, so it depends on no screen or card that may be gone when the delay
// ends.
void ActiveChapter::releaseUnusedPicturesSoon() {
    runWithDelay([] { EngineDirector::get().releaseUnusedCachedTextures(); }, kPictureReleaseDelay);
}
