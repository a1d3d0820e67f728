/*
 * Plays the animations of one small test figure and checks the resulting pose, vertices, draw
 * order and listener calls. A test sets or queues an animation on a track, advances the node with
 * update, and reads bones and slots through short helpers. Setting an animation does not pose the
 * figure by itself, so an update, if only of 0 seconds, comes before the reading. Expected values
 * follow from the keys of the animations, the figure's setup pose and how far a mix has got.
 */
#include <gmock/gmock.h>

#include "platform/skeleton/SkeletonAnimationNode.h"
#include "support/TestFigure.h"

namespace {

using testing::ElementsAre;

// Accepts points less than 0.01 apart, since turning bones leaves rounding errors.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return arg.distance(EngineVec2(x, y)) < 0.01f;
}

class SkeletonPlaying : public testing::Test {
protected:
    SkeletonPlaying() { node->init(figure.read()); }

    Skeleton& skeleton() { return node->getSkeleton(); }
    // Gives the bone's local placement, not the one in the world. The name must exist, as the
    // result of the search is used unchecked.
    SkeletonPlacement& bone(const char* name) { return skeleton().findBone(name)->local; }
    SkeletonSlot& slot(const char* name) { return *skeleton().findSlot(name); }
    float rootX() { return bone("root").position.x; }
    std::vector<int> drawOrder() { return {skeleton().getDrawOrder().begin(), skeleton().getDrawOrder().end()}; }

    std::vector<EngineVec2> verticesOf(const char* slotName) {
        // Has room for four vertices, the number both slots used in the tests have.
        std::vector<EngineVec2> vertices(4);
        slot(slotName).getAttachment()->computeWorldVertices(skeleton(), slot(slotName), vertices);
        return vertices;
    }

    void listenTo(SkeletonTrackEntry* entry) {
        // Copied so that the listeners below own the name and need nothing from the entry to
        // report it.
        const std::string name = entry->getAnimation().getName();
        entry->setEventListener([this](SkeletonTrackEntry*, SkeletonEvent* event) {
            heard.push_back(event->stringValue + " " + event->name + " " + std::to_string(event->intValue));
        });
        entry->setCompleteListener([this, name](SkeletonTrackEntry*) { heard.push_back(name + " complete"); });
        entry->setEndListener([this, name](SkeletonTrackEntry*) { heard.push_back(name + " end"); });
    }

    TestFigure figure;
    AutoManagedPtr<SkeletonAnimationNode> node = makeManaged<SkeletonAnimationNode>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonPlaying, WorldVerticesFollowTheBones) {
    EXPECT_THAT(verticesOf("badge"), ElementsAre(IsAt(115, 90), IsAt(115, 130), IsAt(85, 130), IsAt(85, 90)));
    EXPECT_THAT(verticesOf("sleeve"), ElementsAre(IsAt(90, 50), IsAt(110, 50), IsAt(110, 90), IsAt(90, 90)));

    // The third vertex lies halfway between where the arm holds it, (110, 90), and where the hand does, (100, 100).
    node->setAnimation(0, "bend", false);
    node->update(0);
    EXPECT_THAT(verticesOf("sleeve"), ElementsAre(IsAt(90, 50), IsAt(110, 50), IsAt(105, 95), IsAt(100, 80)));

    // Mirroring changes the vertices only once an update has worked out the world placements
    // again.
    skeleton().setScale({-1, 1});
    node->update(0);
    EXPECT_THAT(verticesOf("sleeve"), ElementsAre(IsAt(-90, 50), IsAt(-110, 50), IsAt(-105, 95), IsAt(-100, 80)));
}

TEST_F(SkeletonPlaying, CurvesHoldEaseAndShear) {
    node->setAnimation(0, "curves", false);
    node->update(0.5f);
    // At 0.5 the value is still the first key's: this stretch holds and does not ease.
    EXPECT_EQ(rootX(), 0);
    // A shear by 45 degrees tips the y axis alone: 100 * sin 45 and 100 * cos 45 are both 70.71.
    EXPECT_THAT(skeleton().findBone("root")->world.apply({0, 100}), IsAt(70.71f, 70.71f));
    node->update(1.25f);
    EXPECT_EQ(rootX(), 10);
    node->update(0.25f + 0.6875f);  // the middle of that Bézier curve is (0.6875, 0.3125)
    // Fits a rise from 20 to 120: 20 + 0.3125 * 100 = 51.25.
    EXPECT_NEAR(rootX(), 51.25f, 0.01f);
    node->update(10);
    // Past its end an animation that does not loop keeps its last value.
    EXPECT_EQ(rootX(), 120);
}

