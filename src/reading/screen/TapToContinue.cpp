/*
 * Shows and hides the prompt to tap, a bobbing label with an optional hand and circle. init
 * records how each piece rests, showTapToContinue starts animations without an end, and
 * hideTapToContinue stops them and puts the pieces back as recorded.
 */
#include "reading/screen/TapToContinue.h"

#include "ui/animation/AnimationController.h"

namespace {

// Seconds
constexpr float kLabelBob = 0.2f;
constexpr float kLabelRest = 1.4f;
constexpr float kHandPulse = 0.8f;
// Bounce and rest add up to 0.56 + 0.24 = 0.8, the length of kHandPulse.
constexpr float kCircleBounce = 0.56f;
constexpr float kCircleRest = 0.24f;

}  // namespace

bool TapToContinue::init() {
    if (!LuxLayer::init("TapToContinue.plist", false, MenuDisplayMode::Custom)) return false;

    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    EngineNode* root = layoutNode("rootNode");
    setContentSize(root->getContentSize());
    setAnchorPoint(root->getAnchorPoint());
    setPosition(root->getPosition());
    widget->adoptInto(this);
    root->setVisible(false);

    // Has to happen before the first show, because the animations change the values recorded here.
    for (Piece& piece : pieces)
        piece = {piece.name, layoutNode(piece.name)->getScale(), layoutNode(piece.name)->getPosition()};
    return true;
}

void TapToContinue::showTapToContinue(bool showLabel) {
    layoutNode("rootNode")->setVisible(true);
    layoutNode("tapLabel")->setVisible(showLabel);
    AnimationController::animateBounceYForever(layoutNode("tapLabel"), kLabelBob, kLabelRest, kLabelBob);

    layoutNode("tapHand")->setVisible(shouldShowHand);
    layoutNode("tapCircle")->setVisible(shouldShowHand);
    // Hidden pieces are not animated.
    if (!shouldShowHand) return;
    AnimationController::animateScaleUpForever(layoutNode("tapHand"), kHandPulse, 0);
    AnimationController::animateBounceForever(layoutNode("tapCircle"), kCircleBounce, kCircleRest, kHandPulse);
}

void TapToContinue::hideTapToContinue() {
    layoutNode("rootNode")->setVisible(false);
    for (const Piece& piece : pieces) resetNode(piece);
}

void TapToContinue::resetNode(const Piece& piece) {
    EngineNode* node = layoutNode(piece.name);
    // Stopped first, or a running animation could overwrite the restored scale and position on its
    // next step.
    node->stopAllActions();
    node->setScale(piece.scale);
    node->setPosition(piece.position);
}
