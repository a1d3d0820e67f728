/*
 * Tests the helpers around nodes: moving one to a new anchor and parent, fitting icons and
 * backgrounds to a label, blurring a sprite, and sliding nodes into place. Plain coloured boxes
 * with known sizes stand in for artwork, so the expected positions, widths and pixels can be
 * worked out by hand.
 */
#include "platform/actions/Actions.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "support/EngineTest.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

class NodeTools : public EngineTest {
protected:
    // The anchor is set to the lower left corner, so a position in these tests is where the box
    // begins.
    static EngineSprite* box(EngineSize size, EngineColor3B color = {255, 255, 255}) {
        EngineSprite* sprite = EngineSprite::createWithSizeAndColor(size, color, 255);
        sprite->setAnchorPoint({});
        return sprite;
    }
};

TEST_F(NodeTools, ANodeKeepsItsPlaceAndActionsUnderANewAnchorAndParent) {
    EngineNode* node = show(box({40, 20}));
    node->setPosition(100, 200);
    // A delay changes nothing on the node; it is there to show that running actions survive the
    // move.
    node->runAction(EngineDelayTime::create(1));
    EngineNode* parent = show(EngineNode::create());
    parent->setPosition(30, 30);
    parent->setScale(2);

    changeAnchorPoint(node, {0.5f, 1});
    changeNodeParentAndKeepPosition(node, parent);

    // On screen nothing may change. The new anchor lies at {120, 220}, which is {45, 95} inside a
    // parent at 30 with scale 2, and the node needs half its scale to stay 40 by 20.
    EXPECT_EQ(node->getScreenSpaceBB(), EngineRect(100, 200, 40, 20));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(NodeTools, AnIconAndABackgroundFollowAGrowingAmount) {
    EngineNode* row = show(EngineNode::create());
    EngineLabel* label = EngineLabel::createWithSystemFont("1", "", 30, {20, 40});
    EngineSprite* icon = box({10, 10});
    EngineSprite* background = box({50, 40});
    row->addChild(label);

    // The background starts 50 wide around a label of 20, and that margin of 30 must remain when
    // the text grows. The second call sets the same amount, so the width read below holds for
    // both.
    setAmountLabelWithBackground(123456, label, nullptr, background);
    setRewardLabel(123456, label, nullptr, icon);

    const float width = label->getContentSize().width;
    EXPECT_GT(width, 80);
    EXPECT_FLOAT_EQ(background->getContentSize().width, width + 30);
    // The row takes the width of the label plus the icon's 10.
    EXPECT_FLOAT_EQ(row->getContentSize().width, width + 10);
    // Only the first marker is replaced, so a text with two needs two calls.
    EXPECT_EQ(translateAndReplace("[N] of [N]", "[N]", "2"), "2 of [N]");
}

TEST_F(NodeTools, ABlurredCopyStandsUprightWithSoftEdges) {
    // Added before the copy is made, so that the blur can find its shader files.
    EngineFileUtils::get().addSearchPath("shaders");
    EngineSprite* original = box({100, 100}, {0, 0, 255});
    // Red covers the lower half alone, so a copy turned upside down would show blue at y 20. At y
    // 50 the colours meet and blur into a mix of both.
    original->addChild(box({100, 50}, {255, 0, 0}));

    show(createBluredSprite(original, 10, 5))->setPosition(50, 50);

    EXPECT_THAT(player.pixel({50, 20}), IsColor(255, 0, 0, 8));
    EXPECT_THAT(player.pixel({50, 50}), IsColor(128, 0, 128, 50));
    // A missing particle file gives a null pointer, which callers have to check for.
    EXPECT_EQ(createParticle("gone.plist", scene), nullptr);
}

TEST_F(NodeTools, TransitionsStartOutsideAndEndInPlace) {
    // Each start follows from the resting place {100, 200} and the box of 40 by 20. From the left
    // it begins at -40, just out of sight; from the right at the screen's edge, 750. Moving left
    // by 30 begins at 130.
    const std::pair<std::function<void(EngineNode*)>, EngineVec2> transitions[] = {
        {[](auto* node) { AnimationController::animateAppearFromSide(node, true, 0.2f, 0.1f); }, {-40, 200}},
        {[](auto* node) { AnimationController::animateAppearFromSide(node, false, 0.2f, 0); }, {750, 200}},
        {[](auto* node) { AnimationController::animateAppearWithMoveY(node, -100, 0.2f, 0.1f); }, {100, 100}},
        {[](auto* node) { AnimationController::animateFooterMenuEnter(node, EngineNode::create()); }, {100, 150}},
        {[](auto* node) { AnimationController::prepareAndMoveWithFade(node, MoveDirection::Left, 30, 255, 0.2f, 0); },
         {130, 200}},
    };
    for (const auto& [run, start] : transitions) {
        EngineNode* node = show(box({40, 20}));
        node->setPosition(100, 200);
        run(node);
        // Checked before any frame has run: the helper itself must move the node to its start, or
        // it would show for a moment in its final place.
        EXPECT_EQ(node->getPosition(), start);
        // Longer than the longest delay and movement in the table, 0.1 + 0.2 s.
        player.wait(0.4f);
        EXPECT_NEAR((node->getPosition() - EngineVec2(100, 200)).length(), 0, 0.01f);
        EXPECT_EQ(node->getOpacity(), 255);
    }
}

TEST(ScreenHeightScale, RisesFromSmallScreensToTallOnes) {
    EXPECT_FLOAT_EQ(getBubbleScaleForScreenHeight(899.9f), 0.9f);
    EXPECT_FLOAT_EQ(getBubbleScaleForScreenHeight(1025), 0.95f);
    EXPECT_FLOAT_EQ(getBubbleScaleForScreenHeight(2000), 1);
}

}  // namespace
