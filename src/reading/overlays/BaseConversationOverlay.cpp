/*
 * Carries an overlay from its entry to one completion and its exit. `init` loads the layout that
 * `getPlistName` gives, and `onEnter` sets the appearance and then starts the animation.
 * `finishAfter` schedules `finish` on the root node, and `finish` runs the completion before it
 * closes the overlay.
 */
#include "reading/overlays/BaseConversationOverlay.h"

#include "platform/actions/Actions.h"
#include "platform/text/EngineLabel.h"
#include "reading/screen/ActiveChapter.h"
#include "ui/animation/AnimationController.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kFadeSeconds = 0.34f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kRestSeconds = 0.15f;

}  // namespace

bool BaseConversationOverlay::init(Completion onFinished) {
    if (!LuxLayer::init(getPlistName(), false, MenuDisplayMode::Custom)) return false;
    completion = std::move(onFinished);
    addChild(layoutNode("rootNode"));
    return true;
}

void BaseConversationOverlay::onEnter() {
    LuxLayer::onEnter();
    // Precedes the animation because `fadeBackIn` takes the opacity a node has at the call as its
    // goal.
    setAppearance();
    animateEnter();
}

void BaseConversationOverlay::onExit() {
    LuxLayer::onExit();
    ActiveChapter::releaseUnusedPicturesSoon();
}

void BaseConversationOverlay::animateEnterEndExit(float hold) {
    fadeBackIn(layoutNode("bg"), 0, kFadeSeconds);
    AnimationController::animateAppearFromSide(layoutNode("content"), false, kSlideSeconds, kFadeSeconds);
    // The wait is 0.34 + 0.25 + 0.15 = 0.74 s plus `hold`, and the fade out follows it. A hold of
    // 2 finishes the overlay after 3.08 s.
    finishAfter(kFadeSeconds + kSlideSeconds + kRestSeconds + hold, kFadeSeconds);
}

void BaseConversationOverlay::finishAfter(float delay, float fadeSeconds) {
    layoutNode("rootNode")
        ->runAction(EngineSequence::create(EngineDelayTime::create(delay),
                                           fadeSeconds > 0 ? EngineFadeOut::create(fadeSeconds) : nullptr,
                                           CallLambda::create([this] { finish(); })));
}

void BaseConversationOverlay::finish() {
    // The completion may end the chapter, and this overlay with it.
    const AutoManagedPtr<BaseConversationOverlay> keepAlive(this);
    // Emptied before the call, so a second `finish` cannot run the completion again.
    if (const Completion once = std::exchange(completion, nullptr)) once();
    exitMenu();
}

void BaseConversationOverlay::fadeBackIn(EngineNode* node, float delay, float seconds) {
    node->runAction(
        EngineSequence::create(EngineDelayTime::create(delay), EngineFadeTo::create(seconds, node->getOpacity())));
    // Must follow the creation of the action, which reads the current opacity as its goal: a node
    // at 180 returns to 180, not to full. It also keeps the node unseen during the delay.
    node->setOpacity(0);
}

void BaseConversationOverlay::showText(std::string_view labelName, const std::string& text) {
    layoutNode<EngineLabel>(labelName)->setString(text);
}

void BaseConversationOverlay::playJingle(const std::string& fileName) {
    // Without a sound manager the overlay goes on in silence.
    if (SoundManager* sound = SoundManager::get()) sound->playMusicEffect(fileName);
}
