/*
 * Builds a hint bubble from its layout, sized to the HUD's story area, and animates it in as it
 * enters the scene and out as it closes.
 */
#include "closet/screen/VitiligoHintBubble.h"

#include "menus/hud/HudLayer.h"
#include "platform/actions/Actions.h"
#include "ui/animation/AnimationController.h"

namespace {

constexpr float kSkewDegrees = 7.5f;
constexpr float kBounce = 0.1f;
constexpr float kAppearSeconds = 0.32f;

}  // namespace

// Fails without a HUD, which supplies the area, and when the layout does not load or lacks its
// `rootNode`. `LuxLayer::init` has to come before any use of `widget`.
bool VitiligoHintBubble::init() {
    const HudLayer* hud = HudLayer::get();
    if (!hud) return false;
    const EngineSize area = hud->getStoryNode()->getContentSize();
    if (!LuxLayer::init("VitiligoHintBubble.plist", false, MenuDisplayMode::Custom, area)) return false;
    const EngineNode* root = widget->getNode("rootNode");
    if (!root) return false;

    setContentSize(root->getContentSize());
    setPositionX(root->getPositionX());
    // With the anchor point respected, the copied x places the bubble's anchor and not its lower
    // left corner.
    setIgnoreAnchorPointForPosition(false);
    layoutNode("bg")->setSkewX(kSkewDegrees);
    setTouchEnabled(false);
    widget->adoptInto(this);
    return true;
}

void VitiligoHintBubble::onEnter() {
    LuxLayer::onEnter();
    EngineNode* root = layoutNode("rootNode");
    root->runAction(AnimationController::getFadeInWithBounce(root, kBounce, kAppearSeconds, 0));
}

float VitiligoHintBubble::runExitMenuActions() {
    return AnimationController::animatePopupImplode(layoutNode("rootNode"));
}
