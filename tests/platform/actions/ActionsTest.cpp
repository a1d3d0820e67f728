/*
 * Tests the actions that animate scene nodes: timing, tweens, easings, sequences, repeats and
 * callbacks. An action is put on a node and frames of a chosen length are run by hand; the test
 * then reads the node's properties or a log that callback actions write to. The first step of an
 * action counts no time, so the helper that starts one also runs a frame, and the frames after it
 * measure exact time. Several tests stop, restart or destroy things from inside a callback, where
 * the order of steps matters most.
 */
#include "platform/actions/Actions.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/text/EngineLabel.h"
#include "support/SceneTest.h"

namespace {

struct Actions : SceneTest {
    /// Runs the action and its first step, which counts no time.
    template <class Action>
    Action* start(Action* action) {
        node->runAction(action);
        frame();
        return action;
    }
    // Leaves a mark in the log at the moment it runs, so the text of the log gives both the order
    // and the number of calls.
    CallLambda* say(const char* entry) { return CallLambda::create(logs(entry)); }
    static EngineDelayTime* wait(float seconds) { return EngineDelayTime::create(seconds); }
    static EngineMoveBy* right(float seconds, float distance) { return EngineMoveBy::create(seconds, {distance, 0}); }

    EngineNode* node = add();
};

}  // namespace

