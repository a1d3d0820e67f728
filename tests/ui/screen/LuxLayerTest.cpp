/*
 * Checks how a layer leaves, dims what is behind it, blocks touches and copes with a missing
 * layout. Most tests share one probe: a screen shown first counts the taps that reach it, and
 * takesTouches() taps once and sees whether the count rose. Blocks come from several sources, such
 * as the screen-wide count, a layer's own count, guards, animations and the loading wheel, and the
 * tests check that ending one leaves the others in force.
 */
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineLayerColor.h"
#include "platform/text/EngineLabel.h"
#include "support/ScreenTest.h"
#include "ui/animation/AnimationController.h"
#include "ui/layout/LayoutFaults.h"

namespace {

struct CountingScreen : LuxLayer {
    void onTouchEnded(EngineTouch*, EngineEvent*) override { ++taps; }
    // The returned time is how long the layer stays in the scene after exitMenu().
    float runExitMenuActions() override { return exitSeconds; }

    int taps = 0;
    float exitSeconds = 0;
};

class Screen : public ScreenTest {
protected:
    static CountingScreen* makeScreen(bool withOverlay = false) {
        return createObjectFunction<CountingScreen>("", withOverlay, MenuDisplayMode::FullScreen);
    }

    bool takesTouches() {
        const int before = behind->taps;
        player.tapAt({10, 10});
        return behind->taps > before;
    }

    CountingScreen* behind = show(makeScreen());
};

TEST_F(Screen, LeavesAfterItsExitAnimationAndHearsNothingMeanwhile) {
    // Held here because the layer is still read after it has left its parent.
    const AutoManagedPtr<CountingScreen> screen = show(makeScreen());
    screen->exitSeconds = 0.3f;
    EngineNotificationCenter::get().addObserver(screen.get(), "news", [] { FAIL(); });

    screen->exitMenu();
    EngineNotificationCenter::get().postNotification("news");
    EXPECT_TRUE(screen->isExiting);
    EXPECT_NEAR(player.waitUntil([&] { return !screen->getParent(); }), 0.3f, 0.035f);
    // The flag has to be cleared on leaving, or a layer shown a second time would still count as
    // exiting.
    EXPECT_FALSE(screen->isExiting);
}

TEST_F(Screen, DimsWhatLiesBehindWithOneOverlay) {
    scene->addChild(EngineLayerColor::create({255, 255, 255, 255}));
    const AutoManagedPtr<CountingScreen> screen = show(makeScreen(true));
    screen->removeFromParent();
    show(screen.get());
    // One overlay leaves 76 of 255, about 30 percent. A second one, added by the second showing,
    // would leave about 23.
    EXPECT_THAT(player.pixel({5, 1440}), IsColor(76, 76, 76));
}

TEST_F(Screen, CountsBlocksAndNeverGoesBelowZero) {
    // Enabling without a block must leave the count at 0. If it fell to -1, the next three calls
    // would end at 0 instead of 1 and the tap would get through.
    LuxLayer::setTouchEnabledOnScreen(true);
    LuxLayer::setTouchEnabledOnScreen(false);
    LuxLayer::setTouchEnabledOnScreen(false);
    LuxLayer::setTouchEnabledOnScreen(true);
    EXPECT_FALSE(takesTouches());
    LuxLayer::setTouchEnabledOnScreen(true);
    EXPECT_TRUE(takesTouches());

    behind->setTouchEnabledOnLayer(false);
    behind->setTouchEnabledOnLayer(false);
    behind->setTouchEnabledOnLayer(true);
    EXPECT_FALSE(takesTouches());
    behind->forceRemoveLayerTouchFilter();
    EXPECT_TRUE(takesTouches());
}

TEST_F(Screen, AnInterruptedAnimationGivesItsBlockBack) {
    // The animation lasts one second: it runs out, is stopped, or loses its scene when the parent
    // is detached without cleanup. Each way must give the block back.
    const std::function<void(EngineNode*)> endings[] = {
        [this](EngineNode*) { player.wait(1.1f); },
        [](EngineNode* node) { node->stopAllActions(); },
        [](EngineNode* node) { node->getParent()->removeFromParentAndCleanup(false); },
    };
    for (const auto& end : endings) {
        const AutoManagedPtr<EngineNode> node = EngineNode::create();
        show(EngineNode::create())->addChild(node);
        AnimationController::animateMenuAppear(node, 1);
        EXPECT_FALSE(takesTouches());
        end(node);
        player.step();
        EXPECT_TRUE(takesTouches());
    }
}

TEST_F(Screen, AGuardLiftsOnlyItsOwnBlock) {
    const TouchBlock voided(*behind);
    // This clears the block that voided stands for, so its later release() must not take away a
    // block made by someone else.
    LuxLayer::forceRemoveScreenTouchFilter();
    EXPECT_TRUE(takesTouches());

    const TouchBlock twiceReleased(*behind);
    behind->blockScreen();
    voided.release();
    twiceReleased.release();
    twiceReleased.release();
    // Neither the stale release, the repeated one nor this call lifts the block from
    // blockScreen(); that needs unblockScreen().
    LuxLayer::setTouchEnabledOnScreen(true);
    EXPECT_FALSE(takesTouches());
    behind->unblockScreen();
    EXPECT_TRUE(takesTouches());
}

TEST_F(Screen, TheLoadingWheelShowsLateAndGivesUpAfterTenSeconds) {
    LuxLayer::animateLoading();
    EXPECT_FALSE(takesTouches());
    EXPECT_NEAR(player.waitUntil([&] { return player.find("loadingWheel"); }), 0.5f, 0.05f);
    // The ten seconds count from the wheel's appearance, not from the call half a second earlier.
    // Touches are blocked from the call on.
    EXPECT_NEAR(player.waitUntil([&] { return !player.find("loadingWheel"); }), 10, 0.05f);
    EXPECT_TRUE(takesTouches());

    LuxLayer::animateLoading();
    LuxLayer::stopLoadingAnimation();
    player.step();
    EXPECT_TRUE(takesTouches());
}

TEST_F(Screen, WithoutItsLayoutItStillFinishesItsAnimations) {
    LayoutFaults::setListener(nullptr);
    LuxLayer* screen = show(LuxLayer::create("Gone.plist", false, MenuDisplayMode::WithFooter));
    // The footer takes 100 units off the height even when there is no layout to read.
    EXPECT_EQ(screen->getContentSize(), EngineSize(750, 1348));

    bool finished = false;
    screen->setLabel("title", "Unseen");
    // The name has no node in a layout, yet the call gives a label that runs actions, so code
    // waiting for an animation to end is still called back. The label is never drawn.
    screen->layoutNode<EngineLabel>("title")->runAction(CallLambda::create([&] { finished = true; }));
    player.step();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(player.sees("Unseen"));
}

}  // namespace
