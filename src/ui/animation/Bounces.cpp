/*
 * Builds scale bounces from timed steps, partly joined with fades and moves. The `get...`
 * functions read the node's scale while they make the action and fix the target scales from it.
 * The `animate...` functions run such an action on the node, adding a settling step or a move
 * where needed. Since several builders also change the node at once, the scale must be read before
 * it is overwritten, and an action that was made should be run.
 */
#include <algorithm>

#include "platform/input/EngineMenuItem.h"
#include "ui/animation/AnimationSteps.h"

namespace {

/// The share of a bounce's time that lies between nothing and the overshoot.
constexpr float kSwellShare = 0.8f;
constexpr float kPressSteps = 3;

EngineFiniteTimeAction* easeToScale(float duration, float scale) {
    return EngineEaseSineInOut::create(EngineScaleTo::create(duration, scale));
}

}  // namespace

// With a scale of 1, an `extra` of 0.2 and a `duration` of 1, the node grows to 1.2 in 0.8 seconds
// and settles at 1 in the last 0.2.
EngineFiniteTimeAction* AnimationController::getAnimateAppearWithBounce(EngineNode* node, float extra, float duration,
                                                                        float delay) {
    // Read before the next line sets it to 0, or the node would settle at nothing.
    const float scale = node->getScale();
    node->setScale(0);
    return EngineSequence::create(EngineDelayTime::create(delay), easeToScale(kSwellShare * duration, scale + extra),
                                  easeToScale((1 - kSwellShare) * duration, scale));
}

void AnimationController::animateAppearWithBounce(EngineNode* node, float extra, float duration, float delay) {
    node->runAction(getAnimateAppearWithBounce(node, extra, duration, delay));
}

EngineFiniteTimeAction* AnimationController::getAnimateDissapearWithBounce(EngineNode* node, float extra,
                                                                           float duration, float delay) {
    // Without an overshoot the first step gets no time, and the shrinking takes the whole
    // `duration`. Otherwise the shares mirror the appearance: a fifth to swell, four fifths to
    // vanish.
    const float shrinkShare = extra > 0 ? kSwellShare : 1;
    return EngineSequence::create(EngineDelayTime::create(delay),
                                  easeToScale((1 - shrinkShare) * duration, node->getScale() + extra),
                                  easeToScale(shrinkShare * duration, 0));
}

void AnimationController::animateDissapearWithBounce(EngineNode* node, float extra, float duration, float delay) {
    node->runAction(getAnimateDissapearWithBounce(node, extra, duration, delay));
}

EngineFiniteTimeAction* AnimationController::getFadeToWithBounce(EngineNode* node, bool appear, int fromOpacity,
                                                                 int toOpacity, float extra, float duration,
                                                                 float delay) {
    // Takes effect at the call, so the node already shows `fromOpacity` while `delay` runs.
    node->setVisible(true);
    node->setOpacity(asByte(fromOpacity));
    // The bounce gets no delay of its own, because the outer sequence holds back bounce and fade
    // together. With a `delay` of 1 and a `duration` of 0.4, the bounce runs from 1 to 1.4 seconds
    // and the fade from 1.2 to 1.4.
    auto* bounce = appear ? getAnimateAppearWithBounce(node, extra, duration, 0)
                          : getAnimateDissapearWithBounce(node, extra, duration, 0);
    auto* fade = EngineSequence::create(EngineDelayTime::create(duration / 2),
                                        EngineFadeTo::create(duration / 2, asByte(toOpacity)));
    return EngineSequence::create(EngineDelayTime::create(delay), EngineSpawn::create(bounce, fade));
}

EngineFiniteTimeAction* AnimationController::getFadeInWithBounce(EngineNode* node, float extra, float duration,
                                                                 float delay) {
    return getFadeToWithBounce(node, true, 0, kOpaque, extra, duration, delay);
}

EngineFiniteTimeAction* AnimationController::getFadeOutWithBounce(EngineNode* node, float extra, float duration,
                                                                  float delay) {
    return getFadeToWithBounce(node, false, kOpaque, 0, extra, duration, delay);
}

