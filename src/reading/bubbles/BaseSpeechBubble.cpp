/*
 * Sizes a speech bubble to its text and animates it: the box opens for the first line or resizes
 * for a later one, and then the text runs in. `bubbleSize` is the size that the box ends at.
 * `createTextLabel` works it out and `placeTextLabel` hangs the label in the layout, so the two
 * run in that order for each new label. `changeAnimatedText` leaves the box to the next
 * `animateBubble`, whereas `appendText` grows it at once.
 */
#include "reading/bubbles/BaseSpeechBubble.h"

#include <cmath>

#include "platform/actions/Actions.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/text/AnimatedLabelTTF.h"

namespace {

// Lets a reset stop the box's sequence by itself, without ending other actions on the background.
constexpr int kAnimationTag = 123;
constexpr int kOldLabelTag = 11111;

// Layout units
constexpr EngineSize kMargin{60, 80};
constexpr float kRoomForSkew = 15;
constexpr float kTextWidth = 500;
constexpr float kFontSize = 34;
constexpr float kOvershoot = 20;

constexpr float kSkewDegrees = 7.5f;
constexpr float kResizePointsPerSecond = 750;
constexpr float kResizeEaseRate = 2;

// Seconds
constexpr float kFadeIn = 0.013333f;
constexpr float kBounce = 0.053333f;
constexpr float kPop = 0.066667f;
constexpr float kOldLabelFade = 0.08f;

/// The box is anchored at its centre, so it moves by half its growth to keep its top edge.
EngineActionInterval* resizeFromTop(float seconds, EngineSize from, EngineSize to) {
    // From a height of 100 to 160 the centre moves by -30, which cancels the 30 added above it.
    // `from` must be the height that the box really has at that moment, or the top edge drifts.
    return EngineSpawn::create(EngineResizeTo::create(seconds, to),
                               EngineMoveBy::create(seconds, {0, (from.height - to.height) / 2}));
}

EngineActionInterval* resizeSteadily(EngineSize from, EngineSize to) {
    // The time follows the change in height, so the speed stays the same: 150 points take 0.2
    // seconds, and equal heights take none.
    return resizeFromTop(std::abs(from.height - to.height) / kResizePointsPerSecond, from, to);
}

}  // namespace

bool BaseSpeechBubble::initBaseSpeechBubble(const std::string& text) {
    // The order is fixed: the margin goes into `bubbleSize`, which `createTextLabel` computes and
    // the layer's `init` takes. The label can be placed only after that, as its parent comes from
    // the layout.
    marginSize = kMargin * LuxDeviceInfo::getDeviceScale();
    createTextLabel(text);
    if (!LuxLayer::init("SpeechBubble.plist", false, MenuDisplayMode::Custom, bubbleSize)) return false;

    setContentSize(bubbleSize);
    widget->adoptInto(this);
    placeTextLabel();

    background = layoutNode("bg");
    background->setScale(1);
    background->setSkewX(kSkewDegrees);
    // The box starts as bare margin, the size from which `createEnterAnimation` grows it.
    background->setContentSize(marginSize);

    setTouchEnabled(false);
    setScale(getBubbleScaleForScreenHeight(LuxDeviceInfo::getDeviceSize().height));
    return true;
}

void BaseSpeechBubble::createTextLabel(const std::string& text) {
    const float scale = LuxDeviceInfo::getDeviceScale();
    textLabel = AnimatedLabelTTF::create(text, getFontName(), kFontSize * scale, {kTextWidth * scale, 0},
                                         TextHAlignment::Left, TextVAlignment::Bottom);
    textLabel->setColor(EngineColor3B::BLACK);
    textLabel->setAnchorPoint({0.5f, 1});

    // Measures the whole text, because the box gets its final size before the text runs in. At a
    // device scale of 1, text of 300 by 80 gives a bubble of 300 + 60 + 15 = 375 by 80 + 80 = 160.
    const EngineSize textSize = textLabel->getFullTextSize();
    bubbleSize = {textSize.width + marginSize.width + kRoomForSkew * scale, textSize.height + marginSize.height};
}

void BaseSpeechBubble::placeTextLabel() {
    EngineNode* root = layoutNode("rootNode");
    root->addChild(textLabel);
    root->setPositionY(bubbleSize.height);
    // The label is anchored at its top edge, so this lowers the text by the upper half of the
    // vertical margin.
    textLabel->setPosition(layoutNode("textPositionHolder")->getPosition() - EngineVec2{0, marginSize.height / 2});
    setContentSize(bubbleSize);
}

bool BaseSpeechBubble::checkIfCompatible(SpeechBubbleType type, int, bool) const {
    return type == getBubbleType();
}

const std::string& BaseSpeechBubble::getText() const {
    return textLabel->getText();
}

