/*
 * Turns touches into reading steps: a tap finishes the typing or moves the story on, and a hold
 * drives the skip ring. onTouchBegan settles what a tap will mean, and onTouchEnded carries it out
 * unless the touch became a hold. touchDropped marks a touch whose release must do nothing. The
 * rest prompts a reader who waits too long and keeps the fast-forward permission up to date.
 */
#include "model/cast/PlayerCastState.h"
#include "model/prompts/TutorialController.h"
#include "model/season/SeasonState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineTouch.h"
#include "reading/bubbles/BaseSpeechBubble.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/screen/SkipProgress.h"
#include "reading/screen/TapToContinue.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

constexpr int kSkipIndicatorZOrder = 16;
/// How far a holding finger may wander, in layout units.
constexpr float kHoldTolerance = 40;
constexpr float kSecondsBeforePrompt = 10;

}  // namespace

void ConversationMenu::createSkipProgress() {
    skipIndicator = SkipProgress::create();
    skipIndicator->setVisible(false);
    addChild(skipIndicator, kSkipIndicatorZOrder);
}

bool ConversationMenu::onTouchBegan(EngineTouch* touch, EngineEvent*) {
    touchDropped = false;
    // Settled when the finger lands, so if the typing ends while it is down, the release does not
    // also skip past the finished text.
    if (currentBubble && engine) tapMode = engine->isWaitingBeforeNext() ? TapMode::Next : TapMode::FinishTyping;
    if (skipIndicator && skipIndicator->getState() == SkipState::Idle && canSkipForward()) {
        skipIndicator->changeSkipState(SkipState::Pressed, touch->getLocation());
    }
    return true;
}

void ConversationMenu::onTouchMoved(EngineTouch* touch, EngineEvent*) {
    // The tolerance grows with the layout: at a scale factor of 2 the finger may wander 80.
    if (calculateIfTouchMoved(touch, static_cast<int>(kHoldTolerance * ipadRetinaScaleFactor))) cancelHold();
}

void ConversationMenu::onTouchCancelled(EngineTouch*, EngineEvent*) {
    cancelHold();
}

void ConversationMenu::cancelHold() {
    if (!skipIndicator) return;
    // Must read the state before the next line resets it. A finger that wanders while the ring is
    // only Pressed still counts as a tap.
    if (skipIndicator->getState() == SkipState::Filling) touchDropped = true;
    skipIndicator->changeSkipState(SkipState::Idle);
}

void ConversationMenu::onTouchEnded(EngineTouch*, EngineEvent*) {
    const bool wasHold = touchDropped || (skipIndicator && skipIndicator->getState() == SkipState::Filling);
    const TapMode mode = wasHold ? TapMode::Nothing : std::exchange(tapMode, TapMode::Nothing);
    if (mode == TapMode::FinishTyping && currentBubble) currentBubble->finishBubbleAnimation();
    if (mode == TapMode::Next && engine) engine->finishWaitingBeforeNext();
    // Comes last because the ring answers it by going Idle, and wasHold above has to see Filling.
    EngineNotificationCenter::get().postNotification(kNotificationConversationEndedSkipCheck);
}

void ConversationMenu::simulateTap() {
    // The finger that held is still down, and its release must not count as a tap on whatever the skip stops at.
    touchDropped = true;
    // Without a bubble nothing moves on, but the touch is dropped all the same.
    if (currentBubble && engine) engine->finishWaitingBeforeNext();
}

void ConversationMenu::skip() {
    StoryReadingController::get()->stopSkipping();
    StoryReadingController::get()->removeCheckpoint();
    engine->finish();
}

void ConversationMenu::waitingActions() {
    if (!skipTutorialSeen && fastForwardAllowed) showSkipDialogueTutorial();
    // Pending until unscheduleTapToContinue takes it back.
    scheduleOnce(&ConversationMenu::showTapToContinue, kSecondsBeforePrompt);
}

void ConversationMenu::showSkipDialogueTutorial() {
    const SeasonState* season = ActiveChapter::season();
    const PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
    // Returns before the tutorial is marked as seen, so later waits try again until the player is
    // introduced.
    if (!player || !player->isIntroduced) return;

    skipTutorialSeen = true;
    TutorialController::get()->showTutorial(TutorialType::SkipDialogue);
}

void ConversationMenu::showTapToContinue(float) {
    if (!tapPrompt) return;
    tapPrompt->showTapToContinue(true);
    EngineNotificationCenter::get().postNotification(kNotificationReadingPaused);
}

void ConversationMenu::hideTapToContinue() {
    if (!tapPrompt) return;
    tapPrompt->hideTapToContinue();
    EngineNotificationCenter::get().postNotification(kNotificationReadingContinued);
}

// Stops only a prompt that is still to come; one already on screen needs hideTapToContinue.
void ConversationMenu::unscheduleTapToContinue() {
    unschedule(&ConversationMenu::showTapToContinue);
}

// Without a reading controller the last known value stays in force.
void ConversationMenu::updateFastForwardStatus() {
    if (StoryReadingController* reader = StoryReadingController::get())
        fastForwardAllowed = reader->isFastForwardEnabled();
}
