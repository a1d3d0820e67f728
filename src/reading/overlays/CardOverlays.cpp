/*
 * Builds the cards made of plain words: a title, two pairs of slamming bands, and a free text in a
 * choice of colours. Creation just stores what a card needs. When the card enters the scene, the
 * base class has it fill in its words and colours and then start its movement. Each timeline also
 * books its own end through the base class, so a changed duration has to reach that booking too.
 */
#include "reading/overlays/CardOverlays.h"

#include "core/text/StringUtils.h"
#include "platform/actions/Actions.h"
#include "ui/animation/AnimationController.h"

namespace {

constexpr float kTitleHoldSeconds = 1;
constexpr float kTitleSlideSeconds = 0.33f;
constexpr float kTitleFadeSeconds = 0.91f;

constexpr float kSlamSeconds = 0.33f;
constexpr float kSlamEaseRate = 2;
constexpr float kBandsHoldSeconds = 1.24f;
constexpr float kBandsFadeSeconds = 0.25f;

struct ColorPair {
    EngineColor3B background;
    EngineColor3B text;
};

// The enum names put the text first, the pair puts the background first: GreenOnPink gives {kPink,
// kGreen}.
ColorPair colorsOf(UniversalOverlayColorCombo combo) {
    using enum UniversalOverlayColorCombo;
    using namespace OverlayColor;
    switch (combo) {
        case GreenOnPink: return {kPink, kGreen};
        case PinkOnGreen: return {kGreen, kPink};
        case PurpleOnCyan: return {kCyan, kPurple};
        case CyanOnPurple: return {kPurple, kCyan};
        case PinkOnBlue: return {kBlue, kPink};
        // WhiteOnPink has no case of its own and lands here.
        default: return {kPink, EngineColor3B::WHITE};
    }
}

}  // namespace

ShowTitleOverlay* ShowTitleOverlay::create(Completion completion) {
    return createObjectFunction<ShowTitleOverlay>(std::move(completion));
}

void ShowTitleOverlay::animateEnter() {
    EngineNode* title = layoutNode("titleLabel");
    title->runAction(
        AnimationController::getAnimateDisappearToSide(title, false, kTitleSlideSeconds, kTitleHoldSeconds));
    AnimationController::animateFadeOut(layoutNode("bg"), kTitleFadeSeconds, kTitleHoldSeconds);
    // Both movements start after the hold of 1 s; the slide is over at 1.33 s and the fade at 1.91
    // s, so the card waits for the fade.
    finishAfter(kTitleHoldSeconds + kTitleFadeSeconds);
}

// The bands meet at 0.33 s, stay shut until 1.24 s and have faded with the card at 1.49 s.
void SlammingBandsOverlay::slamShut(const std::string& soundFile) {
    animateBgMove(layoutNode("bgTop"), kSlamSeconds);
    animateBgMove(layoutNode("bgBottom"), kSlamSeconds);
    finishAfter(kBandsHoldSeconds, kBandsFadeSeconds);
    playJingle(soundFile);
}

// Keeps the band's own x, so it moves straight up or down. Easing in makes it fastest at the
// moment of impact.
void SlammingBandsOverlay::animateBgMove(EngineNode* node, float duration) {
    const EngineVec2 middle{node->getPositionX(), getContentSize().height / 2};
    node->runAction(EngineEaseIn::create(EngineMoveTo::create(duration, middle), kSlamEaseRate));
}

RuleBreakOverlay* RuleBreakOverlay::create(Completion completion) {
    return createObjectFunction<RuleBreakOverlay>(std::move(completion));
}

void RuleBreakOverlay::setAppearance() {
    showText("ruleLabel", "RULE");
    showText("breakLabel", "BREAK");
}

WorkshopTimeOverlay* WorkshopTimeOverlay::create(Completion completion) {
    return createObjectFunction<WorkshopTimeOverlay>(std::move(completion));
}

void WorkshopTimeOverlay::setAppearance() {
    showText("workshopLabel", "WORKSHOP");
    showText("timeLabel", "TIME");
}

UniversalOverlay* UniversalOverlay::create(const std::string& text, UniversalOverlayColorCombo combo,
                                           Completion completion) {
    return createObjectFunction<UniversalOverlay>(text, combo, std::move(completion));
}

// Capitals are made here, once, so "Hello" and "HELLO" look up the same translation.
bool UniversalOverlay::init(const std::string& cardText, UniversalOverlayColorCombo combo, Completion onFinished) {
    text = veskutils::string::toUpper(cardText);
    colorCombo = combo;
    return BaseConversationOverlay::init(std::move(onFinished));
}

void UniversalOverlay::setAppearance() {
    const ColorPair colors = colorsOf(colorCombo);
    layoutNode("bg")->setColor(colors.background);
    layoutNode("text")->setColor(colors.text);
    showText("text", text);
}
