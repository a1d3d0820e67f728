/*
 * Builds the reading screen's overlay and a chapter progress bar from their layouts; the bar
 * widens by an animation when a larger share is reported.
 */
#include "menus/hud/StoryHud.h"

#include "menus/hud/HudLayer.h"
#include "platform/actions/Actions.h"

namespace {

constexpr float kGrowSeconds = 0.35f;

}  // namespace

StoryHud* StoryHud::get() {
    const HudLayer* hud = HudLayer::get();
    return hud ? hud->getStoryHud() : nullptr;
}

bool StoryHud::init() {
    if (!LuxLayer::init("StoryHud.plist", false, MenuDisplayMode::Custom)) return false;
    addChild(layoutNode("rootNode"));
    claimsTouches = false;
    return true;
}

bool BookProgressBarLayer::init() {
    if (!LuxLayer::init("BookProgressBar.plist", false, MenuDisplayMode::Custom)) return false;
    setAppearance();
    return true;
}

void BookProgressBarLayer::setAppearance() {
    addChild(layoutNode("rootNode"));
    front = layoutNode("progressBarFront");
    setTouchEnabled(false);
}

void BookProgressBarLayer::setPercentage(float fraction) {
    const float width = layoutNode("progressBarBack")->getContentSize().width * fraction;
    // With a back 200 wide, 0.5 asks for 100, and a front already at 120 stays as it is. The
    // return comes before stopAllActions, so such a value leaves a running growth alone.
    if (width <= front->getContentSize().width) return;

    front->stopAllActions();
    front->runAction(EngineResizeTo::create(kGrowSeconds, {width, front->getContentSize().height}));
}
