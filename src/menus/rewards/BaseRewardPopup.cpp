/*
 * Takes a reward popup from its appearance to the flight of its icon. The button and a tap outside
 * the body both end in collectRewardAndExit, which starts the flight once and then leaves, at once
 * or after `exitDelay`. The callback is handed to the icon's animation and may run when the popup
 * has already gone, so it must not count on the popup.
 */
#include "menus/rewards/BaseRewardPopup.h"

#include "menus/rewards/AnimatedReward.h"
#include "platform/actions/Actions.h"
#include "platform/input/EngineMenuItem.h"
#include "ui/animation/AnimationController.h"

namespace {

constexpr int kOverlayStartOpacity = 20;
constexpr int kOverlayOpacity = 150;
constexpr int kOverlayZOrder = -5;
constexpr float kOverlaySeconds = 0.25f;
constexpr float kFlightSeconds = 0.6f;

}  // namespace

bool BaseRewardPopup::initBasePopup(RewardType type, Callback callback) {
    if (!LuxLayer::init(getPlistName(), true, MenuDisplayMode::SafeArea)) return false;

    rewardType = type;
    onCollected = std::move(callback);
    showExitButton = true;
    widget->adoptInto(this);
    return true;
}

void BaseRewardPopup::onEnter() {
    LuxLayer::onEnter();
    animateAppear();
    addOverlay(kOverlayStartOpacity, kOverlayOpacity, kOverlayZOrder, kOverlaySeconds);
}

void BaseRewardPopup::animateAppear() {
    AnimationController::animatePopupAppear(getRootNode(), AnimationController::kPopupSeconds);
}

float BaseRewardPopup::runExitMenuActions() {
    return AnimationController::animatePopupImplode(getRootNode());
}

MenuHandler BaseRewardPopup::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"collectButtonClicked", &BaseRewardPopup::collectButtonClicked}});
}

void BaseRewardPopup::collectButtonClicked(EngineRef* sender) {
    if (auto* button = dynamic_cast<EngineMenuItem*>(sender)) button->setEnabled(false);
    collectRewardAndExit();
}

void BaseRewardPopup::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    if (!isTouchWithinNode(touch, getMenuWrapper())) collectRewardAndExit();
}

void BaseRewardPopup::collectReward() {
    // Sets the flag and tests its old value in one step, so a second call starts no second flight.
    if (std::exchange(isCollected, true)) return;
    animateCollect();
    blockScreen();
}

void BaseRewardPopup::collectRewardAndExit() {
    // A tap that comes while the popup is closing no longer collects. After a call of
    // collectReward alone this returns too, so that caller has to see to the leaving.
    if (isCollected || isExiting) return;

    collectReward();
    if (exitDelay <= 0) return exitMenu();
    runAction(EngineSequence::create(EngineDelayTime::create(exitDelay), CallLambda::create([this] { exitMenu(); })));
}

void BaseRewardPopup::animateCollect() {
    EngineNode* icon = layoutNode("icon");
    // Read while the icon still hangs in the layout, since its world position depends on its
    // parents.
    const EngineVec2 start = icon->getWorldPosition();
    widget->detachAndClone("icon");
    // The name is looked up again, because `icon` still points to the node that flies. What is
    // hidden here is the copy in the layout.
    layoutNode("icon")->setVisible(false);
    AnimatedReward::animateCollectReward(rewardType, icon, start, kFlightSeconds, onCollected, true);
}
