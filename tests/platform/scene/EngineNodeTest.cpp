/*
 * Checks the scene tree's nodes: how transforms combine, in which order nodes draw, how colour
 * passes down, and what happens to nodes and their work when they enter, leave or are removed. The
 * geometry tests compare points with values worked out by hand. The life cycle tests change the
 * tree from inside the entering and leaving callbacks and then look at the log and the child
 * counts. Two further tests load a node from a dictionary.
 */
#include <climits>

#include "platform/actions/Actions.h"
#include "platform/base/EngineDictionary.h"
#include "support/SceneTest.h"

using Node = SceneTest;

TEST_F(Node, PivotsOnItsAnchorAndTurnsClockwise) {
    EngineNode* node = add();
    node->setContentSize({100, 40});
    node->setAnchorPoint(EngineVec2::CENTER);
    node->setPosition(200, 300);
    node->setScale(2, -1);
    // The corner lies (50, 20) from the anchor. Scaled by (2, -1) that is (100, -20), which added
    // to the position (200, 300) gives (300, 280).
    EXPECT_THAT(node->convertToWorldSpace({100, 40}), IsAt(300, 280));

    node->setRotation(90);
    // The point lies (50, 0) from the anchor, (100, 0) after scaling, and a clockwise quarter turn
    // makes that (0, -100).
    EXPECT_THAT(node->convertToWorldSpace({100, 20}), IsAt(200, 200));
    EXPECT_THAT(node->convertToNodeSpace({200, 200}), IsAt(100, 20));

    node->setIgnoreAnchorPointForPosition(true);
    // The position now places the lower left corner, so the anchor moves by half the size,
    // unscaled and unturned: (200 + 50, 300 + 20).
    EXPECT_THAT(node->getWorldPosition(), IsAt(250, 320));
}

TEST_F(Node, SkewsAndTurnsLikeACard) {
    EngineNode* node = add();
    node->setSkewX(45);
    EXPECT_THAT(node->convertToWorldSpace({0, 10}), IsAt(10, 10));
    node->setSkewX(0);
    node->setRotationAboutY(120);
    // Turning about the vertical axis shortens x by the cosine of 120 degrees, -0.5, and leaves y
    // as it is.
    EXPECT_THAT(node->convertToWorldSpace({10, 10}), IsAt(-5, 10));
}

TEST_F(Node, MeasuresThroughItsAncestors) {
    EngineNode* parent = add();
    parent->setScale(0.5f);
    parent->setPosition(100, 100);
    EngineNode* child = add(parent);
    child->setScale(2);
    child->setPosition(20, 0);
    child->setContentSize({50, 50});
    EngineNode* hidden = add(parent);
    hidden->setContentSize({900, 900});
    hidden->setVisible(false);

    EXPECT_THAT(child->getWorldScale(), IsAt(1, 1));
    // The child starts at 100 + 0.5 * 20 = 110, and the scales 0.5 and 2 cancel out, so its size
    // stays 50.
    EXPECT_EQ(child->getScreenSpaceBB(), EngineRect(110, 100, 50, 50));
    // Reaches from the parent's own origin at 100 to the child's right edge at 160. The hidden 900
    // x 900 child does not count.
    EXPECT_EQ(parent->enclosingBox(), EngineRect(100, 100, 60, 50));
    // The upper right corner itself still belongs to the rectangle.
    EXPECT_TRUE(child->isPointInRect({160, 150}));
    EXPECT_FALSE(child->isPointInRect({160.1f, 150}));

    // A scale of 0 cannot be inverted, so no point is inside, not even the one onto which the
    // child has shrunk.
    parent->setScale(0);
    EXPECT_FALSE(child->isPointInRect({100, 100}));
}

TEST_F(Node, DrawsByZOrderThenByArrivalAndKnowsThatOrderBeforehand) {
    auto* parent = add<ReportingNode>();
    parent->drawing = logs("P");
    std::map<char, EngineNode*> nodes{{'P', parent}};
    // The extreme values matter: comparing orders by subtraction would overflow with them.
    // Children below 0 draw before their parent, and c and d share 0, so their arrival decides.
    for (const auto& [name, z] : {std::pair{'e', INT_MAX}, {'c', 0}, {'b', -1}, {'d', 0}, {'a', INT_MIN}}) {
        auto* child = add<ReportingNode>(parent, z);
        child->drawing = logs({name});
        nodes[name] = child;
    }

    const std::string order = "abPcde";
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = 0; j < order.size(); ++j)
            EXPECT_EQ(nodes[order[i]]->isDrawnAfter(*nodes[order[j]]), i > j);
    }
    scene->visit();
    EXPECT_EQ(takeLog(), order);

    nodes['e']->setLocalZOrder(-2);
    nodes['c']->setVisible(false);
    scene->visit();
    // With -2, e now falls between a and b, and the hidden c is skipped.
    EXPECT_EQ(takeLog(), "aebPd");
}