TEST_F(SkeletonPlaying, DeformKeysMoveAMeshAndThoseLinkedToIt) {
    node->setAnimation(0, "flutter", false);
    node->update(0.5f);
    // The vertex rests at (110, 50). The deformation has moved it by (2, 4) after half a second
    // and by (4, 8) after a whole one.
    EXPECT_THAT(verticesOf("sleeve")[1], IsAt(112, 54));

    skeleton().setSkin(skeleton().getData().findSkin("party"));
    node->update(0.5f);
    EXPECT_EQ(slot("sleeve").getAttachment()->getRegion().name, "quarters.png");
    // The other skin brings another mesh, linked to the first, and the same keys move it too.
    EXPECT_THAT(verticesOf("sleeve")[1], IsAt(114, 58));

    skeleton().showAttachment(slot("sleeve"), "stiff");
    node->update(0);
    // This mesh is not linked, so it stays at rest although the animation goes on.
    EXPECT_THAT(verticesOf("sleeve")[1], IsAt(110, 50));
}

TEST_F(SkeletonPlaying, SlotTimelinesSwitchAttachmentsColoursAndOrder) {
    node->setAnimation(0, "swap", true);
    node->update(0.5f);
    EXPECT_EQ(slot("badge").getAttachment()->getName(), "plain");
    EXPECT_EQ(slot("badge").getColor(), EngineColor4F(1, 0.5f, 0.5f, 0.5f));
    // Slot 0 is drawn after 1 and 2 now. A quarter of a second later the order is back to that of
    // the setup.
    EXPECT_THAT(drawOrder(), ElementsAre(1, 2, 0, 3));

    node->update(0.25f);
    EXPECT_EQ(slot("badge").getAttachment(), nullptr);
    EXPECT_THAT(drawOrder(), ElementsAre(0, 1, 2, 3));

    node->update(0.25f);
    EXPECT_EQ(slot("badge").getAttachment()->getName(), "badge");
}

TEST_F(SkeletonPlaying, AnUpdateLeavesAloneWhatNoAnimationDrives) {
    slot("body").getColor().a = 0;
    bone("hand").rotation = 12;
    node->setAnimation(0, "wave", false);
    node->update(0.5f);
    node->clearTrack(0);
    node->update(1);

    EXPECT_EQ(slot("body").getColor().a, 0);
    EXPECT_EQ(bone("hand").rotation, 12);
    // Clearing the track stops the animation but leaves the arm where it was last put; only the
    // reset below returns it to 90.
    EXPECT_EQ(bone("arm").rotation, 45);

    skeleton().setBonesToSetupPose();
    EXPECT_EQ(bone("arm").rotation, 90);
    // Resetting the bones does not touch the slots.
    EXPECT_EQ(slot("body").getColor().a, 0);
}

TEST_F(SkeletonPlaying, AMixCrossFadesSharedChannelsAndReleasesTheOthers) {
    node->setMix("left", "right", 1);
    node->setAnimation(0, "left", true);
    node->update(0.5f);
    node->setAnimation(0, "right", true);
    node->update(0.25f);
    // Left holds the root at -100 and right at 300, so a quarter of the mix gives -100 + 0.25 *
    // 400 = 0.
    EXPECT_FLOAT_EQ(rootX(), 0);
    // Right does not drive the scale, which goes from left's 6 back to the setup's 2: 0.75 * 6 +
    // 0.25 * 2 = 5.
    EXPECT_FLOAT_EQ(bone("hand").scale.x, 5);

    // Interrupted halfway by an animation that drives neither channel: both go on from where they were.
    node->setAnimation(0, "bend", true)->setMixDuration(0.5f);
    node->update(0.25f);
    // The older mix has moved on to its middle, 100 for the root and 4 for the scale. Half of the
    // new mix then draws them towards the setup values 0 and 2, which gives 50 and 3.
    EXPECT_NEAR(rootX(), 50, 1e-3);
    EXPECT_FLOAT_EQ(bone("hand").scale.x, 3);
    EXPECT_FLOAT_EQ(bone("hand").rotation, 45);

    node->update(0.25f);
    EXPECT_EQ(rootX(), 0);
    EXPECT_EQ(bone("hand").scale.x, 2);
}

