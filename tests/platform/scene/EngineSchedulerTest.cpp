/*
 * Steps the scheduler with chosen frame times and checks when callbacks fire, what time they are
 * told, and what they may do to the schedule while it is running. Targets are either plain objects
 * with member functions or nodes with named callbacks. The last two tests replace, cancel and
 * destroy entries from inside a callback.
 */
#include "platform/scene/EngineScheduler.h"
#include "support/SceneTest.h"

namespace {

struct Timer : EngineRef {
    void tick(float dt) { ticks.push_back(dt); }
    void tock(float) { ++tocks; }

    std::vector<float> ticks;
    int tocks = 0;
};

struct Updating : EngineNode {
    void update(float dt) override { seconds += dt; }

    float seconds = 0;
};

}  // namespace

using Scheduler = SceneTest;

TEST_F(Scheduler, KeepsAnIntervalAfterItsFirstDelayWithoutDriftOrBursts) {
    Timer timer;
    EngineScheduler::get().schedule(&timer, &Timer::tick, ScheduleTiming::every(60, 10));
    // The first call is due at 10 and comes at 12. The next stays due at 70, not 72, and so
    // reports 58. The long frame ends at 670 and brings one call with 600, not ten, and the last
    // second brings none.
    for (const float seconds : {9, 3, 57, 1, 600, 1}) frame(seconds);
    EXPECT_THAT(timer.ticks, testing::ElementsAre(12, 58, 600));
    // The timer lives on the stack, so its entry must be gone from the shared scheduler before it
    // is.
    EngineScheduler::get().unscheduleAllForTarget(&timer);
}

TEST_F(Scheduler, TellsMemberFunctionsApartAndRenewsAnEntry) {
    Timer timer;
    EngineScheduler& scheduler = EngineScheduler::get();
    scheduler.schedule(&timer, &Timer::tick, ScheduleTiming::once(2));
    scheduler.schedule(&timer, &Timer::tock, ScheduleTiming::once(2));
    frame(1);
    // Scheduling the same function again restarts its delay: tick is now due at 3, while tock
    // keeps its time, 2.
    scheduler.schedule(&timer, &Timer::tick, ScheduleTiming::once(2));
    frame(1);
    EXPECT_TRUE(scheduler.isScheduled(&timer, &Timer::tick));
    EXPECT_FALSE(scheduler.isScheduled(&timer, &Timer::tock));

    frame(1);
    frame(5);
    EXPECT_EQ(timer.ticks.size(), 1u);
    EXPECT_EQ(timer.tocks, 1);
}

TEST_F(Scheduler, CallsANodesUpdateUntilItIsUnscheduled) {
    auto* node = add<Updating>();
    node->scheduleUpdate();
    node->scheduleUpdate();
    frame(0.25f);
    node->unscheduleUpdate();
    frame(0.25f);
    // Asking twice still gives one call a frame; two would have added up to 0.5.
    EXPECT_EQ(node->seconds, 0.25f);
}

TEST_F(Scheduler, ACallbackMayRescheduleItselfAndCancelOthers) {
    EngineNode* node = add();
    node->schedule("first", [&, word = std::string(40, 'a')](float) {
        node->unschedule("second");
        // Replaces the callback that is running now. The captured word, too long for a string's
        // inner buffer, is read afterwards and so shows that the callable lives until it returns.
        node->scheduleOnce("first", logs("again"), 0);
        log += word.front();
    });
    node->schedule("second", logs("never"));
    frame();
    EXPECT_EQ(takeLog(), "a");
    frame();
    frame();
    EXPECT_EQ(takeLog(), "again");
}

TEST_F(Scheduler, ACallbackMayDestroyItsNodeWithItsParentAndSibling) {
    EngineNode* parent = add();
    EngineNode* node = add(parent);
    frame();
    node->schedule("remove", [&](float) {
        {
            // The pool ends with this block and frees the parent there, while the node's callback
            // is still running.
            AutoreleasePool freesAtOnce;
            parent->removeFromParentAndCleanup(false);
        }
        log += node->getParent() ? "still a child" : "alone";
    });
    // Scheduled after "remove", so its turn would come later in the same frame, when its node has
    // gone.
    add(parent)->schedule("sibling", logs("never"));
    frame();
    frame();
    EXPECT_EQ(log, "alone");
}
