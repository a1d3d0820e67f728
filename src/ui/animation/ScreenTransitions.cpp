/*
 * Brings popups, menus, overlays and other nodes onto the screen and takes them off again by
 * moving, scaling and fading. Entrances share one pattern: the present position is taken as the
 * resting place, the node is put at its starting point, and an action leads it back. A node must
 * therefore be laid out before its entrance starts, and a second entrance during the first would
 * take a point on the way for the resting place. Methods that return a float give the running
 * time, so callers can time what follows. Those that return an action leave it to the caller to
 * run.
 */
#include <algorithm>

#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "ui/animation/AnimationController.h"
#include "ui/animation/AnimationSteps.h"
#include "ui/layout/LuxDeviceInfo.h"
#include "ui/touch/TouchBlock.h"

namespace {

constexpr float kPopupOvershoot = 50;
constexpr float kPopupHiddenMargin = 10;
/// Shares of the duration: of a rise up to the overshoot, and of a leave for the step back before it.
constexpr float kRiseShare = 0.55f;
constexpr float kStepBackShare = 0.3f;

constexpr float kImplodeDelay = 0.1f;
constexpr float kImplodeFadeSeconds = 0.17f;
constexpr float kImplodeSwellSeconds = 0.066f;
constexpr float kImplodeSwell = 1.05f;
constexpr float kImplodeShrinkSeconds = 0.165f;

constexpr float kFooterMenuSeconds = 0.3f;
constexpr float kFooterMenuRise = 50;

constexpr float kAppearEaseRate = 2.5f;
constexpr float kMoveEaseRate = 1.5f;

EngineFiniteTimeAction* glideTo(float duration, EngineVec2 target) {
    return EngineEaseSineInOut::create(EngineMoveTo::create(duration, target));
}

EngineFiniteTimeAction* stepBackAndLeave(float duration, EngineVec2 stepBack, EngineVec2 exit) {
    // Of one second, 0.3 go to the step back and 0.7 to the way out.
    return EngineSequence::create(glideTo(kStepBackShare * duration, stepBack),
                                  glideTo((1 - kStepBackShare) * duration, exit));
}

EngineVec2 belowScreen(const EngineNode& popup) {
    // For a popup placed by its centre, this puts the top edge 10 below the zero line: a height of
    // 200 gives y -110. The popup's scale is not counted.
    return {popup.getPositionX(), -(popup.getContentSize().height / 2 + kPopupHiddenMargin)};
}

EngineVec2 overshootOf(const EngineNode& popup) {
    return popup.getPosition() + EngineVec2{0, kPopupOvershoot};
}

/// Where the node just touches that edge of the window from outside.
EngineVec2 besideScreen(const EngineNode& node, bool left) {
    const EngineSize window = EngineDirector::get().getWinSize();
    // Only the x of the corner is used further on. It is converted because the node's position
    // counts in its parent's space, and that may be shifted or scaled.
    const EngineVec2 corner = left ? EngineVec2{} : EngineVec2{window.width, window.height};
    const float edge = node.getParent() ? node.getParent()->convertToNodeSpace(corner).x : corner.x;
    // An image is scaled with the device, and then takes more room than its content size.
    const float width = std::max(node.getContentSize().width, node.getBoundingBox().size.width);
    // With a centred anchor and a width of 100, the node goes to -50 for a left edge at 0, and to
    // 850 for a right edge at 800.
    return {edge + (node.getAnchorPoint().x - (left ? 1.0f : 0.0f)) * width, node.getPositionY()};
}

float footerMenuRise() {
    return kFooterMenuRise * LuxDeviceInfo::getDeviceScale();
}

void showAndFade(EngineNode& node, float duration, int from, int to) {
    node.setVisible(true);
    // Without a duration the node gets its final opacity at once, and the starting value is
    // ignored.
    node.setOpacity(asByte(duration > 0 ? from : to));
    if (duration > 0) node.runAction(EngineFadeTo::create(duration, asByte(to)));
}

}  // namespace

float AnimationController::animatePopupAppear(EngineNode* node, float duration) {
    // Both targets are read here, before the node is moved below the screen. With a duration of 1,
    // the popup rises for 0.55 seconds to 50 above its place and sinks back in 0.45.
    auto* rise = EngineMoveTo::create(kRiseShare * duration, overshootOf(*node));
    auto* settle = EngineMoveTo::create((1 - kRiseShare) * duration, node->getPosition());
    node->setPosition(belowScreen(*node));
    node->runAction(EngineSequence::create(EngineEaseSineOut::create(rise), EngineEaseSineOut::create(settle)));
    return duration;
}

float AnimationController::animatePopupDisappear(EngineNode* node, float duration, Callback callback) {
    // The popup first lifts a little and then drops out below. The callback comes when it has
    // left, and the way is worked out from where the popup stands at the call.
    node->runAction(EngineSequence::create(stepBackAndLeave(duration, overshootOf(*node), belowScreen(*node)),
                                           callIfSet(std::move(callback))));
    return duration;
}