TEST_F(SkeletonPlaying, AHigherTrackFadesInOverALowerOne) {
    // The higher track is set first, yet it is applied over the lower one; the track number
    // decides and not the order of the calls.
    node->setAnimation(1, "right", true)->setMixDuration(1);
    node->setAnimation(0, "left", true);
    node->update(0.5f);

    // Halfway between left's -100 and right's 300. The scale keeps left's full 6, because the
    // upper track does not drive it.
    EXPECT_FLOAT_EQ(rootX(), 100);
    EXPECT_FLOAT_EQ(bone("hand").scale.x, 6);
}

TEST_F(SkeletonPlaying, ListenersHearEveryLoopAndOneEnd) {
    SkeletonTrackEntry* entry = node->setAnimation(0, "wave", true);
    node->update(0);
    listenTo(entry);
    // Covers two whole loops and a quarter of the third, so the first clap is heard three times
    // and the second twice.
    node->update(2.25f);
    // An unknown name gives null and leaves the running animation in place.
    EXPECT_EQ(node->setAnimation(0, "unknown", true), nullptr);
    node->setAnimation(0, "left", true)->setMixDuration(5);
    // Wave is fading out for 5 seconds here, but it reports no more claps or loops. Its one end is
    // heard although the tracks are cleared before the fade is over.
    node->update(2);
    node->clearTracks();

    EXPECT_THAT(heard, ElementsAre("soft clap 1", "soft clap 7", "wave complete", "soft clap 1", "soft clap 7",
                                   "wave complete", "soft clap 1", "wave end"));
}

TEST_F(SkeletonPlaying, QueuedAnimationsFollowWithoutLosingTime) {
    listenTo(node->addAnimation(0, "left", true, 0));
    node->update(2.5f);
    listenTo(node->addAnimation(0, "right", false, 0));
    listenTo(node->addAnimation(0, "flutter", false, 0.25f));
    // Brings the total to 2.5 + 255 / 60 = 6.75 seconds. Flutter then stands at 0.5, so it began
    // at exactly 6.25, with nothing lost to the frame steps.
    for (int frame = 0; frame < 255; ++frame) node->update(1 / 60.f);

    EXPECT_THAT(heard, ElementsAre("left complete", "left complete", "left end", "right complete", "right end"));
    EXPECT_NEAR(node->getCurrent()->getAnimationTime(), 0.5f, 1e-4);
    EXPECT_EQ(rootX(), 0);
}

TEST_F(SkeletonPlaying, AListenerMayClearItsTrackAndDestroyTheNode) {
    SkeletonTrackEntry* entry = node->setAnimation(0, "left", true);
    listenTo(entry);
    // Takes the place of the complete listener set by listenTo, while its end listener stays.
    entry->setCompleteListener([this](SkeletonTrackEntry*) {
        heard.emplace_back("once");
        node->clearTrack(0);
        // The node is let go in the middle of its own update, which has to finish all the same.
        // The helpers that go through node cannot be used after this.
        node.reset();
    });
    // Seven seconds hold several loops, but nothing may be reported after the track was cleared in
    // the first.
    node->update(7);

    EXPECT_THAT(heard, ElementsAre("once", "left end"));
}

TEST_F(SkeletonPlaying, TimeCanStandStillWhileInvisible) {
    node->setPausedWhileInvisible(true);
    node->setVisible(false);
    node->setAnimation(0, "right", false);
    node->update(0);
    node->update(1);

    // The pose at time 0 is applied even while time stands still; the second that passed moved
    // nothing on.
    EXPECT_EQ(rootX(), 300);
    EXPECT_EQ(node->getCurrent()->getAnimationTime(), 0);
}

}  // namespace
