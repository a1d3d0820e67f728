/*
 * Plays a fixed chain of animations in which the end of one step starts the next. The reward moves
 * to its place, swells and tilts while the text unfolds and the sparkles turn, then shrinks and
 * flies off. For the flight the reward's holder is handed to the header, while this screen fades
 * and exits by itself. Touches are blocked and the back key is off, so a step that fails to start
 * the next would leave the player stuck here. From entering to exitMenu it takes about 2.2 s: 0.15
 * + 1.56 + 0.3 + 0.21.
 */
#include "menus/rewards/CollectRewardMenu.h"

#include "menus/hud/HudLayer.h"
#include "menus/rewards/AnimatedReward.h"
#include "model/rewards/RewardHelper.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineSprite.h"
#include "ui/queue/ExecutionController.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr char kAppearSound[] = "2913_ui_reward_gem_appear.m4a";
// Just after the reward has reached its place, which takes 0.15 s.
constexpr float kAppearSoundDelay = 0.165f;

constexpr int kOverlayStartOpacity = 20;
constexpr int kOverlayOpacity = 190;
constexpr int kOverlayZOrder = -5;
/// Of their parents' heights, for the reward and for the text above it.
constexpr float kHeightShare = 0.55f;

// The reward
constexpr float kTinyScale = 0.1f;
constexpr float kSwollenScale = 1.4f;
constexpr float kMoveSeconds = 0.15f;
constexpr float kMoveEasing = 2;
constexpr float kSwellSeconds = 0.18f;
constexpr float kSettleSeconds = 0.24f;
constexpr float kUprightSeconds = 0.3f;
// With the 0.3 s before it, the tilt makes 1.56 s, against 0.42 s for swelling and settling. So
// these two times decide how long the reward is on show.
constexpr float kTiltSeconds = 1.26f;
constexpr float kTiltDegrees = 15;
constexpr float kShrinkStepSeconds = 0.15f;
constexpr float kFlightSeconds = 0.42f;
constexpr float kFadeOutSeconds = 0.21f;

// The text and the sparkles
constexpr float kOrnamentDelay = 0.09f;
constexpr float kUnfoldSeconds = 0.15f;
constexpr float kSparkleFadeSeconds = 0.24f;
constexpr float kSparkleSwell = 1.16f;
// Longer than the sparkles are given: they would need 0.09 + 0.24 + 1.83 = 2.16 s, but
// hideSparkles stops them after 1.56 + 0.3 = 1.86 s.
constexpr float kSparkleSettleSeconds = 1.83f;
constexpr float kStreakStepSeconds = 0.1f;
// 2 degrees in 0.1 s make 20 degrees a second, so a full turn would take 18 s.
constexpr float kStreakStepDegrees = 2;

void spin(EngineNode* streak, float degreesPerStep) {
    streak->runAction(EngineRepeatForever::create(EngineRotateBy::create(kStreakStepSeconds, degreesPerStep)));
}

}  // namespace

void CollectRewardMenu::showCollectReward(RewardData reward, EngineVec2 start, MenuDisplayMode mode) {
    if (HudLayer* hud = HudLayer::get()) hud->showMenu(create(reward, start, mode), false);
}

CollectRewardMenu* CollectRewardMenu::create(RewardData reward, EngineVec2 start, MenuDisplayMode mode) {
    return createObjectFunction<CollectRewardMenu>(reward, start, mode);
}

bool CollectRewardMenu::init(RewardData reward, EngineVec2 start, MenuDisplayMode mode) {
    if (!LuxLayer::init("CollectRewardMenu.plist", false, mode)) return false;

    rewardType = reward.type;
    backKeyExits = false;
    // The slot that is topmost at creation. Without a HUD the default stays.
    if (const HudLayer* hud = HudLayer::get()) queueSlot = hud->getMenuQueue()->getTopSlot();
    widget->adoptInto(this);
    // Lets the fade in fadeOutAndExit reach the children too, as it runs on this layer alone.
    setCascadeOpacityEnabled(true);
    setAppearance(reward, start);
    prepareForAnimation();
    return true;
}

void CollectRewardMenu::setAppearance(RewardData reward, EngineVec2 start) {
    // Without a picture the sprite keeps the one from the layout.
    if (const std::string picture = RewardHelper::getIconLarge(reward); !picture.empty()) {
        layoutNode<EngineSprite>("rewardImage")->setTexture(picture);
    }
    EngineNode* rewardNode = layoutNode("rewardNode");
    // Set before `start` is converted below, because the conversion goes through this node's
    // position. A screen 1000 high puts it at 550.
    rewardNode->setPositionY(kHeightShare * getContentSize().height);

    // The menu queue has yet to lift this screen above the footer.
    start.y -= getPositionYForMenuDisplayMode(displayMode);
    layoutNode("rewardHolder")->setPosition(rewardNode->convertToNodeSpace(start));
    layoutNode("rewardHolder")->setScale(kTinyScale);

    EngineNode* text = layoutNode("headerLabel");
    // Measured by the text's own parent, whose height may differ from the screen's.
    text->setPositionY(kHeightShare * text->getParent()->getContentSize().height);
}

