/*
 * Builds a bubble whose background grows with its text, and animates it in and out. init sets the
 * text and the title first and the size after them, because setSize measures the finished text.
 * The entry animation starts in onEnter, so init just stores its delay. Showing and hiding are
 * both announced by notification, the hiding from the exit animation's callback.
 */
#include "reading/widgets/HintBubble.h"

#include <algorithm>

#include "core/text/StringUtils.h"
#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

// Layout units
constexpr float kPadding = 40;
constexpr float kRise = 80;

constexpr float kSkewDegrees = 7.5f;
constexpr float kOvershoot = 0.1f;

// Seconds
constexpr float kBounce = 0.32f;
constexpr float kExitDelay = 0.08f;
constexpr float kRiseDelay = 0.16f;

}  // namespace

bool HintBubble::init(const std::string& text, float delay, bool animated) {
    if (!LuxLayer::init("HintBubble.plist", false, MenuDisplayMode::Custom)) return false;

    enterDelay = delay;
    isAnimated = animated;
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    setText(text);
    setTitle();
    setSize();
    widget->adoptInto(this);
    return true;
}

void HintBubble::setText(const std::string& text) {
    auto* label = layoutNode<EngineLabel>("text");
    // A clone with the label's width and a height of 0 is laid out to find how high the wrapped
    // text becomes; the label then gets that size.
    const EngineSize size = cloneLabelTTF(label, text, {label->getDimensions().width, 0})->getContentSize();
    label->setDimensions(size.width, size.height);
    setLabel("text", text);
}

/// A title of two words is set on two lines.
void HintBubble::setTitle() {
    const std::vector<std::string> words = split(layoutNode<EngineLabel>("hotTipLabel_2")->getString(), ' ');
    // "Hot tip" fills labels 0 and 1, while a title of one word, or of three, stays in label 2.
    const bool isStacked = words.size() == 2;
    layoutNode("hotTipLabel_0")->setVisible(isStacked);
    layoutNode("hotTipLabel_1")->setVisible(isStacked);
    layoutNode("hotTipLabel_2")->setVisible(!isStacked);
    if (!isStacked) return;

    setLabel("hotTipLabel_0", words[0]);
    setLabel("hotTipLabel_1", words[1]);
}

void HintBubble::setSize() {
    EngineNode* root = layoutNode("rootNode");
    const EngineSize before = root->getContentSize();
    // The layout's height is the least: with a scale factor of 1, a root of 150 and a text of 180
    // give 220, so growth.height is 70.
    const float height =
        std::max(before.height, layoutNode("text")->getBoundingBox().size.height + kPadding * ipadRetinaScaleFactor);
    setContentHeight(root, height);
    setContentSize(root->getContentSize());

    EngineNode* background = layoutNode("bg");
    const EngineSize growth{before.width - layoutNode("sizeHolder")->getContentSize().width, height - before.height};
    // The content size is scaled when drawn, so growth in the root's units is divided by the scale
    // first.
    background->setContentSize(background->getContentSize() + growth / background->getScale());
    // Half the growth, as the root's middle rises by that much.
    background->setPositionY(background->getPositionY() + growth.height / 2);
    background->setSkewX(kSkewDegrees);

    layoutNode("text")->setPositionY(height / 2);
    layoutNode("hotTip")->setPositionY(height / 2);
}

void HintBubble::onEnter() {
    LuxLayer::onEnter();
    EngineNotificationCenter::get().postNotification(kNotificationHintBubbleShown);

    EngineNode* root = layoutNode("rootNode");
    if (isAnimated) root->runAction(AnimationController::getFadeInWithBounce(root, kOvershoot, kBounce, enterDelay));
}

void HintBubble::exitWithAnimation() {
    EngineNode* root = layoutNode("rootNode");
    // An entry still running would pull at the same node as the exit.
    root->stopAllActions();
    AnimationController::implodeWithShiftAnimation(
        root, kOvershoot, kBounce, kExitDelay, kRise * ipadRetinaScaleFactor, kRiseDelay, [this] {
            EngineNotificationCenter::get().postNotification(kNotificationHintBubbleHidden);
            exitMenu();
        });
}