TEST_F(Actions, StepInStartOrderFromTheNextFrameAndSkipThatFramesTime) {
    node->runAction(say("a"));
    scene->runAction(say("b"));
    node->runAction(say("c"));
    node->runAction(right(1, 100));
    EXPECT_EQ(log, "");
    // Although five seconds pass, the move stays at 0, because the frame in which an action starts
    // is not counted. The three calls are instant and run in this same frame, in the order they
    // were added, even across two nodes.
    frame(5);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(Actions, ASecondTakesSixtyFrames) {
    start(EngineSequence::create(wait(0.3f), wait(0.7f), say("done")));
    // Sixty steps of 1/60 do not add up to exactly 1 in floating point, and neither need 0.3 and
    // 0.7. The rounding must not finish the sequence a frame early or cost it a 61st.
    for (int i = 0; i < 59; ++i) frame(1.f / 60);
    EXPECT_EQ(log, "");
    frame(1.f / 60);
    EXPECT_EQ(log, "done");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, TweensPassTheirMiddleAndEndExactly) {
    node->setContentSize({100, 50});
    // From 350 to 30 the short way is 40 degrees forward, so halfway the node stands at 370, which
    // reads as 10.
    node->setRotation(350);
    start(EngineSpawn::create(EngineMoveTo::create(1, {0.1f, 80}), EngineScaleTo::create(1, 3, -1),
                              EngineRotateTo::create(1, 30), EngineFadeOut::create(1), EngineSkewTo::create(1, 10, 0),
                              EngineTintTo::create(1, {55, 255, 255}), ExtendContentTo::create(1, {200, 50}),
                              EngineRotateBy::create(0.25f, 90, EngineRotateBy::Axis::Y)));
    const auto state = [&] {
        return std::vector<float>{
            node->getPositionY(),      node->getScaleX(), node->getScaleY(),         node->getRotation(),
            float(node->getOpacity()), node->getSkewX(),  float(node->getColor().r), node->getContentSize().width,
            node->getRotationAboutY()};
    };
    frame(0.5f);
    // Opacity halfway is 127.5, rounded to 128, and red goes from 255 to 55 by way of 155. The
    // turn about Y took a quarter of a second and already rests at 90.
    EXPECT_THAT(state(), testing::ElementsAre(40, 2, 0, 10, 128, 5, 155, 150, 90));
    // This runs to 1.2 seconds, past the end, and each tween must stop at its target.
    frame(0.7f);
    EXPECT_THAT(state(), testing::ElementsAre(80, 3, -1, 30, 0, 10, 55, 200, 90));
    // Compared exactly: the end value has to be set as given, since adding up steps would leave a
    // rounding error in 0.1.
    EXPECT_EQ(node->getPositionX(), 0.1f);
}

TEST_F(Actions, MovesAddUp) {
    node->setPosition(5, 5);
    node->runAction(EngineMoveBy::create(0.5f, {0, 10}));
    // Only the change of the function counts, so its value 7 at the start is taken off: x ends at
    // 5 + 107 - 7 = 105. The other move adds its 10 to y at the same time, and neither overwrites
    // the other.
    start(MoveWithFunc::create(1, [](float t) { return EngineVec2(7 + 100 * t, 0); }));
    frame(0.25f);
    frame(1);
    EXPECT_THAT(node->getPosition(), IsAt(105, 15));
}

TEST_F(Actions, ABezierTakesAbsolutePoints) {
    node->setPosition(100, 100);
    // The points are two controls and then the end, none of them relative to the node. Halfway the
    // weights are 1, 3, 3 and 1 eighths, so y is (100 + 600 + 600 + 100) / 8 = 175.
    start(EngineBezierTo::create(1, {{100, 200}, {200, 200}, {200, 100}}));
    frame(0.5f);
    EXPECT_THAT(node->getPosition(), IsAt(150, 175));
}

TEST_F(Actions, EasingsBendTheProgress) {
    // The pointers keep the actions alive through the frames that pass before their turn. A
    // quarter of the way, easing in with rate 2 gives 0.25 squared, 0.0625, and easing out gives 1
    // - 0.75 squared, 0.4375.
    const std::pair<AutoManagedPtr<EngineAction>, float> atAQuarter[] = {
        {EngineEaseIn::create(right(1, 1), 2), 0.0625f},
        {EngineEaseOut::create(EngineSpawn::create(right(1, 1), wait(0.5f)), 2), 0.4375f},
        {EngineEaseInOut::create(right(1, 1), 3), 0.0625f},
        {EngineEaseSineOut::create(right(1, 1)), 0.3827f},
        {EngineEaseSineInOut::create(right(1, 1)), 0.1464f},
        {EngineEaseExponentialIn::create(right(1, 1)), 0.0046f},
        {EngineEaseExponentialOut::create(right(1, 1)), 0.8240f},
    };
    for (const auto& [easing, expected] : atAQuarter) {
        node->setPositionX(0);
        start(easing.get());
        frame(0.25f);
        EXPECT_NEAR(node->getPositionX(), expected, 1e-4);
        frame(0.75f);
        EXPECT_EQ(node->getPositionX(), 1);
    }
}

TEST_F(Actions, ASequenceSkipsNothingInALongFrame) {
    // The null entry is skipped, the negative wait takes no time and a repeat of zero times runs
    // nothing.
    start(EngineSequence::create(say("a"), right(1, 10), say("b"), nullptr, EngineRepeat::create(say("c"), 3),
                                 EngineSpawn::create(say("d"), wait(-1)), EngineRepeat::create(say("never"), 0),
                                 right(2, 100), say("e")));
    EXPECT_EQ(takeLog(), "a");
    // The first move uses one of the two seconds and gives 10. The second left over passes through
    // the instant steps into the next move, half of which gives 50 more, so x is 60.
    frame(2);
    EXPECT_EQ(takeLog(), "bcccd");
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    frame(9);
    EXPECT_EQ(takeLog(), "e");
}

TEST_F(Actions, TheLastInstantStepsRunAfterTheNodeIsDestroyed) {
    EngineNode* parent = add();
    parent->addChild(node);
    const auto removeParent = [parent] {
        // The inner pool is drained when the callback returns, so parent and node are destroyed
        // while the node's sequence is still in the middle of a step.
        AutoreleasePool freesAtOnce;
        parent->removeFromParent();
    };
    start(EngineSequence::create(EngineSequence::create(wait(1), CallLambda::create(removeParent), say("a")),
                                 EngineRemoveSelf::create(), EngineHide::create(), say("b")));
    // A second action on the same node, due in the same frame, must not run once the node is gone.
    start(EngineSequence::create(wait(1), say("never")));
    frame(1);
    EXPECT_EQ(log, "ab");
}

TEST_F(Actions, ACallbackThatStopsItsActionEndsIt) {
    // Stopping all actions from the third step must keep the move behind it from starting, however
    // the sequence is wrapped. The long frames leave time for a further lap, which would log a
    // second "a".
    const auto stopping = [&] {
        return EngineSequence::create(wait(1), say("a"), CallLambda::create([&] { node->stopAllActions(); }),
                                      right(1, 9));
    };
    const AutoManagedPtr<EngineAction> wrapped[] = {stopping(), EngineRepeat::create(stopping(), 3),
                                                    EngineRepeatForever::create(stopping()),
                                                    EngineSpawn::create(stopping(), wait(9))};
    for (EngineAction* action : wrapped) {
        start(action);
        frame(20);
        frame(20);
        EXPECT_EQ(takeLog(), "a");
        EXPECT_EQ(node->getPositionX(), 0);
    }
}

TEST_F(Actions, RunningAnActionAgainRestartsItEvenFromItsOwnCallback) {
    // Declared first and captured by reference, since the callback needs a pointer to the sequence
    // that contains it.
    EngineAction* action = nullptr;
    action = start(EngineSequence::create(right(1, 10), CallLambda::create([&] { node->runAction(action); })));
    frame(0.5f);
    start(action);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The restart at 5 moves 10 further, to 15, and its callback starts the action once more. That
    // run counts the next half second in full, which gives 20.
    frame(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
}

TEST_F(Actions, AreFoundAndStoppedByTag) {
    for (const int tag : {7, 8, 7, 7}) node->runAction(wait(tag))->setTag(tag);
    // Stops one of the three actions tagged 7, leaving three in all; the call after it stops the
    // remaining two.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    node->stopAllActionsByTag(7);
    frame();
    frame(3);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(dynamic_cast<EngineActionInterval&>(*node->getActionByTag(8)).getElapsed(), 3);
}

TEST_F(Actions, ACloneRunsOnItsOwn) {
    EngineSequence* original = start(EngineSequence::create(EngineEaseIn::create(right(1, 10), 1), say("a")));
    frame(0.5f);
    EngineNode* other = add();
    // The clone is made when the original is halfway, yet it starts from the beginning: in the
    // next frame the original ends while the copy takes its untimed first step.
    other->runAction(original->clone());
    frame(0.5f);
    EXPECT_EQ(other->getPositionX(), 0);
    frame(1);
    EXPECT_EQ(log, "aa");
    EXPECT_THAT((std::array{node->getPositionX(), other->getPositionX()}), testing::Each(10));
}

TEST_F(Actions, AnEndlessRepeatKeepsItsRhythmAfterItsLeadIn) {
    EXPECT_EQ(DelayedRepeatForever::create(1, nullptr), nullptr);
    start(DelayedRepeatForever::create(2, EngineRepeatForever::create(EngineSequence::create(say("a"), right(1, 8)))));
    frame(1.5f);
    EXPECT_EQ(log, "");
    // This passes the two-second lead-in by half a second, and that surplus is not given to the
    // first lap, so x is still 0.
    frame(1);
    EXPECT_EQ(node->getPositionX(), 0);
    // Within the laps nothing is lost: 2.25 seconds are two laps of 8 and a quarter of a third, so
    // x is 18 and three laps have begun.
    for (int i = 0; i < 3; ++i) frame(0.75f);
    EXPECT_EQ(log, "aaa");
    EXPECT_FLOAT_EQ(node->getPositionX(), 18);
}

TEST_F(Actions, AnEndlessRepeatOfNoLengthRunsOnceAFrame) {
    // A lap that takes no time could go round forever within one step, so it is held to one lap a
    // frame: one in the starting frame and one in the next.
    start(EngineRepeatForever::create(EngineSequence::create(say("a"))));
    frame(1);
    EXPECT_EQ(log, "aa");
}

TEST_F(Actions, ATweenHandsOutWholeNumbersAtLeastAStepApart) {
    const auto valuesOf = [&](double from, double to, int leastStep) {
        std::vector<int> values;
        start(TweenWithFunction::create(
            1, from, to, [&](int value) { values.push_back(value); }, leastStep));
        for (int i = 0; i < 5; ++i) frame(0.25f);
        return values;
    };
    // Fractions are cut off (7.5 gives 7), and the fifth frame comes after the end and adds
    // nothing.
    EXPECT_THAT(valuesOf(10, 0, 0), testing::ElementsAre(10, 7, 5, 2, 0));
    // The step is measured from the start value 0: 2 and 5 are too near and 7 is handed out. The
    // end value 10 is held back, as it lies only 3 further on.
    EXPECT_THAT(valuesOf(0, 10, 6), testing::ElementsAre(7));
}

TEST_F(Actions, EmptyFunctionsAndWrongTargetsDoNothing) {
    EXPECT_EQ(UpdateWithLambda::create({}), nullptr);
    // The node is neither a timer, a sprite nor a label, so the actions made for those must leave
    // it alone. The last one must not even call its function, which would write to the log.
    start(EngineSpawn::create(CallLambda::create({}), MoveWithFunc::create(0, {}),
                              TweenWithFunction::create(0, 0, 1, {}), EngineProgressTo::create(0, 50),
                              EngineFlipX::create(true),
                              SetStringWithFunc::create(0, [&](float) { return log = "asked"; })));
    EXPECT_EQ(log, "");
}

TEST_F(Actions, DriveTimersLabelsAndPoses) {
    auto* timer = EngineProgressTimer::create();
    auto* label = EngineLabel::create();
    scene->addChild(timer);
    scene->addChild(label);
    timer->setPercentage(100);
    timer->runAction(EngineProgressTo::create(1, 0));
    label->runAction(SetStringWithFunc::create(1, [](float t) { return std::to_string(int(t * 100)); }));
    start(KeyframeAnimation::create(1));
    // Spoils the pose after the animation's first step, so the next frame has to set position and
    // visibility again.
    node->setPosition(50, 50);
    node->setVisible(false);

    frame(0.25f);
    EXPECT_EQ(timer->getPercentage(), 75);
    EXPECT_EQ(label->getString(), "25");
    EXPECT_TRUE(node->isVisible() && node->getPosition() == EngineVec2::ZERO);
}

TEST_F(Actions, ACallKeepsItsTargetAndArgumentAlive) {
    // The holder is in no scene, so after this frame the calls in the sequence are what keeps it
    // alive, and with it the argument. The second call passes the node that runs the action, which
    // therefore ends up as the user object.
    EngineNode* holder = EngineNode::create();
    start(EngineSequence::create(wait(1), createCallFunc(holder, &EngineNode::setUserObject, EngineNode::create()),
                                 createCallFuncN(holder, &EngineNode::setUserObject),
                                 CallLambda::create([&] { log = holder->getUserObject() == node ? "held" : "lost"; })));
    frame(1);
    EXPECT_EQ(log, "held");
}
