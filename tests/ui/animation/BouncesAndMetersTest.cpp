/*
 * Plays the animations of AnimationController on plain nodes under the test player's clock and
 * compares scale, opacity, position, angle or pixels at chosen moments. A test typically starts an
 * animation, calls begin so that the action takes hold, then waits in steps, and those waits add
 * up from the same start. The node and the call counter belong to one test, as googletest builds a
 * new fixture for the next. Expected values follow from the arguments passed, so a changed
 * argument means working out its checks again.
 */
#include "platform/actions/Actions.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineParticleSystem.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/scene/EngineLayerColor.h"
#include "support/EngineTest.h"
#include "ui/animation/AnimationController.h"

namespace {

using Animate = AnimationController;

class Animations : public EngineTest {
protected:
    /// An action's first frame counts no time.
    void begin(float seconds) {
        // One bare frame comes first, so that the seconds waited afterwards equal the seconds the
        // action has played.
        player.step();
        player.wait(seconds);
    }

    // A node without a size or position will do where a test reads only its own properties; the
    // pixel, marker and mimic tests pass real sizes.
    EngineNode* addNode(EngineVec2 position = {}, EngineSize size = {}) {
        EngineNode* added = show(EngineNode::create());
        added->setPosition(position);
        added->setContentSize(size);
        return added;
    }

    // The width of 200 matters to the marker test, where a percentage turns into a distance along
    // the bar.
    EngineProgressTimer* addBar() {
        EngineProgressTimer* bar = show(EngineProgressTimer::create());
        bar->setContentSize({200, 20});
        return bar;
    }