void BaseSpeechBubble::animateBubble(std::function<void()> completion) {
    setVisible(true);
    textLabel->setVisible(false);
    textLabel->setAnimationCompletedFunc(std::move(completion));

    // `exchange` returns the old value while setting the new one, so only the first call takes the
    // opening animation and animates the header.
    const bool isFirstLine = !std::exchange(entered, true);
    if (isFirstLine) animateHeader();
    EngineActionList steps = isFirstLine ? createEnterAnimation() : createResizeAnimation();
    steps.emplace_back(CallLambda::create([this] {
        textLabel->setVisible(true);
        textLabel->runText(true);
    }));

    EngineAction* animation = EngineSequence::create(steps);
    animation->setTag(kAnimationTag);
    background->runAction(animation);
}

EngineActionList BaseSpeechBubble::createEnterAnimation() {
    // Lifts the small box so that its top is where the full one's will be. With heights of 160 and
    // 80 it goes up by 40, and the opening brings the centre down by the same 40.
    background->setPositionY(background->getPositionY() + (bubbleSize.height - marginSize.height) / 2);
    background->setOpacity(0);

    // Only the lower edge overshoots, as the top is held; the moves of the two bounce steps cancel
    // out.
    const EngineSize stretched{bubbleSize.width, bubbleSize.height + kOvershoot * ipadRetinaScaleFactor};
    return {EngineSpawn::create(EngineFadeIn::create(kFadeIn), resizeFromTop(kOpeningSeconds, marginSize, bubbleSize)),
            resizeFromTop(kBounce, bubbleSize, stretched), resizeFromTop(kBounce, stretched, bubbleSize)};
}

EngineActionList BaseSpeechBubble::createResizeAnimation() {
    const EngineSize current = background->getContentSize();
    // The squeeze goes below the smaller of the two heights. With an overshoot of 20, shrinking
    // from 200 to 160 passes through 140, and so does growing from 160 to 200.
    EngineSize squeezed = bubbleSize.height <= current.height ? bubbleSize : current;
    squeezed.height -= kOvershoot * ipadRetinaScaleFactor;

    return {EngineEaseIn::create(resizeSteadily(current, squeezed), kResizeEaseRate),
            EngineEaseOut::create(resizeSteadily(squeezed, bubbleSize), kResizeEaseRate)};
}

void BaseSpeechBubble::changeAnimatedText(const std::string& text) {
    // The old label stays in the tree while it fades, and the tag is how `resetBubbleLook` finds
    // it once `textLabel` points to the new one.
    textLabel->setTag(kOldLabelTag);
    textLabel->runAction(EngineSequence::create(EngineFadeTo::create(kOldLabelFade, 0), EngineRemoveSelf::create()));
    createTextLabel(text);
    placeTextLabel();
}

void BaseSpeechBubble::appendText(const std::string& text, std::function<void()> completion) {
    const float shownHeight = textLabel->getContentSize().height;
    textLabel->setString(textLabel->getText() + text);
    // If 80 was shown and the full text needs 120, the box grows by 40 and its centre drops by 20,
    // which keeps the top edge still.
    const float growth = textLabel->getFullTextSize().height - shownHeight;

    const EngineSize size = background->getContentSize();
    background->setContentSize({size.width, size.height + growth});
    background->setPositionY(background->getPositionY() - growth / 2);
    // Kept in step with the box, so that a later reset or resize does not go back to the height
    // before the addition.
    bubbleSize.height += growth;
    textLabel->run(std::move(completion), false);
}

void BaseSpeechBubble::finishBubbleAnimation() {
    // Stopping the sequence also drops its last step, the one that reveals the text, so the label
    // has to be made visible by hand afterwards.
    resetBubbleLook();
    textLabel->setVisible(true);
    // The completion may take the story on, and this bubble off the screen.
    AutoManagedPtr(textLabel)->finish();
}

void BaseSpeechBubble::resetBubbleLook() {
    EngineNode* root = layoutNode("rootNode");
    background->stopActionByTag(kAnimationTag);
    background->setOpacity(kOpaque);
    background->setContentSize(bubbleSize);
    // Computed from the root rather than from the current position, so it does not matter how far
    // an animation had moved the box. With a root of 300 and a bubble of 160, the centre is at
    // 220.
    background->setPositionY(root->getContentSize().height - bubbleSize.height / 2);
    if (EngineNode* oldLabel = root->getChildByTag(kOldLabelTag)) oldLabel->removeFromParent();
}

void BaseSpeechBubble::popIn(EngineNode* node, EngineVec2 startShare, float delay) {
    // The vertical scale is read before it is changed and becomes the final scale of both axes.
    // From a scale of 2, a share of {0.5, 0} starts the node at 1 by 0 and ends at 2 by 2.
    const float scale = node->getScaleY();
    node->setScaleX(scale * startShare.x);
    node->setScaleY(scale * startShare.y);
    node->setOpacity(0);
    node->runAction(
        EngineSequence::create(EngineDelayTime::create(delay),
                               EngineSpawn::create(EngineScaleTo::create(kPop, scale), EngineFadeIn::create(kFadeIn))));
}

void BaseSpeechBubble::resetPoppedNode(EngineNode* node) {
    node->stopAllActions();
    // Set outright, since a stopped pop can leave any scale in between. Nodes given to this method
    // must therefore be ones that rest at the device scale.
    node->setScale(LuxDeviceInfo::getDeviceScale());
    node->setOpacity(kOpaque);
}