void AnimationController::implodeWithShiftAnimation(EngineNode* node, float extra, float duration, float delay,
                                                    float shiftY, float shiftDelay, Callback callback) {
    // The move ends together with the bounce: a `delay` of 1, a `duration` of 0.5 and a
    // `shiftDelay` of 0.2 move the node from 1.2 to 1.5 seconds. The limit keeps the time from
    // going negative when `shiftDelay` is the longer one.
    auto* shift = EngineSequence::create(EngineDelayTime::create(delay + shiftDelay),
                                         EngineMoveBy::create(std::max(duration - shiftDelay, 0.0f), {0, shiftY}));
    auto* implode = EngineSpawn::create(getFadeOutWithBounce(node, extra, duration, delay), shift);
    // The callback waits for both the bounce and the shift to end.
    node->runAction(EngineSequence::create(implode, callIfSet(std::move(callback))));
}

EngineFiniteTimeAction* AnimationController::getFadeInAndScaleUp(EngineNode* node, float duration, float extra,
                                                                 float delay, float startScale) {
    const float swellTime = kSwellShare * duration;
    // Made before the scale is set to `startScale` below, so that the overshoot is measured from
    // the node's normal scale.
    auto* swell = EngineEaseExponentialOut::create(EngineScaleTo::create(swellTime, node->getScale() + extra));
    auto* fade = EngineEaseSineInOut::create(EngineFadeIn::create(swellTime));
    node->setOpacity(0);
    node->setScale(startScale);
    return EngineSequence::create(EngineDelayTime::create(delay), EngineSpawn::create(fade, swell));
}

void AnimationController::animateFadeInAndScaleUpDown(EngineNode* node, float duration, float extra, float delay,
                                                      float startScale, float settleTime) {
    // Must be made first, as `getFadeInAndScaleUp` leaves the node at `startScale`. After the
    // delay, a `duration` of 1 and a `settleTime` of 0.3 last 1.1 seconds, because the swelling
    // takes only 0.8.
    auto* settle = EngineScaleTo::create(settleTime, node->getScale());
    node->runAction(EngineSequence::create(getFadeInAndScaleUp(node, duration, extra, delay, startScale), settle));
}

void AnimationController::scaleBackHorizontally(EngineNode* node, float duration, float delay) {
    // Takes the target width before the next line clears it.
    auto* unfold = EngineScaleTo::create(duration, node->getScaleX(), node->getScaleY());
    node->setScaleX(0);
    node->runAction(EngineSequence::create(EngineDelayTime::create(delay), unfold));
}

void AnimationController::animateMoveWithScaleUpAndDown(EngineNode* node, EngineVec2 target, float factor,
                                                        float duration) {
    // An earlier move or scaling would work against the new one.
    node->stopAllActions();
    auto* move = EngineEaseInOut::create(EngineMoveTo::create(duration, target), kQuadratic);
    // Two halves of the pulse fill `duration`, so the node is back at its scale as it arrives.
    node->runAction(EngineSpawn::create(move, pulse(*node, factor, duration / 2)));
}

EngineFiniteTimeAction* AnimationController::getPressBounceAnimation(EngineNode* node, EngineMenuItem* item, float down,
                                                                     float up, float duration) {
    // Happens at the call, while the way back is the last step of the action. If the action is not
    // run to its end, the item stays selected.
    item->selected();
    const float scale = node->getScale();
    const float stepTime = duration / kPressSteps;
    // From a scale of 1, with `down` 0.1, `up` 0.05 and a `duration` of 0.3, the node goes to 0.9,
    // 1.05 and 1 in 0.1 seconds each.
    return EngineSequence::create(EngineScaleTo::create(stepTime, scale - down),
                                  EngineScaleTo::create(stepTime, scale + up), EngineScaleTo::create(stepTime, scale),
                                  createCallFunc(item, &EngineMenuItem::unselected));
}

// Takes no node, so the scales are absolute targets and not offsets from a current scale. The
// first step can stretch the axes differently; the second brings both to `secondScale`.
EngineFiniteTimeAction* AnimationController::getBounceAction(float firstDuration, float secondDuration,
                                                             float secondScale, float firstScaleX, float firstScaleY,
                                                             float delay) {
    return EngineSequence::create(waitIfPositive(delay), EngineScaleTo::create(firstDuration, firstScaleX, firstScaleY),
                                  EngineScaleTo::create(secondDuration, secondScale));
}
