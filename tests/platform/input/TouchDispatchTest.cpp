/*
 * Sends touches and back keys straight to the dispatcher and checks who is asked, in what order,
 * and who is left out. The layers write to one shared log, so a string such as "a~~!" tells the
 * whole course of a touch: begun at a, moved twice, cancelled. layer() connects a layer to that
 * log and switches on its input, while tap() sends a begin and an end and takes the log. Several
 * tests change the layers from within a handler or between two touches.
 */
#include "platform/input/EngineEventDispatcher.h"
#include "platform/scene/EngineLayer.h"
#include "support/SceneTest.h"

namespace {

/// Logs its name when a touch begins, and a sign for each later phase.
struct Listening : EngineLayer {
    bool onTouchBegan(EngineTouch*, EngineEvent*) override {
        // Runs before the name is logged and the claim is read, so it can still change the answer.
        // It may also remove this layer, which must stay alive until the handler returns.
        whenAsked();
        *log += getName();
        return claims;
    }
    void onTouchMoved(EngineTouch* moved, EngineEvent*) override {
        // Shares ownership of the touch, so the test can look at it after the dispatch.
        touch = moved;
        *log += "~";
    }
    void onTouchEnded(EngineTouch*, EngineEvent*) override { *log += "."; }
    void onTouchCancelled(EngineTouch*, EngineEvent*) override { *log += "!"; }
    void onTouchesBegan(const EngineTouches& touches, EngineEvent*) override { *log += std::to_string(touches.size()); }
    void onKeyReleased(EngineKeyCode, EngineEvent* event) override {
        *log += getName();
        // For keys a claim means stopping the event.
        if (claims) event->stopPropagation();
    }

    std::string* log = nullptr;
    bool claims = false;
    // Starts as a lambda that does nothing, since calling an empty std::function would throw.
    std::function<void()> whenAsked = [] {};
    AutoManagedPtr<EngineTouch> touch;
};

struct Touches : SceneTest {
    Listening* layer(const char* name, EngineNode* parent = nullptr, int zOrder = 0) {
        auto* result = add<Listening>(parent, zOrder);
        result->log = &log;
        result->setName(name);
        result->setTouchEnabled(true);
        result->setTouchMode(EngineTouchMode::OneByOne);
        result->setKeypadEnabled(true);
        return result;
    }
    std::string tap() {
        dispatcher.dispatchTouch(TouchPhase::Began, {});
        dispatcher.dispatchTouch(TouchPhase::Ended, {});
        return takeLog();
    }

    EngineEventDispatcher& dispatcher = EngineEventDispatcher::get();
};

}  // namespace

TEST_F(Touches, AreOfferedInReverseDrawOrderEvenToHiddenNodes) {
    Listening* top = layer("a", nullptr, 5);
    Listening* parent = layer("c");
    // A negative order draws d before its parent c, while b is drawn after c. With a on top the
    // drawing order is d, c, b, a, and touches go the other way.
    layer("d", parent, -1);
    layer("b", parent)->setVisible(false);
    EXPECT_EQ(tap(), "abcd");

    top->setLocalZOrder(-5);
    EXPECT_EQ(tap(), "bcda");
    // The global order outweighs the local one, which is still -5.
    top->setGlobalZOrder(1);
    EXPECT_EQ(tap(), "abcd");
}

TEST_F(Touches, AClaimSwallowsUnlessToldOtherwise) {
    layer("b")->claims = true;
    Listening* front = layer("a");
    front->claims = true;
    EXPECT_EQ(tap(), "a.");
    front->setSwallowsTouches(false);
    // Both layers claim the touch now, so both get its end.
    EXPECT_EQ(tap(), "ab..");
}

TEST_F(Touches, AllAtOnceListenersGetWhatWasNotSwallowed) {
    Listening* single = layer("a");
    // Changes its mind with each finger: it claims the first, lets the second pass and claims the
    // third. One touch is left for the other layer, hence the 1 in the log.
    single->whenAsked = [single] { single->claims = !single->claims; };
    layer("all")->setTouchMode(EngineTouchMode::AllAtOnce);
    const TouchPoint fingers[] = {{.id = 1}, {.id = 2}, {.id = 3}};
    dispatcher.dispatchTouches(TouchPhase::Began, fingers);
    EXPECT_EQ(log, "aaa1");
}

TEST_F(Touches, ATouchRemembersItsWayAndIsCancelledWhenItsEndWasLost) {
    Listening* listening = layer("a");
    listening->claims = true;
    dispatcher.dispatchTouch(TouchPhase::Began, {{10, 10}});
    dispatcher.dispatchTouch(TouchPhase::Moved, {{20, 10}});
    dispatcher.dispatchTouch(TouchPhase::Moved, {{25, 30}});
    EXPECT_THAT(listening->touch->getStartLocation(), IsAt(10, 10));
    // Counted from the previous place, not from the start: 25 - 20 = 5 and 30 - 10 = 20.
    EXPECT_THAT(listening->touch->getDelta(), IsAt(5, 20));

    // The same finger begins again without having ended, so the old touch is cancelled before the
    // new one is offered: "!" and then "a".
    dispatcher.dispatchTouch(TouchPhase::Began, {});
    dispatcher.cancelAllTouches();
    // The touch is no longer known after the cancelling, so this end reaches nobody.
    dispatcher.dispatchTouch(TouchPhase::Ended, {});
    EXPECT_EQ(log, "a~~!a!");
}

TEST_F(Touches, ListenersOutliveACleanupButNotTheirRemoval) {
    Listening* parent = layer("b");
    layer("a", parent);
    parent->removeFromParent();
    EXPECT_EQ(tap(), "");
    scene->addChild(parent);
    EXPECT_EQ(tap(), "ab");
    // With true the child's listener goes as well, so a is silent too.
    dispatcher.removeListenersForNode(parent, true);
    EXPECT_EQ(tap(), "");
}

TEST_F(Touches, AHandlerMayDestroyItsParentAndThoseNotYetAsked) {
    layer("z");
    Listening* parent = layer("parent");
    layer("sibling", parent);
    Listening* remover = layer("a", parent);
    // Of those behind a, the sibling and the parent are removed before their turn and must not be
    // asked. The layer added here is too late for this touch, so only z follows.
    remover->whenAsked = [&] {
        AutoreleasePool freesAtOnce;
        parent->removeFromParent();
        layer("new");
    };
    frame();
    EXPECT_EQ(tap(), "az");
}

TEST_F(Touches, OnlyTheOverlayIsAskedDuringACrossFade) {
    EngineScene* next = EngineScene::create();
    layer("old");
    // Even this high global order does not put the layer before the overlay once the cross-fade is
    // over.
    layer("new", next)->setGlobalZOrder(9);
    EngineNode* overlay = EngineNode::create();
    layer("dialog ", overlay);
    director.setOverlay(overlay);
    director.pushScene(next, 1);
    // One frame in, the fade of length 1 is still running; the longer frame below completes it.
    frame();
    EXPECT_EQ(tap(), "dialog ");
    frame(1);
    EXPECT_EQ(tap(), "dialog new");
}

TEST_F(Touches, TheBackKeyGoesFrontToBackUntilItIsStopped) {
    layer("d");
    layer("c")->claims = true;
    layer("b")->setKeypadEnabled(false);
    layer("a");
    dispatcher.dispatchBackKey();
    // b is passed over because its keypad is off, and c stops the key before it reaches d.
    EXPECT_EQ(log, "ac");
}
