/*
 * Runs a screen's life from layout to removal. init sizes the layer and loads its widget, onEnter
 * dims the background and may animate the screen in, and exitMenu waits out the exit animation
 * before removing the layer. The menu queue advances on the notification that onExit posts, so an
 * override has to call the base method. Touch blocks held in screenBlocks end with the exit.
 */
#include "ui/screen/LuxLayer.h"

#include <algorithm>

#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "ui/animation/AnimationController.h"

namespace {

constexpr int kOverlayStartOpacity = 20;
constexpr int kOverlayOpacity = 179;
constexpr int kOverlayZOrder = -5;
constexpr int kLayerFilterZOrder = 30;

constexpr float kAppearOffsetY = -100;
constexpr float kAppearSeconds = 0.462f;
constexpr float kAppearDelay = 0.429f;

}  // namespace

LuxLayer* LuxLayer::create(const std::string& layoutFile, bool withBlackOverlay, MenuDisplayMode mode,
                           const EngineSize& size) {
    return createObjectFunction<LuxLayer>(layoutFile, withBlackOverlay, mode, size);
}

LuxLayer::LuxLayer() = default;

LuxLayer::~LuxLayer() = default;

bool LuxLayer::init(const std::string& layoutFile, bool withBlackOverlay, MenuDisplayMode mode,
                    const EngineSize& size) {
    initializeFactors();
    if (!TouchableLayer::init()) return false;

    blackOverlayOnEnter = withBlackOverlay;
    displayMode = mode;
    enableSingleTouches();

    // Only the custom mode takes the caller's size; if that is empty, the content size stays as
    // the base class left it.
    const EngineSize workingSize = mode == MenuDisplayMode::Custom ? size : getSizeForMenuDisplayMode(mode);
    if (workingSize != EngineSize{}) setContentSize(workingSize);
    if (layoutFile.empty()) return true;

    widgetName = layoutFile;
    loadLuxManager(layoutFile, workingSize);
    // loadLuxManager is virtual, so an override that builds no widget makes init fail here.
    return widget != nullptr;
}

void LuxLayer::loadLuxManager(const std::string& layoutFile, const EngineSize& size) {
    LuxLoadingSettings settings = getDefaultLuxSetting();
    settings.parentSize = size;
    settings.responder = this;
    widget = std::make_shared<LuxWidget>(layoutFile, settings);
}

void LuxLayer::keepStandIn(EngineNode& standIn) {
    standIn.init();
    EngineNode* hiddenParent = EngineNode::create();
    hiddenParent->setVisible(false);
    hiddenParent->addChild(&standIn);
    addChild(hiddenParent);
    standIns.emplace_back(&standIn);
}

void LuxLayer::setLabel(std::string_view nodeName, const std::string& text) {
    layoutNode<EngineLabel>(nodeName)->setStringWithoutTranslation(text);
}

void LuxLayer::onEnter() {
    TouchableLayer::onEnter();
    if (blackOverlayOnEnter) addOverlay(kOverlayStartOpacity, kOverlayOpacity, kOverlayZOrder, 0);
    if (appearOnEnter) appear();
    EngineNotificationCenter::get().postNotification(kNotificationLuxLayerOnEnter, this);
}

void LuxLayer::onExit() {
    TouchableLayer::onExit();
    stopListening();
    // Blocks are let go before the notification, since the menu queue may start the next screen
    // while handling it.
    screenBlocks.clear();
    EngineNotificationCenter::get().postNotification(kNotificationLuxLayerOnExit, this);
}

void LuxLayer::stopListening() {
    EngineNotificationCenter::get().removeAllObservers(this);
    unscheduleAllCallbacks();
}

void LuxLayer::appear() {
    if (EngineNode* root = widget ? widget->findNode("rootNode") : nullptr) {
        AnimationController::animateAppearWithMoveY(root, kAppearOffsetY, kAppearSeconds, kAppearDelay);
    }
}

void LuxLayer::exitMenu() {
    // Done before the animation, so that a screen on its way out no longer reacts to notifications
    // or scheduled callbacks.
    stopListening();
    const float duration = runExitMenuActions();
    if (duration <= 0) return removeFromParent();

    isExiting = true;
    runAction(EngineSequence::create(EngineDelayTime::create(duration), CallLambda::create([this] {
                                         // Cleared first, because removeFromParent may drop the
                                         // last reference to the layer.
                                         isExiting = false;
                                         removeFromParent();
                                     })));
}

void LuxLayer::addOverlay(int fromOpacity, int toOpacity, int zOrder, float duration) {
    AnimationController::createAndFadeBlackOverlay(this, blackOverlay, fromOpacity, toOpacity, zOrder, duration);
}

void LuxLayer::hideBlackOverlay() {
    if (blackOverlay) blackOverlay->setVisible(false);
}

void LuxLayer::removeBlackOverlay(EngineSprite* overlay) {
    // The sprite is only hidden and stays in its parent.
    if (overlay) overlay->setVisible(false);
}

void LuxLayer::animateOverlayFadeOut(EngineSprite* overlay, float duration, float delay) {
    if (!overlay) return;
    overlay->runAction(EngineSequence::create(EngineDelayTime::create(delay), EngineFadeTo::create(duration, 0),
                                              CallLambda::create([this] { hideBlackOverlay(); })));
}

void LuxLayer::unblockScreen() {
    if (!screenBlocks.empty()) screenBlocks.pop_back();
}

void LuxLayer::setTouchEnabledOnScreen(bool enabled) {
    TouchBlock::addUnguarded(enabled ? -1 : +1);
}

void LuxLayer::forceRemoveScreenTouchFilter() {
    TouchBlock::voidAll();
}

void LuxLayer::setTouchEnabledOnLayer(bool enabled) {
    // Two disables need two enables: the count goes 1, 2, 1, 0. A surplus enable stops at 0, so
    // the next disable still takes effect.
    layerTouchDisableCount = std::max(0, layerTouchDisableCount + (enabled ? -1 : +1));
    if (layerTouchDisableCount == 0) {
        setTouchEnabled(true);
        removeChildByTag(TouchFilterLayer::kTag);
    } else if (!getChildByTag(TouchFilterLayer::kTag)) {
        setTouchEnabled(false);
        addChild(TouchFilterLayer::create(), kLayerFilterZOrder);
    }
}

void LuxLayer::forceRemoveLayerTouchFilter() {
    layerTouchDisableCount = 0;
    // Enabling takes the count from 0 to -1, which is clamped to 0, so the filter goes whatever
    // the count was.
    setTouchEnabledOnLayer(true);
}
