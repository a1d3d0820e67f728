/*
 * Runs movements that go on until they are stopped: breathing, bouncing, pulsating, turning rays
 * and a shine that sweeps across a container. The scaling cycles are built from steps that each
 * take a share of the duration and aim at the node's scale at the time of building. A start delay
 * is either part of the repeated cycle or waited for once, before the repetition begins. The
 * pulsating action is only returned, and the caller runs it.
 */
#include "platform/render/EngineClippingNode.h"
#include "ui/animation/AnimationSteps.h"
#include "ui/nodes/NodeBuilders.h"

namespace {

/// One step of a cycle: its share of the time, and what it adds to the node's own scale.
struct ScaleStep {
    float share;
    EngineVec2 extra;
};

// The shares of breathing in, holding and breathing out add up to 1, so a breath takes the whole
// duration. A node of scale 1 swells to 1.05 by 1.1 and returns.
constexpr ScaleStep kBreatheIn{0.6f, {0.05f, 0.1f}};
constexpr float kBreathHoldShare = 0.1f;
constexpr ScaleStep kBreatheOut{0.3f, {}};
constexpr ScaleStep kPop{1, {0.2f, 0.2f}};
// These three shares also add up to 1. From a scale of 1 the height goes to 0.733, then to 1.067,
// and back to 1.
constexpr ScaleStep kSquash{0.4f, {0, -0.267f}};
constexpr ScaleStep kStretch{0.5f, {0, 0.067f}};
constexpr ScaleStep kSettle{0.1f, {}};

constexpr int kRaysTag = 10;
constexpr float kRaysStepSeconds = 0.4f;
constexpr float kRaysStepDegrees = 15;

// The target is fixed here from the node's present scale, so callers must build their steps before
// they change that scale.
EngineFiniteTimeAction* easeOut(const EngineNode& node, ScaleStep step, float duration) {
    return EngineEaseSineOut::create(
        EngineScaleTo::create(step.share * duration, node.getScaleX() + step.extra.x, node.getScaleY() + step.extra.y));
}

// An endless action has no end to wait for and cannot be a step of a sequence, so a callback
// starts it after the delay. The pointer captured by the callback holds the action until then.
void repeatAfter(EngineNode& node, float delay, EngineActionInterval* cycle) {
    const AutoManagedPtr<EngineAction> forever = EngineRepeatForever::create(cycle);
    auto* start = EngineCallFuncN::create([forever](EngineNode* target) { target->runAction(forever); });
    node.runAction(EngineSequence::create(EngineDelayTime::create(delay), start));
}

void hideCentredOn(EngineNode& node, EngineVec2 point) {
    node.setAnchorPoint(EngineVec2::CENTER);
    node.setIgnoreAnchorPointForPosition(false);
    node.setPosition(point);
    node.setVisible(false);
}

}  // namespace

void AnimationController::animateScaleUpForever(EngineNode* node, float duration, float delay) {
    // The delay is inside the cycle and so comes back before every breath, not just the first.
    auto* cycle = EngineSequence::create(EngineDelayTime::create(delay), easeOut(*node, kBreatheIn, duration),
                                         EngineDelayTime::create(kBreathHoldShare * duration),
                                         easeOut(*node, kBreatheOut, duration));
    // This must follow the building of the cycle: with the scale already 0, the node would swell
    // only to 0.05 by 0.1 and then shrink to nothing.
    node->setScale(0);
    node->runAction(EngineRepeatForever::create(cycle));
}

void AnimationController::animateBounceForever(EngineNode* node, float duration, float pause, float delay) {
    // The node grows from 0 to 0.2 above its own scale, vanishes in no time and stays away for the
    // pause. A round lasts the duration plus the pause.
    auto* cycle = EngineSequence::create(easeOut(*node, kPop, duration), EngineScaleTo::create(0, 0),
                                         EngineDelayTime::create(pause));
    node->setScale(0);
    repeatAfter(*node, delay, cycle);
}

void AnimationController::animateBounceYForever(EngineNode* node, float duration, float pause, float delay) {
    // The pause opens each round, so the first squash comes after the delay and the pause
    // together.
    auto* cycle = EngineSequence::create(EngineDelayTime::create(pause), easeOut(*node, kSquash, duration),
                                         easeOut(*node, kStretch, duration), easeOut(*node, kSettle, duration));
    repeatAfter(*node, delay, cycle);
}

EngineRepeatForever* AnimationController::getPulsateForeverAnimation(float baseScale,
                                                                     const std::vector<std::pair<float, float>>& steps,
                                                                     float pause) {
    EngineActionList cycle;
    // Factors count from baseScale, not from the step before: 1.1 with a base of 0.5 gives a scale
    // of 0.55.
    for (const auto& [seconds, factor] : steps) cycle.push_back(EngineScaleTo::create(seconds, factor * baseScale));
    cycle.push_back(waitIfPositive(pause));
    return EngineRepeatForever::create(EngineSequence::create(cycle));
}

void AnimationController::animateRays(EngineNode* node, bool on) {
    node->setVisible(on);
    // Switching off stops every action on the node, not just the turning.
    if (!on) return node->stopAllActions();
    // Rays that already turn keep turning without a jump. At 15 degrees in 0.4 seconds a full turn
    // takes 9.6 seconds.
    if (node->getActionByTag(kRaysTag)) return;

    auto* turn = EngineRepeatForever::create(EngineRotateBy::create(kRaysStepSeconds, kRaysStepDegrees));
    turn->setTag(kRaysTag);
    node->runAction(turn);
}

void AnimationController::animateHighlight(EngineNode* container, EngineNode* mask, EngineNode* highlight, float delay,
                                           float moveTime, float pause, int tag) {
    hideCentredOn(*mask, container->getContentSize().center());
    EngineClippingNode* clip = createClippedNodeForChild(container, highlight, mask, 0, false);
    // Lets the opacity of the clipping node reach the shine inside it.
    clip->setCascadeOpacityEnabled(true);
    clip->setTag(tag);

    const EngineSize area = clip->getContentSize();
    const EngineVec2 start{0, area.height / 2};
    // The shine is placed by its centre, so half its width past the right edge takes it fully out
    // of the area: 230 for an area of 200 and a shine of 60.
    const EngineVec2 end{area.width + highlight->getContentSize().width / 2, start.y};
    hideCentredOn(*highlight, start);
    highlight->setScale(mask->getScale());

    // The move has an absolute target, so without this step the second sweep would start at its
    // end and stand still. The shine is hidden at that moment, so the jump back is not seen.
    auto* rewind = EngineCallFuncN::create([start](EngineNode* shine) { shine->setPosition(start); });
    auto* sweep = EngineSequence::create(rewind, EngineShow::create(), EngineMoveTo::create(moveTime, end),
                                         EngineDelayTime::create(pause), EngineHide::create());
    highlight->runAction(DelayedRepeatForever::create(delay, EngineRepeatForever::create(sweep)));
    // The mask waits for the same delay as the first sweep, and then stays visible.
    mask->runAction(EngineSequence::create(EngineDelayTime::create(delay), EngineShow::create()));
}
