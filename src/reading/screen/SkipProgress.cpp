/*
 * Runs the ring for holding to skip, from Idle through Pressed and Filling back to Idle, and then
 * fast-forwards the story. Every change goes through changeSkipState, which cancels the timer of
 * the state it leaves. The screen starts a hold by passing the touch, the timers carry it on, and
 * the notification of a lifted finger ends it.
 */
#include "reading/screen/SkipProgress.h"

#include "model/data/Parameters.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/text/EngineLabel.h"
#include "story/flow/StoryReadingController.h"

namespace {

constexpr float kDefaultWaitSeconds = 0.25f;
constexpr float kDefaultFillSeconds = 2;
/// The ring is seen full for a moment before the story moves.
constexpr float kShareOfFillAnimated = 0.95f;
constexpr EngineColor4B kOutlineColor{69, 97, 124, 255};
constexpr float kOutlineWidth = 2;

}  // namespace

bool SkipProgress::init() {
    if (!LuxLayer::init("SkipProgress.plist", false, MenuDisplayMode::Custom)) return false;

    // The reading screen handles the touches and passes on what matters through changeSkipState.
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);
    EngineNode* ring = layoutNode("skipNode");
    addChild(ring);
    setContentSize(ring->getContentSize());
    setAnchorPoint(ring->getAnchorPoint());

    initValues();
    layoutNode<EngineLabel>("skipLabel")->enableOutline(kOutlineColor, kOutlineWidth);
    EngineNotificationCenter::get().addObserver(this, &SkipProgress::onTouchEndedCheck,
                                                kNotificationConversationEndedSkipCheck);
    return true;
}

void SkipProgress::initValues() {
    const EngineValueMap& settings = Parameters::getSection("skipDialogue");
    // The defaults stand in for keys missing from the settings.
    waitDuration = floatForKey(settings, "waitDuration", kDefaultWaitSeconds);
    fillDuration = floatForKey(settings, "fillDuration", kDefaultFillSeconds);
}

void SkipProgress::changeSkipState(SkipState newState, EngineVec2 touchLocation) {
    // Asking for the present state does nothing, so a repeated call cannot restart the timer.
    if (std::exchange(state, newState) == newState) return;

    // Without this the timer of a short tap would still start the ring after the finger has
    // lifted.
    stopAllActions();
    setVisible(state == SkipState::Filling);
    if (state == SkipState::Pressed) {
        layoutNode("skipNode")->setPosition(convertToNodeSpace(touchLocation));
        after(waitDuration, [this] { changeSkipState(SkipState::Filling); });
    } else if (state == SkipState::Filling) {
        // With the default of 2 seconds the ring is full after 1.9 and stays so for 0.1.
        animateProgress(fillDuration * kShareOfFillAnimated);
        after(fillDuration, [this] {
            // Comes first, so that the ring is hidden and ready for a new hold when the story
            // moves.
            changeSkipState(SkipState::Idle);
            StoryReadingController::get()->fastForwardToChoice();
        });
    }
}

void SkipProgress::animateProgress(float duration) {
    auto* ring = layoutNode<EngineProgressTimer>("progress");
    // The progress runs on the ring itself, where stopAllActions on this layer does not reach it.
    ring->stopAllActions();
    ring->setPercentage(0);
    ring->runAction(EngineProgressTo::create(duration, EngineProgressTimer::kFullPercentage));
}

void SkipProgress::after(float seconds, std::function<void()> step) {
    runAction(EngineSequence::create(EngineDelayTime::create(seconds), CallLambda::create(std::move(step))));
}
