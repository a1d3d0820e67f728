/*
 * Builds the action that carries a node into the header's rewards button. Both ways to start it go
 * through getCollectRewardAnimation, which hangs the node under the button at once and returns a
 * sequence of flight, hiding, landing sound, callback and removal. The node has to run that
 * sequence after the move to its new parent, because the move stops its actions. From then on it
 * hangs in the header, so the screen it came from may close during the flight.
 */
#include "menus/rewards/AnimatedReward.h"

#include "menus/hud/HudHeader.h"
#include "platform/actions/Actions.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr char kBounceSound[] = "2917_daily_collect_2.m4a";
constexpr char kLandingSound[] = "2917_daily_collect_3.m4a";

constexpr int kFlyingZOrder = 40;
// The node rests in view for 0.1 s after the flight and then stays hidden for 0.25 s, so the sound
// and the callback come 0.35 s after the arrival.
constexpr float kSecondsUntilHidden = 0.1f;
constexpr float kSecondsUntilLanded = 0.25f;

constexpr float kBounceFactor = 1.5f;
constexpr float kBounceUpSeconds = 0.18f;
constexpr float kBounceDownSeconds = 0.15f;

EngineFiniteTimeAction* moveIntoHeader(EngineNode* node, EngineVec2 start, float duration, bool fade) {
    HudHeader* header = HudHeader::get();
    if (!header) return nullptr;

    EngineNode* button = header->getRewardIcon();
    const EngineSize size = button->getContentSize();
    const EngineVec2 scale = button->getWorldScale();
    // This comes before the two steps below: the scale factor reads the new parent's world scale,
    // and the end of the flight is given in the button's own space.
    AnimatedReward::setRewardNode(node, button, start);
    const float endScale = AnimatedReward::calculateScaleFactor(node, {size.width * scale.x, size.height * scale.y});
    return AnimationController::createBezierMoveAction(node, button->convertToNodeSpace(button->getWorldPosition()),
                                                       duration, endScale, fade);
}

}  // namespace

void AnimatedReward::animateCollectReward(RewardType type, EngineNode* node, EngineVec2 start, float duration,
                                          Callback callback, bool fade) {
    node->runAction(getCollectRewardAnimation(type, node, start, duration, std::move(callback), fade));
}

void AnimatedReward::animateCollectRewardWithBounce(RewardType type, EngineNode* node, EngineVec2 start, float duration,
                                                    Callback callback, bool fade) {
    auto* flight = getCollectRewardAnimation(type, node, start, duration, std::move(callback), fade);
    // Read after the flight is built, because building it rescales the node for its new parent. A
    // node that stands at 0.8 there bounces with 1.2.
    const float scale = node->getScale();
    auto* bounce = AnimationController::getBounceAction(kBounceUpSeconds, kBounceDownSeconds, scale,
                                                        kBounceFactor * scale, kBounceFactor * scale, 0);
    node->runAction(EngineSequence::create(bounce, flight));
    SoundManager::get()->playEffect(kBounceSound);
}

EngineFiniteTimeAction* AnimatedReward::getCollectRewardAnimation(RewardType, EngineNode* node, EngineVec2 start,
                                                                  float duration, Callback callback, bool fade) {
    // The callback is held by value, as it runs long after the caller has returned. The node is
    // hidden by then but not yet removed.
    const auto land = [callback = std::move(callback)] {
        SoundManager::get()->playEffect(kLandingSound);
        if (callback) callback();
    };
    return EngineSequence::create(
        moveIntoHeader(node, start, duration, fade), EngineDelayTime::create(kSecondsUntilHidden), EngineHide::create(),
        EngineDelayTime::create(kSecondsUntilLanded), CallLambda::create(land), EngineRemoveSelf::create());
}

void AnimatedReward::setRewardNode(EngineNode* node, EngineNode* target, EngineVec2 start) {
    // Leaving the old parent may drop the last reference, so this one keeps the node until the
    // target has taken it.
    const AutoManagedPtr<EngineNode> keepAlive(node);
    // Has to be read under the old parent. A node that shows at 0.6 gets 1.2 under a target at
    // 0.5, and 1.2 * 0.5 is 0.6 again.
    node->setScale(node->getWorldScale().x / target->getWorldScale().x);
    node->setPosition(target->convertToNodeSpace(start));
    changeAnchorPoint(node, {0.5f, 0.5f});
    node->removeFromParent();
    target->addChild(node, kFlyingZOrder);
}

float AnimatedReward::calculateScaleFactor(const EngineNode* node, EngineSize targetSize) {
    const float parentScale = node->getParent() ? node->getParent()->getWorldScale().x : 1;
    // The node's own scale is left out, because the result replaces it. A node 200 wide under a
    // parent at 0.5 counts as 100; for a target 60 wide that gives 0.6, which is returned if the
    // node stands at 1.
    const float width = node->getContentSize().width * parentScale;
    if (width <= 0 || (targetSize.width <= 0 && targetSize.height <= 0)) return 1;

    const float fitting = targetSize.width / width;
    return fitting < node->getScale() ? fitting : 1;
}