    // Held in a managed pointer because a test still reads the node after an animation has taken
    // it off its parent.
    AutoManagedPtr<EngineNode> node = addNode();
    int calls = 0;
    const Animate::Callback count = [this] { ++calls; };
};

// Runs one table of animations through the same loop. Key times are seconds since the start and
// scales are what the node itself reports. In "appear" the last argument, 0.5, is a delay: nothing
// shows at 0.4, the peak of 2.1 lies 0.1 above the node's own 2, and it rests at 0.5 + 1 = 1.5 s.
TEST_F(Animations, ScalesPassThroughTheirKeyValues) {
    struct Key {
        float time;
        EngineVec2 scale;
    };
    const struct {
        const char* name;
        std::function<void(EngineNode*)> start;
        std::vector<Key> keys;
    } kCases[] = {
        {"appear",
         [](auto* n) { Animate::animateAppearWithBounce(n, 0.1f, 1, 0.5f); },
         {{0.4f, {0, 0}}, {1.3f, {2.1f, 2.1f}}, {1.5f, {2, 2}}}},
        {"disappear",
         [](auto* n) { Animate::animateDissapearWithBounce(n, 0.1f, 1, 0); },
         {{0.2f, {2.1f, 2.1f}}, {1, {0, 0}}}},
        {"shrink", [](auto* n) { Animate::animateDissapearWithBounce(n, 0, 1, 0); }, {{0.5f, {1, 1}}}},
        {"up and down",
         [](auto* n) { Animate::animateFadeInAndScaleUpDown(n, 1, 0.5f, 0.2f, 1, 0.5f); },
         {{0.1f, {1, 1}}, {1, {2.5f, 2.5f}}, {1.5f, {2, 2}}}},
        {"unfold", [](auto* n) { Animate::scaleBackHorizontally(n, 1, 0); }, {{0.5f, {1, 2}}}},
        {"move",
         [](auto* n) { Animate::animateMoveWithScaleUpAndDown(n, {}, 1.5f, 1); },
         {{0.5f, {3, 3}}, {1, {2, 2}}}},
        {"bounce",
         [](auto* n) { n->runAction(Animate::getBounceAction(0.5f, 0.5f, 1, 3, 4, 0)); },
         {{0.5f, {3, 4}}, {1, {1, 1}}}},
        {"breathe",
         [](auto* n) { Animate::animateScaleUpForever(n, 1, 0); },
         {{0.65f, {2.05f, 2.1f}}, {1, {2, 2}}, {1.65f, {2.05f, 2.1f}}}},
        {"pop",
         [](auto* n) { Animate::animateBounceForever(n, 1, 1, 0.5f); },
         {{1.45f, {2.2f, 2.2f}}, {2, {0, 0}}, {3.45f, {2.2f, 2.2f}}}},
        {"squash",
         [](auto* n) { Animate::animateBounceYForever(n, 1, 0.5f, 0); },
         {{0.9f, {2, 1.733f}}, {1.4f, {2, 2.067f}}, {1.7f, {2, 2}}}},
        {"pulsate",
         [](auto* n) {
             // Each pair is a time and a factor on the base scale of 2: half a second up to 2 * 2
             // = 4, half a second back to 2. The cycle lasts 1 s, so the peak at 0.5 returns at
             // 1.5.
             n->runAction(Animate::getPulsateForeverAnimation(2, {{0.5f, 2}, {0.5f, 1}}, 0));
         },
         {{0.5f, {4, 4}}, {1.5f, {4, 4}}}},
    };
    for (const auto& [name, start, keys] : kCases) {
        // A new node for each case keeps the endless animations of earlier rows, which go on
        // playing, away from this one.
        EngineNode* target = addNode();
        // Starting at 2 tells animations that work from the node's scale from those with fixed
        // values: "unfold" keeps the height of 2, while "bounce" goes to 3 by 4 and ends at 1.
        target->setScale(2);
        start(target);
        player.step();
        float now = 0;
        for (const Key& key : keys) {
            // The exchange returns the previous key's time while storing the new one, so only the
            // difference is waited: 0.4, 0.9 and 0.2 s for "appear". It also leaves the current
            // time in now for the failure message.
            player.wait(key.time - std::exchange(now, key.time));
            EXPECT_LT(key.scale.distance({target->getScaleX(), target->getScaleY()}), 0.03f) << name << " at " << now;
        }
    }
}

TEST_F(Animations, AHintBubbleFadesOnlyInTheSecondHalfAndCallsBackWhenItHasLeft) {
    node->setVisible(false);
    // Building the action already changes the node: it becomes visible and drops to scale 0 before
    // anything runs, so it can't flash up at full size first.
    EngineAction* enter = Animate::getFadeInWithBounce(node, 0.1f, 1, 0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getScale(), 0);
    node->runAction(enter);
    // The action lasts 1 s. At 0.45 the fade has not begun, and 0.6 s later, at 1.05, it is
    // complete.
    begin(0.45f);
    EXPECT_EQ(node->getOpacity(), 0);
    player.wait(0.6f);
    EXPECT_EQ(node->getOpacity(), 255);

    Animate::implodeWithShiftAnimation(node, 0.1f, 0.3f, 0.1f, 80, 0.5f, count);
    // The whole rise of 80 falls between 0.5 and 0.65 s, and the callback comes within the same
    // stretch.
    begin(0.5f);
    EXPECT_EQ(node->getPositionY(), 0);
    EXPECT_EQ(calls, 0);
    player.wait(0.15f);
    EXPECT_EQ(node->getPositionY(), 80);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, APressShowsTheItemSelectedUntilTheScaleIsBack) {
    EngineMenuItem* item = show(EngineMenuItem::create());
    // The scaled node and the selected item are separate objects. The press is 0.2 deep, so the
    // scale is 1 - 0.2 = 0.8 after 0.1 s, and by 0.35 s it is exactly 1 again.
    node->runAction(Animate::getPressBounceAnimation(node, item, 0.2f, 0.1f, 0.3f));
    begin(0.1f);
    EXPECT_TRUE(item->isSelected());
    EXPECT_NEAR(node->getScale(), 0.8f, 0.01f);
    player.wait(0.25f);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(node->getScale(), 1);
}

TEST_F(Animations, ShakesAndRaysStartOnlyOnce) {
    EngineNode* rays = addNode();
    // Starting again while the first is still running must not stack a second action on the node.
    for (int twice = 0; twice < 2; ++twice) {
        Animate::animateShake(node, 10, 0.1f);
        Animate::animateRays(rays, true);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Runs beside the turning of the same node, since one changes the position and the other the
    // rotation. At 0.3 s, three quarters through a swing of 0.4 s, the node is at its left end,
    // -10.
    Animate::animateShakeRightLeft(rays, 10, 0.4f, 2);
    begin(0.3f);
    EXPECT_NEAR(node->getRotation(), -10, 0.1f);
    EXPECT_NEAR(rays->getPositionX(), -10, 0.1f);
    player.wait(1.7f);
    // 0.3 + 1.7 = 2 s have passed, so 75 degrees means a steady 37.5 a second.
    EXPECT_NEAR(rays->getRotation(), 75, 0.1f);
    EXPECT_NEAR(rays->getPositionX(), 0, 0.01f);

    Animate::animateRays(rays, false);
    // Zero covers the sideways shake as well as the rays' turning.
    EXPECT_EQ(rays->getNumberOfRunningActions(), 0u);
}

TEST_F(Animations, AFlipCallsBackEdgeOnAndAFlashTruncatesItsLevel) {
    float angleAtFirst = 0;
    // The first callback reads the angle at the moment it is called. Exactly 90 means the node is
    // edge-on, where a change of its picture can't be seen.
    node->runAction(Animate::getFlipAnimationWithCallbacks(
        0.25f, 1, [&] { angleAtFirst = node->getRotationAboutY(); }, count));
    node->runAction(Animate::getFlashAnimation(node, {{0.5, 0.2}}));
    begin(0.55f);
    EXPECT_EQ(angleAtFirst, 90);
    EXPECT_EQ(calls, 1);
    // A level of 0.5 gives 0.5 * 255 = 127.5, which is cut to 127 and not rounded up.
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(Animations, AShineShowsAfterItsDelayAndOnlyInsideItsMask) {
    // The container covers x from 100 to 300 and y from 100 to 200. The shine is 300 high, so
    // without the mask it would also colour the point at y 220.
    EngineNode* container = addNode({100, 100}, {200, 100});
    auto* shine = EngineLayerColor::create({255, 255, 255, 255}, {40, 300});
    Animate::animateHighlight(container, EngineLayerColor::create({9, 9, 9, 255}, {200, 100}), shine, 0.5f, 1.1f, 1, 7);
    begin(0.4f);
    EXPECT_THAT(player.pixel({105, 150}), IsColor(0, 0, 0));
    player.wait(0.6f);
    EXPECT_THAT(player.pixel({200, 150}), IsColor(255, 255, 255));
    EXPECT_THAT(player.pixel({200, 220}), IsColor(0, 0, 0));
    // One round takes 1.1 + 1 = 2.1 s, so the shine that stood in the middle at 1 s stands there
    // again at 3.1 s.
    player.wait(2.1f);
    EXPECT_THAT(player.pixel({200, 150}), IsColor(255, 255, 255));
}

TEST_F(Animations, ABarWaitsForItsMarkerAndCallsBackOnlyWhenItMoved) {
    EngineProgressTimer* bar = addBar();
    // Four updates share the counter and one call in total is expected. This one sets 50 at once,
    // as its time is 0, which leaves the next with nothing to move.
    Animate::updateProgress(bar, 50, 0, nullptr, count, 0);
    Animate::updateProgress(bar, 50, 1, nullptr, count, 0);
    Animate::updateProgress(bar, 130, 1, node, count, 0.5f);
    begin(0.45f);
    EXPECT_EQ(bar->getPercentage(), 50);
    player.wait(0.55f);
    // 130 is held to 100 and the delay is 0.5 s, so at 1 s the bar is halfway from 50 to 100. The
    // marker stands at 75 % of the width of 200, which is 150.
    EXPECT_NEAR(bar->getPercentage(), 75, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 150, 1);
    player.wait(1.1f);
    EXPECT_EQ(node->getOpacity(), 0);

    // The bar is already full, so asking for 130 again moves nothing and adds no call.
    Animate::updateProgress(bar, 130, 0.1f, nullptr, count, 0);
    begin(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, ADialEmptiesBackwardsAndFillsForwards) {
    EngineProgressTimer* dial = addBar();
    Animate::animateDoubleCircularProgress(dial, 1, 0.5f);
    // After the delay of 0.5 s the dial empties for 1 s: at 1.25 three quarters are gone and 25
    // remain. Filling takes the next second, so it is full at 2.5, just before the second look at
    // 2.55.
    begin(1.25f);
    EXPECT_TRUE(dial->isReverseDirection());
    EXPECT_NEAR(dial->getPercentage(), 25, 0.1f);
    player.wait(1.3f);
    EXPECT_FALSE(dial->isReverseDirection());
    EXPECT_EQ(dial->getPercentage(), 100);
}

TEST_F(Animations, ARewardSwingsOutLandsWithABurstAndIsRemoved) {
    EngineNode* barIcon = addNode({500, 1200});
    node->setPosition(300, 300);
    Animate::animateFlyingAndBarIcons("heart_burst.plist", barIcon, barIcon, node, 2, 1, "");
    begin(0.4f);
    // The icon starts at x 300 and its goal is at 500, so an x below 250 shows that it first
    // swings away from the goal.
    EXPECT_LT(node->getPositionX(), 250);
    EXPECT_FALSE(player.find<EngineParticleSystem>());
    player.wait(0.7f);
    EXPECT_LT(node->getPosition().distance({500, 1200}), 0.01f);
    EXPECT_FALSE(node->getParent());
    EXPECT_TRUE(player.find<EngineParticleSystem>());
    EXPECT_GT(barIcon->getScale(), 1.3f);
}

TEST_F(Animations, ShinesAndExplosionsClearUpAfterThemselves) {
    Animate::animateBarHighlight(10, node, 0.4f, {200, 0});
    Animate::explodeParticlesOnce(node, "by_by_cash.plist", 2, 1, 0.5f);
    // A particle file that does not exist must add no child, or the count below would be 2.
    Animate::explodeParticlesOnce(node, "nowhere.plist", 2, 1, 0.5f);
    begin(0.6f);
    // At 0.6 s the highlight of 0.4 s has gone and the burst delayed by 0.5 s has come. Asserted,
    // as the next line uses the found system without a check. The burst lasts 1 s, so the node is
    // empty at 1.6.
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(player.find<EngineParticleSystem>()->getScale(), 2);
    player.wait(1);
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(Animations, AMimicMatchesANodeUnderAnotherParentAndIsRestored) {
    EngineNode* magnifier = addNode({100, 100});
    magnifier->setScale(2);
    EngineNode* model = addNode({50, 50}, {150, 150});
    magnifier->addChild(model);
    node->setContentSize({100, 100});

    // With an empty set of properties to copy, no action may start.
    Animate::animateMimicNode(node, model, model, {}, 1, 0, true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    Animate::animateMimicNode(node, addNode({0, 100}), model,
                              {AnimationActionType::Position, AnimationActionType::Scale}, 1, 0, true);
    // The model lies at 100 + 2 * 50 = 200 on both axes and is 2 * 150 = 300 wide on screen, 3
    // times the node's 100. Halfway from {0, 100} to {200, 200} is {100, 150}, and halfway from
    // scale 1 to 3 is 2. The final true asks for the node's own position and scale back at the
    // end.
    begin(0.5f);
    EXPECT_LT(node->getPosition().distance({100, 150}), 0.1f);
    EXPECT_NEAR(node->getScale(), 2, 0.01f);
    player.wait(0.6f);
    EXPECT_EQ(node->getPosition(), EngineVec2::ZERO);
    EXPECT_EQ(node->getScale(), 1);
}

TEST_F(Animations, EveryParticleFileOfTheKitEmits) {
    show(EngineSprite::create("backdrop_sunset.jpg"))->setPosition(TestPlayer::kReferenceScreen.center());
    Animate::explodeParticlesOnce(addNode({375, 260}), "by_by_cash.plist", 2, 7, 0);
    player.wait(0.4f);
    Animate::explodeParticlesOnce(addNode({375, 760}), "heart_burst.plist", 1, 4, 0);
    Animate::animateBarHighlight(0, addNode({100, 1380}), 0.8f, {550, 0});
    float x = 0;
    for (const char* trail : {"trail.plist", "trail_green.plist", "trail_pink.plist"}) {
        EngineNode* icon = show(EngineSprite::create("particle_heart.png"));
        icon->setPosition(x += 200, 950);
        // The flight takes 0.55 s, so the look at 0.5 s catches the icons just before they land,
        // with their trails still out.
        Animate::animateFlyingAndBarIcons("", nullptr, addNode({x + 80, 1350}), icon, 1.5f, 0.55f, trail);
    }
    begin(0.5f);

    player.screenshot("particles");
    const auto emits = [](EngineNode* shown) {
        const auto* particles = dynamic_cast<EngineParticleSystem*>(shown);
        return particles && particles->getParticleCount() > 10;
    };
    // Two bursts, one highlight and three trails make six systems; the cast yields null for nodes
    // of other kinds, which are not counted.
    EXPECT_EQ(std::ranges::count_if(player.shownNodes(), emits), 6);
}

}  // namespace