float AnimationController::animatePopupImplode(EngineNode* node) {
    auto* swellAndShrink = EngineSequence::create(EngineScaleTo::create(kImplodeSwellSeconds, kImplodeSwell),
                                                  EngineScaleTo::create(kImplodeShrinkSeconds, 0));
    node->runAction(
        EngineSequence::create(EngineDelayTime::create(kImplodeDelay),
                               EngineSpawn::create(EngineFadeOut::create(kImplodeFadeSeconds), swellAndShrink)));
    // The fade runs beside the scaling and is not counted, since its 0.17 seconds end before the
    // 0.231 of swelling and shrinking. The result is 0.331 seconds.
    return kImplodeDelay + kImplodeSwellSeconds + kImplodeShrinkSeconds;
}

float AnimationController::animateMenuAppear(EngineNode* node, float duration) {
    // Created before the menu moves and released by the last step of the sequence, so the block
    // lasts as long as the slide.
    const TouchBlock block(*node);
    const EngineVec2 place = node->getPosition();
    // The menu starts exactly its own height below its place.
    node->setPositionY(place.y - node->getContentSize().height);
    node->runAction(EngineSequence::create(glideTo(duration, place), CallLambda::create([block] { block.release(); })));
    return duration;
}

float AnimationController::animateFooterMenuEnter(EngineNode* content, EngineNode* background) {
    // The content moves up into its present position while it fades in, and the background only
    // fades. Both take the same time, so the returned value holds for either.
    prepareAndMoveWithFade(content, MoveDirection::Up, footerMenuRise(), kOpaque, kFooterMenuSeconds, 0);
    animateFadeIn(background, kFooterMenuSeconds, 0);
    return kFooterMenuSeconds;
}

float AnimationController::animateFooterMenuExit(EngineNode* content, EngineNode* background) {
    moveWithFade(content, MoveDirection::Down, footerMenuRise(), 0, kFooterMenuSeconds, 0);
    animateFadeOut(background, kFooterMenuSeconds, 0);
    return kFooterMenuSeconds;
}

void AnimationController::animateAppearFromSide(EngineNode* node, bool fromLeft, float duration, float delay) {
    auto* slideIn = EngineEaseOut::create(EngineMoveTo::create(duration, node->getPosition()), kQuadratic);
    // Comes after the slide has read the resting position. The node waits out the delay beside the
    // screen, not in its place.
    node->setPosition(besideScreen(*node, fromLeft));
    node->runAction(EngineSequence::create(EngineDelayTime::create(delay), slideIn));
}

EngineFiniteTimeAction* AnimationController::getAnimateDisappearToSide(EngineNode* node, bool toLeft, float duration,
                                                                       float delay) {
    // The exit is worked out when the action is built, not when it runs, so the node should not be
    // resized or moved to another parent in between.
    auto* slideOut = EngineEaseIn::create(EngineMoveTo::create(duration, besideScreen(*node, toLeft)), kQuadratic);
    return EngineSequence::create(EngineDelayTime::create(delay), slideOut);
}

EngineFiniteTimeAction* AnimationController::getAnimateDisappearFromSide(EngineNode* node, float backStep,
                                                                         float duration) {
    const float windowWidth = EngineDirector::get().getWinSize().width;
    const float width = node->getBoundingBox().size.width;
    const EngineVec2 place = node->getPosition();
    // The node leaves by the nearer side, judged by its x as a window coordinate. A node exactly
    // in the middle leaves to the right.
    const bool leavesLeft = place.x < windowWidth / 2;

    // The step back goes towards the middle, against the way out. In a window 800 wide, a node at
    // x 100 with a width of 120 and a back step of 30 moves to 130 and then to -120.
    const EngineVec2 stepBack{place.x + (leavesLeft ? backStep : -backStep), place.y};
    const EngineVec2 exit{leavesLeft ? -width : windowWidth + width, place.y};
    return EngineSequence::create(stepBackAndLeave(duration, stepBack, exit), EngineHide::create());
}

void AnimationController::animateFadeIn(EngineNode* node, float duration, float delay) {
    // Makes the children fade along with the node.
    node->setCascadeOpacityEnabled(true);
    // Set at once, so the node stays unseen through the delay as well.
    node->setOpacity(0);
    node->runAction(getFadeIn(duration, delay));
}

EngineFiniteTimeAction* AnimationController::getFadeIn(float duration, float delay) {
    // Showing the node first undoes the hiding at the end of getFadeOut. The fade starts from
    // whatever opacity the node has, so callers who want it from nothing must set 0 themselves.
    return EngineSequence::create(waitIfPositive(delay), EngineShow::create(), EngineFadeTo::create(duration, kOpaque));
}

void AnimationController::animateFadeOut(EngineNode* node, float duration, float delay) {
    node->runAction(getFadeOut(duration, delay));
}

