/*
 * Builds short effects that draw the eye to a node: a tilting shake, a sideways shake, a flash and
 * a flip. The methods that return an action leave it to the caller to run, while those returning
 * nothing run it on the node at once. The tilting shake is guarded by a tag, so that it cannot
 * pile up on itself.
 */
#include "ui/animation/AnimationSteps.h"

namespace {

constexpr int kShakeTag = 101;
constexpr int kShakeCycles = 4;
constexpr float kQuarterTurn = 90;

}  // namespace

void AnimationController::animateShake(EngineNode* node, float angle, float duration) {
    // A call during a running shake changes nothing: the shake is neither restarted nor doubled.
    // This relies on the tag set below before the action runs.
    if (node->getActionByTag(kShakeTag)) return;

    // The angles are absolute, so the node ends upright whatever its rotation was before. One
    // cycle takes four times the duration: with 0.1 the four cycles last 1.6 seconds.
    auto* cycle =
        EngineSequence::create(EngineRotateTo::create(duration, angle), EngineRotateTo::create(2 * duration, -angle),
                               EngineRotateTo::create(duration, 0));
    auto* shake = EngineRepeat::create(cycle, kShakeCycles);
    shake->setTag(kShakeTag);
    node->runAction(shake);
}

EngineFiniteTimeAction* AnimationController::getShakeRightLeftAnimation(EngineNode* node, float distance,
                                                                        float duration, int times) {
    // The last step goes to the position read here, so each cycle ends exactly there. Build the
    // action while the node is at rest, or it will settle in a wrong place.
    auto* cycle = EngineSequence::create(EngineMoveBy::create(duration / 4, {distance, 0}),
                                         EngineMoveBy::create(duration / 2, {-2 * distance, 0}),
                                         EngineMoveTo::create(duration / 4, node->getPosition()));
    return EngineRepeat::create(cycle, times);
}

void AnimationController::animateShakeRightLeft(EngineNode* node, float distance, float duration, int times) {
    node->runAction(getShakeRightLeftAnimation(node, distance, duration, times));
}

EngineFiniteTimeAction* AnimationController::getFlashAnimation(EngineNode* /*node*/,
                                                               const std::vector<std::pair<double, double>>& steps) {
    EngineActionList fades;
    for (const auto& [level, seconds] : steps) {
        // The level is a share of full opacity, and the cast drops any fraction.
        fades.push_back(EngineFadeTo::create(static_cast<float>(seconds), asByte(static_cast<int>(level * kOpaque))));
    }
    return EngineSequence::create(fades);
}

EngineFiniteTimeAction* AnimationController::getFlipAnimationWithCallbacks(float duration, int quarterTurns,
                                                                           Callback first, Callback second) {
    // A new action is built for each half. With one quarter turn, the first callback comes while
    // the node stands edge on, which hides a change of picture, and the second at 180 degrees.
    const auto turn = [=] {
        return EngineRotateBy::create(duration, kQuarterTurn * static_cast<float>(quarterTurns),
                                      EngineRotateBy::Axis::Y);
    };
    return EngineSequence::create(turn(), callIfSet(std::move(first)), turn(), callIfSet(std::move(second)));
}