void CollectRewardMenu::prepareForAnimation() {
    // The sparkles stay visible at zero opacity, ready for the fade-in. The text is hidden instead
    // of scaled down, because animateHeader still has to read its scale from the layout.
    layoutNode("streakHolder")->setOpacity(0);
    layoutNode("headerLabel")->setVisible(false);
}

void CollectRewardMenu::onEnter() {
    LuxLayer::onEnter();
    addOverlay(kOverlayStartOpacity, kOverlayOpacity, kOverlayZOrder, 0);
    blockScreen();
    runRewardMovingAnimation();
}

void CollectRewardMenu::runRewardMovingAnimation() {
    // The holder's position is in the space of `rewardNode`, so that node's centre is where it
    // comes to rest.
    auto* move = EngineMoveTo::create(kMoveSeconds, layoutNode("rewardNode")->getContentSize().center());
    layoutNode("rewardHolder")
        ->runAction(EngineSequence::create(EngineEaseOut::create(move, kMoveEasing),
                                           CallLambda::create([this] { runNextAnimation(); })));
    // The sound has its own timer on the screen, apart from the holder's chain of steps.
    runAction(EngineSequence::create(EngineDelayTime::create(kAppearSoundDelay),
                                     CallLambda::create([] { SoundManager::get()->playEffect(kAppearSound); })));
}

void CollectRewardMenu::runNextAnimation() {
    animateIcon();
    animateHeader();
    startSparkleAnimation();
}

void CollectRewardMenu::animateIcon() {
    auto* grow = EngineSequence::create(EngineScaleTo::create(kSwellSeconds, kSwollenScale * ipadRetinaScaleFactor),
                                        EngineScaleTo::create(kSettleSeconds, ipadRetinaScaleFactor));
    auto* tilt = EngineSequence::create(EngineRotateTo::create(kUprightSeconds, 0),
                                        EngineRotateTo::create(kTiltSeconds, kTiltDegrees));
    // The spawn ends with its longer part, the tilt, so the reward starts to leave when it stands
    // at 15 degrees.
    layoutNode("rewardHolder")
        ->runAction(EngineSequence::create(EngineSpawn::create(grow, tilt),
                                           CallLambda::create([this] { runExitAnimation(); })));
}

void CollectRewardMenu::animateHeader() {
    EngineNode* text = layoutNode("headerLabel");
    // Takes the full scale as its goal before the next line flattens the text. In the other order
    // it would unfold to nothing.
    auto* unfold = EngineScaleTo::create(kUnfoldSeconds, text->getScaleX(), text->getScaleY());
    text->setScaleY(0);
    text->setVisible(true);
    text->runAction(EngineSequence::create(EngineDelayTime::create(kOrnamentDelay), unfold));
}

void CollectRewardMenu::startSparkleAnimation() {
    EngineNode* streaks = layoutNode("streakHolder");
    // The swelling is relative to the scale from the layout: 0.5 grows to 0.58 and settles at 0.5
    // again.
    const float scale = streaks->getScale();
    auto* flare = EngineSpawn::create(EngineFadeIn::create(kSparkleFadeSeconds),
                                      EngineScaleTo::create(kSparkleFadeSeconds, kSparkleSwell * scale));
    streaks->runAction(EngineSequence::create(EngineDelayTime::create(kOrnamentDelay), flare,
                                              EngineScaleTo::create(kSparkleSettleSeconds, scale)));
    // The two streaks turn opposite ways, and go on until their nodes are gone.
    spin(layoutNode("streakSharp"), -kStreakStepDegrees);
    spin(layoutNode("streakBlur"), kStreakStepDegrees);
}

void CollectRewardMenu::runExitAnimation() {
    layoutNode("rewardHolder")
        ->runAction(
            EngineSequence::create(EngineScaleTo::create(kShrinkStepSeconds, kSwollenScale * ipadRetinaScaleFactor),
                                   EngineScaleTo::create(kShrinkStepSeconds, kTinyScale * ipadRetinaScaleFactor),
                                   CallLambda::create([this] { flyIntoHeader(); })));
}

void CollectRewardMenu::flyIntoHeader() {
    EngineNode* holder = layoutNode("rewardHolder");
    // Taken out of this screen, the holder is not touched by the fade below, and its flight of
    // 0.42 s outlasts the fade of 0.21 s. The callback is empty, so nothing in the flight refers
    // back to this screen.
    AnimatedReward::animateCollectReward(rewardType, holder, holder->getWorldPosition(), kFlightSeconds, {}, false);
    // Turns the tilt back during the flight. It has to start after the call above, which stops the
    // holder's actions when it changes the parent.
    holder->runAction(EngineRotateTo::create(kFlightSeconds, 0));
    fadeOutAndExit();
    hideSparkles();
}

void CollectRewardMenu::hideSparkles() {
    // The settling is still running at this point and would go on setting the scale against the
    // shrinking below.
    layoutNode("streakHolder")->stopAllActions();
    layoutNode("streakHolder")->runAction(EngineScaleTo::create(kShrinkStepSeconds, 0));
}

// The exit is the last step of the fade, so the screen leaves the queue only once it can no longer
// be seen.
void CollectRewardMenu::fadeOutAndExit() {
    runAction(
        EngineSequence::create(EngineFadeTo::create(kFadeOutSeconds, 0), CallLambda::create([this] { exitMenu(); })));
}