EngineFiniteTimeAction* AnimationController::getFadeOut(float duration, float delay) {
    // Hiding comes last, since an earlier one would cut off the fade.
    return EngineSequence::create(waitIfPositive(delay), EngineFadeTo::create(duration, 0), EngineHide::create());
}

void AnimationController::animateFadeTo(EngineNode* node, int seconds, int fromOpacity, int toOpacity) {
    showAndFade(*node, static_cast<float>(seconds), fromOpacity, toOpacity);
}

EngineSprite* AnimationController::createBlackOverlay(EngineNode* parent, int zOrder) {
    const EngineSize window = EngineDirector::get().getWinSize();
    EngineSprite* overlay = EngineSprite::createWithSizeAndColor(window, {0, 0, 0}, kOpaque);
    overlay->setAnchorPoint({0.5f, 0.5f});
    // The middle of the window is converted because the parent may lie elsewhere. The size is not
    // converted, so the overlay fits the window only under an unscaled parent.
    overlay->setPosition(parent->convertToNodeSpace({window.width / 2, window.height / 2}));
    parent->addChild(overlay, zOrder);
    return overlay;
}

void AnimationController::createAndFadeBlackOverlay(EngineNode* parent, AutoManagedPtr<EngineSprite>& overlay,
                                                    int fromOpacity, int toOpacity, int zOrder, float duration) {
    // An overlay that exists is used again, and the parent and order given are then ignored. The
    // caller's pointer is filled on the first call and keeps the sprite for the next.
    if (!overlay) overlay = createBlackOverlay(parent, zOrder);
    showAndFade(*overlay, duration, fromOpacity, toOpacity);
}

void AnimationController::animateAppearWithMoveY(EngineNode* node, float offsetY, float duration, float delay) {
    // Reads the resting place before the shift below. A positive offsetY lets the node come down
    // from above, a negative one from below.
    auto* moveBack = EngineEaseOut::create(EngineMoveTo::create(duration, node->getPosition()), kAppearEaseRate);
    node->setOpacity(0);
    node->setPositionY(node->getPositionY() + offsetY);
    node->runAction(EngineSequence::create(EngineDelayTime::create(delay),
                                           EngineSpawn::create(EngineFadeIn::create(duration), moveBack)));
}

EngineFiniteTimeAction* AnimationController::getMoveWithFade(MoveDirection direction, float distance, int opacity,
                                                             float duration, float delay) {
    // Starting from the zero point gives the bare offset. The move is relative, so the action
    // works from wherever the node stands when it begins.
    const EngineVec2 offset = calculateMoveNodeOffset({}, direction, distance, false);
    auto* move = EngineEaseOut::create(EngineMoveBy::create(duration, offset), kQuadratic);
    return EngineSequence::create(EngineDelayTime::create(delay),
                                  EngineSpawn::create(move, EngineFadeTo::create(duration, asByte(opacity))));
}

void AnimationController::moveWithFade(EngineNode* node, MoveDirection direction, float distance, int opacity,
                                       float duration, float delay) {
    node->runAction(getMoveWithFade(direction, distance, opacity, duration, delay));
}

void AnimationController::prepareAndMoveWithFade(EngineNode* node, MoveDirection direction, float distance, int opacity,
                                                 float duration, float delay) {
    // Steps back by the distance that the move then covers, so the node ends where it was: going
    // up by 50 to y 100, it starts at y 50.
    node->setPosition(calculateMoveNodeOffset(node->getPosition(), direction, distance, true));
    // The fade needs a start different from its end: a target below 1 begins opaque, any other
    // begins transparent.
    node->setOpacity(opacity < 1 ? kOpaque : 0);
    moveWithFade(node, direction, distance, opacity, duration, delay);
}

EngineVec2 AnimationController::calculateMoveNodeOffset(EngineVec2 point, MoveDirection direction, float distance,
                                                        bool backwards) {
    // A negative step turns each direction round: down by 50 lowers y by 50, and backwards raises
    // it by 50.
    const float step = backwards ? -distance : distance;
    switch (direction) {
        case MoveDirection::Up: return point + EngineVec2{0, step};
        case MoveDirection::Down: return point - EngineVec2{0, step};
        case MoveDirection::Left: return point - EngineVec2{step, 0};
        case MoveDirection::Right: return point + EngineVec2{step, 0};
    }
    return point;
}

EngineFiniteTimeAction* AnimationController::getMoveNode(EngineVec2 target, float duration, float delay,
                                                         Callback callback, int tag) {
    auto* move = EngineEaseInOut::create(EngineMoveTo::create(duration, target), kMoveEaseRate);
    auto* sequence = EngineSequence::create(EngineDelayTime::create(delay), move, callIfSet(std::move(callback)));
    // The tag is on the whole sequence, so finding or stopping it by tag covers the delay and the
    // callback too.
    sequence->setTag(tag);
    return sequence;
}
