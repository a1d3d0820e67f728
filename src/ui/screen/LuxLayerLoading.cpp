/*
 * Shows a pulsing wheel during long waits. animateLoading blocks touches at once but delays the
 * wheel, and everything runs as actions on the wheel node, so stopLoadingAnimation ends it all by
 * stopping them. A stop within the first half second means the wheel never appears.
 */
#include "platform/actions/Actions.h"
#include "ui/UiHost.h"
#include "ui/screen/LuxLayer.h"

namespace {

constexpr float kSecondsBeforeShowing = 0.5f;
constexpr float kLongestSeconds = 10;
constexpr float kSecondsBetweenDiamonds = 0.11f;
constexpr float kSecondsBetweenWaves = 0.71f;

/// A diamond's scale at rest and at its smallest, as fractions of its largest.
constexpr float kRestingScale = 0.8f;
constexpr float kSmallestScale = 0.75f;
constexpr float kGrowSeconds = 0.21f;
constexpr float kShrinkSeconds = 0.36f;
constexpr float kSettleSeconds = 0.14f;

EngineNode* findWheel() {
    return UiHost::get().findMainLayerNode("loadingWheel");
}

EngineNode* findDiamond(int index) {
    return UiHost::get().findMainLayerNode("diamond_" + std::to_string(index));
}

EngineFiniteTimeAction* pulseDiamondThenWait(int index, float seconds) {
    const auto pulse = [index] {
        // Looked up at each pulse, so a diamond that is not there is skipped.
        if (EngineNode* diamond = findDiamond(index)) diamond->runAction(LuxLayer::createDiamondAction(index));
    };
    return EngineSequence::create(CallLambda::create(pulse), EngineDelayTime::create(seconds));
}

}  // namespace

void LuxLayer::animateLoading() {
    EngineNode* wheel = findWheel();
    if (!wheel) return;

    // The block lasts as long as this action, which `stopLoadingAnimation` stops with the wheel's others.
    const TouchBlock block(*wheel);
    // Without a stop, the block is released after 0.5 + 10 seconds.
    wheel->runAction(EngineSequence::create(
        EngineDelayTime::create(kSecondsBeforeShowing), CallLambda::create(startLoadingAnimation),
        EngineDelayTime::create(kLongestSeconds), CallLambda::create([block] { block.release(); })));
}

void LuxLayer::startLoadingAnimation() {
    EngineNode* wheel = findWheel();
    if (!wheel) return;

    wheel->setVisible(true);
    wheel->runAction(EngineRepeatForever::create(EngineSequence::create(
        pulseDiamondThenWait(0, kSecondsBetweenDiamonds), pulseDiamondThenWait(1, kSecondsBetweenDiamonds),
        pulseDiamondThenWait(2, kSecondsBetweenWaves))));
    // A wait that nobody ends still hides the wheel.
    wheel->runAction(
        EngineSequence::create(EngineDelayTime::create(kLongestSeconds), CallLambda::create(stopLoadingAnimation)));
}

void LuxLayer::stopLoadingAnimation() {
    if (EngineNode* wheel = findWheel()) {
        wheel->setVisible(false);
        wheel->stopAllActions();
    }
}

EngineFiniteTimeAction* LuxLayer::createDiamondAction(int index) {
    const EngineNode* diamond = findDiamond(index);
    // The current scale is taken as the resting one, so a pulse must start at rest. A diamond at
    // scale 1 grows to 1.25, shrinks to 0.9375 and settles at 1 again.
    const float largest = (diamond ? diamond->getScale() : 1) / kRestingScale;
    return EngineSequence::create(EngineScaleTo::create(kGrowSeconds, largest),
                                  EngineScaleTo::create(kShrinkSeconds, kSmallestScale * largest),
                                  EngineScaleTo::create(kSettleSeconds, kRestingScale * largest));
}
