/*
 * Drives a progress bar through a run of shares and measures its front strip against its back
 * strip. The resize takes a moment, so the checks either sample it midway or wait half a second
 * for it to end.
 */
#include "menus/hud/StoryHud.h"
#include "support/EngineTest.h"

namespace {

class ReadingProgress : public EngineTest {
protected:
    float widthOf(const char* name) { return bar->getWidget()->getNode(name)->getContentSize().width; }

    BookProgressBarLayer* bar = show(BookProgressBarLayer::create());
};

TEST_F(ReadingProgress, GrowsTowardsEachNewShareAndNeverShrinks) {
    ASSERT_NE(bar, nullptr);
    const float whole = widthOf("progressBarBack");
    const float laidOut = widthOf("progressBarFront");

    bar->setPercentage(0.5f);
    player.wait(0.1f);
    const float midway = widthOf("progressBarFront");
    EXPECT_GT(midway, laidOut);
    EXPECT_LT(midway, whole / 2);
    player.wait(0.5f);
    EXPECT_FLOAT_EQ(widthOf("progressBarFront"), whole / 2);

    for (const float smaller : {0.5f, 0.3f, 0.0f}) {
        // The strip already stands at half, so an equal share, a smaller one and even 0 must leave
        // it at whole / 2.
        bar->setPercentage(smaller);
        player.wait(0.5f);
        EXPECT_FLOAT_EQ(widthOf("progressBarFront"), whole / 2) << smaller;
    }

    // A larger share that comes during a resize goes on from where it has got to.
    bar->setPercentage(0.75f);
    player.wait(0.1f);
    bar->setPercentage(1);
    EXPECT_GT(widthOf("progressBarFront"), whole / 2);
    player.wait(0.5f);
    EXPECT_FLOAT_EQ(widthOf("progressBarFront"), whole);
}

}  // namespace