TEST_F(Node, CascadesOpacityAndColourOnlyWhenAsked) {
    EngineNode* parent = add();
    EngineNode* child = add(parent);
    child->setOpacity(100);
    parent->setOpacity(51);
    parent->setColor(EngineColor3B::RED);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 100 * 51 / 255 = 20.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
    EXPECT_EQ(add(parent)->getDisplayedColor(), EngineColor3B::RED);

    // Adding the child elsewhere takes it away from its old parent, and with it goes the parent's
    // influence on opacity. The one child left there is the node added in the line above.
    scene->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(Node, MayRemoveItselfWhileEnteringOrLeaving) {
    auto* shy = createObjectFunction<ReportingNode>();
    // Runs inside addChild, which must cope with the new child being gone again when entering is
    // over.
    shy->entering = [shy] { shy->removeFromParent(); };
    scene->addChild(shy);
    EXPECT_FALSE(shy->isRunning());

    EngineNode* parent = add();
    auto* tidy = add<ReportingNode>(parent);
    tidy->leaving = [&] {
        log += "left";
        tidy->removeFromParent();
    };
    parent->removeFromParent();
    // The removal from within the callback must not make the node leave a second time.
    EXPECT_EQ(log, "left");
    EXPECT_EQ(parent->getChildrenCount() + scene->getChildrenCount(), 0u);
}

TEST_F(Node, ASiblingAddedWhileAllChildrenLeaveStays) {
    EngineNode* successor = nullptr;
    // Adds a node to the scene while removeAllChildren is at work. The newcomer must neither be
    // removed with the others nor be left without having entered.
    add<ReportingNode>()->leaving = [&] { successor = add(); };
    add();
    scene->removeAllChildren();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(successor->isRunning());
}

TEST_F(Node, LivesUntilTheEndOfTheFrameAndThenFreesItsChildren) {
    EngineNode* parent = add();
    const AutoManagedPtr<EngineNode> child = add(parent);
    frame();

    parent->removeFromParent();
    // The removed parent still exists and still holds its child until the frame ends. Once it is
    // freed, the child, kept by the pointer above, has no parent.
    EXPECT_EQ(child->getParent()->getChildrenCount(), 1u);
    frame();
    EXPECT_EQ(child->getParent(), nullptr);
    child->removeFromParent();
}

TEST_F(Node, WorkWaitsOutsideTheSceneAndEndsOnlyWithCleanup) {
    const AutoManagedPtr<EngineNode> node = EngineNode::create();
    node->setVisible(false);
    node->runAction(UpdateWithLambda::create(logs("a")));
    node->schedule("tick", logs("s"));
    frame();
    EXPECT_EQ(takeLog(), "");

    // Entering is what starts the work; the node has no parent here and is invisible, and neither
    // holds it back.
    node->onEnter();
    frame();
    EXPECT_EQ(takeLog(), "as");

    scene->addChild(node);
    // Without cleanup the action and the schedule rest during the next frame and go on once the
    // node is back. The log shows a single round of "as", from the frame after the return.
    node->removeFromParentAndCleanup(false);
    frame();
    scene->addChild(node);
    frame();
    EXPECT_EQ(takeLog(), "as");

    // The plain removal cleans up, so nothing is left to run after the node is added again.
    node->removeFromParent();
    scene->addChild(node);
    frame();
    EXPECT_EQ(takeLog(), "");
}

TEST_F(Node, AnEmptyDescriptionResetsAnchorAndColourAndStillScales) {
    EngineNode* node = add();
    node->setPosition(3, 4);
    node->setContentSize({10, 20});
    node->setAnchorPoint(EngineVec2::CENTER);
    node->setRotation(30);
    node->setOpacity(7);

    node->loadFromDict(EngineDictionary::create(), 2);
    // The factor 2 applies to the position and size the node already had, while rotation is left
    // alone.
    EXPECT_THAT(node->getPosition(), IsAt(6, 8));
    EXPECT_EQ(node->getContentSize(), EngineSize(20, 40));
    EXPECT_THAT(node->getAnchorPoint(), IsAt(0, 0));
    EXPECT_EQ(node->getRotation(), 30);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(Node, ReadsItsDescription) {
    auto* description = EngineDictionary::create();
    description->setObject("10", "x");
    description->setObject("20", "positionX");
    description->setObject(JsonNumber::create(1.5), "y");
    description->setObject(EngineInteger::create(2), "scaleX");
    description->setObject(EngineInteger::create(2), "zOrder");
    description->setObject("300", "colorR");
    description->setObject("-0.5", "vertexZ");

    EngineNode* node = add();
    node->loadFromDict(description, 2);
    // Where both are given, positionX wins over x: 20 * 2 = 40, and y is 1.5 * 2 = 3. Numbers may
    // come as text or as number objects.
    EXPECT_THAT(node->getPosition(), IsAt(40, 3));
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getLocalZOrder(), 2);
    // 300 wraps round in a byte to 300 - 256 = 44, and the two channels not given are 255.
    EXPECT_EQ(node->getColor(), EngineColor3B(44, 255, 255));
    EXPECT_EQ(node->getPositionZ(), -0.5f);
}
