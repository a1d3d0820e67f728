/*
 * Tests a scrolling grid that asks a data source for cells as they come into view and tells a
 * delegate about taps, touch ends, snaps and reached ends. One feed object plays both roles and
 * logs what it is told. Most tests build a grid, move it by touch or by call, wait until it rests
 * and compare the scroll position or the log. Row 0 is at the top while y grows upwards: ten rows
 * of 100 in a view 250 high give y = -750 at the top end and 0 at the bottom end. To the right, x
 * goes from 0 into the negative.
 */
#include "platform/actions/CompositeActions.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "support/EngineTest.h"
#include "support/TestGrid.h"
#include "support/TestLayout.h"
#include "ui/layout/LuxWidget.h"
#include "ui/scroll/CEFlowLayout.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr EngineVec2 kCorner{100, 400};
// With the top end showing, row 1 covers 50 to 150 above the corner, so this point lies in row 1,
// three quarters of the way up.
constexpr EngineVec2 kMiddle = kCorner + EngineVec2{150, 125};

/// Outlives the scene, which tells the delegate of a touch that its end cuts short.
struct GridFeed {
    TestGrid feed;
};

// The order of the bases matters: they are destroyed in reverse, so the feed is still there while
// EngineTest takes the scene down.
class Grid : public GridFeed, public EngineTest {
protected:
    /// A grid that shows its top left end.
    void build(EngineSize view = {300, 250}) {
        grid = show(CEFlowLayout::create(view, &feed, &feed));
        grid->setPosition(kCorner);
        grid->moveTopRowTo(0);
        // Building already makes cells and may send notices; clearing both lets a test count its
        // own effects from zero.
        feed.notices.clear();
        feed.built = feed.removed = 0;
    }

    /// The same with a button on every cell's left half; returns that of the row in the view's middle.
    EngineMenuItem* buildWithButtons() {
        feed.decorate = [this](EngineNode& cell, int, int) {
            auto* item = EngineMenuItem::create([this](EngineRef*) { ++clicks; });
            item->setAnchorPoint({});
            // 160 of the cell's 300 units, so that the view's middle at x = 150 still falls on the
            // button.
            item->setContentSize({160, 100});
            cell.addChild(item);
        };
        build();
        return findTouchedMenuItem(grid, kMiddle);
    }

    void buildPages() {
        feed.rows = 1;
        feed.columns = 3;
        build({300, 100});
        grid->setSwipeAction(kCEFlowLayoutSwipeActionPage);
        grid->setAllowMoveUD(false);
        // A swipe has to exceed 40 units to turn the page. The three pages rest at 0, -300 and
        // -600.
        grid->setPagingTreshold({40, 0});
    }

    /// Leaves the finger down, having moved the content by `offset`: the move that starts a drag counts for nothing.
    void pull(EngineVec2 offset, EngineVec2 from = kMiddle) {
        // Nine units are enough to begin a drag, where seven still count as a tap. Measuring from
        // here makes the content follow by exactly the offset.
        const EngineVec2 start = from + EngineVec2{0, 9};
        player.press(from);
        player.moveTo(start);
        player.moveTo(start + offset);
    }

    void swipe(float dx) {
        pull({dx, 0}, kCorner + EngineVec2{150, 50});
        player.lift();
    }

    void waitForRest() {
        // Scrolling and paging are separate states, so both have to be over.
        player.waitUntil([this] { return !grid->isScrolling() && !grid->isPaging(); }, 10);
    }

    // The keys are pasted into the layout text after the size, so each has to begin with a comma.
    // The widget ends with this method, while the nodes live on in the scene that adopted them.
    CEFlowLayout* load(const std::string& keys, float scale = 1) {
        LuxLoadingSettings settings;
        settings.layoutScale = scale;
        settings.flowDataSource = &feed;
        settings.flowDelegate = &feed;
        LuxWidget widget(layoutOf("{'class':'CEFlowLayout','name':'table','sizeAbs':'300,250'" + keys + "}"), settings);
        widget.adoptInto(scene);
        return widget.getNode<CEFlowLayout>("table");
    }

    AutoManagedPtr<CEFlowLayout> grid;
    int clicks = 0;
};

TEST_F(Grid, BuildsOnlyTheVisibleCellsOfTenThousandRowsAndClipsThem) {
    feed.rows = 10000;
    grid = show(CEFlowLayout::create({300, 250}, &feed, &feed));
    grid->setPosition(kCorner);
    EXPECT_EQ(feed.built, 3);

    // The view now spans 25 to 275 below the top of row 5000, which again takes three rows: three
    // are built and the three old ones removed.
    grid->moveTopRowTo(5000.25f);
    EXPECT_EQ(feed.built, 6);
    EXPECT_EQ(feed.removed, 3);
    // With a single column these two give the first and the last row in view.
    EXPECT_EQ(grid->getCellIndexDown(), 5000);
    EXPECT_EQ(grid->getCellIndexRight(), 5002);
    EXPECT_EQ(grid->topRowPosition(), 5000.25f);

    // Three units inside the upper edge a cell shows; three units beyond either edge it is cut
    // off.
    EXPECT_THAT(player.pixel(kCorner + EngineVec2{10, 247}), IsColor(255, 255, 255));
    EXPECT_THAT(player.pixel(kCorner + EngineVec2{10, 253}), IsColor(0, 0, 0));
    EXPECT_THAT(player.pixel(kCorner + EngineVec2{10, -3}), IsColor(0, 0, 0));
}

TEST_F(Grid, PlacesCellsByTheirOwnOffsetAndLetsInThoseThatTouchAnEdge) {
    feed.rows = feed.columns = 4;
    feed.cellSize = {100, 100};
    feed.decorate = [](EngineNode& cell, int, int) { cell.setPosition(5, 5); };
    build({200, 150});

    // Row 1 of four starts at 2 * 100 = 200 from the bottom and column 1 at 100; the cell's own
    // offset of 5 is added to both.
    EXPECT_EQ(grid->getNode(1, 1)->getPosition(), EngineVec2(105, 205));
    // Column 2 begins at x = 200, exactly on the right edge of the view, and that is enough to be
    // built. Column 3 and row 2 do not touch the view.
    EXPECT_TRUE(grid->getNode(0, 2));
    EXPECT_FALSE(grid->getNode(0, 3));
    EXPECT_FALSE(grid->getNode(2, 0));
    grid->moveTopRowTo(1);
    EXPECT_TRUE(grid->getNode(0, 0));

    EngineNode* replacement = EngineNode::create();
    grid->updateCell(1, 1, replacement);
    EXPECT_EQ(grid->getNode(1, 1), replacement);
    // The replacement has no offset of its own, so it sits on the plain grid position.
    EXPECT_EQ(replacement->getPosition(), EngineVec2(100, 200));
}

TEST_F(Grid, KeepsHidesOrBuildsAllCellsAsItIsTold) {
    build();
    grid->setKeepInvisibleNodes(true);
    EngineNode* first = grid->getNode(0, 0);
    grid->moveTopRowTo(6);
    EXPECT_FALSE(first->isVisible());
    grid->moveTopRowTo(0);
    // The same node comes back, hidden in between instead of removed and built again.
    EXPECT_EQ(grid->getNode(0, 0), first);
    EXPECT_TRUE(first->isVisible());

    grid->setHideInvisibleNodes(false);
    grid->updateContent();
    // Row 9 is far below the view, but without hiding it is built and visible all the same.
    EXPECT_TRUE(grid->getNode(9, 0)->isVisible());

    feed.columns = 0;
    grid->updateDimensions();
    grid->updateContent();
    EXPECT_FALSE(first->getParent());
    // The cells have left the grid, yet the delegate was told of no removal.
    EXPECT_EQ(feed.removed, 0);
}

TEST_F(Grid, ClampsItsOwnCountsAndIgnoresNegativeOnesFromTheSource) {
    grid = CEFlowLayout::create({300, 250}, nullptr, nullptr);
    grid->setCellSize({10, 20});
    grid->setDimensions(20000, -3);
    // 20000 rows are cut to 10000, which at 20 each gives 200000; -3 columns become 0.
    EXPECT_EQ(grid->getTotalSize(), EngineSize(0, 200000));

    grid->setDataSource(&feed);
    feed.rows = -1;
    grid->setTotalRows(5);
    // Ten rows of 100, as the source gave them when it was set. Neither its later -1 nor the 5 set
    // here replaces them.
    EXPECT_EQ(grid->getTotalSize(), EngineSize(300, 1000));

    grid->setRowHeight(0, 40);
    EXPECT_EQ(grid->getCellSizeForCell(1, 0), EngineSize(300, 100));
    // The point is measured from the bottom: 899 of 1000 is 101 below the top, past row 0 and in
    // row 1. The result holds the column in x and the row in y.
    EXPECT_EQ(grid->indexInTableSpace({1, 899}, nullptr), EngineVec2(0, 1));
}

TEST_F(Grid, ReloadKeepsThePlaceAndLeavesOldCellsFitForReuse) {
    feed.rows = 1;
    feed.columns = 6;
    build();
    grid->moveLeftColumnTo(1.5f);
    const AutoManagedPtr<EngineNode> old = grid->getNode(0, 1);
    old->runAction(EngineDelayTime::create(9));
    feed.removed = 0;
    grid->reload(kCEFlowLayoutSideNone, false);
    EXPECT_EQ(grid->getScrollPosition().x, -450);
    // The old cell's action still runs, so a reload takes cells out without a cleanup and the
    // source can hand them out again.
    EXPECT_EQ(old->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(feed.removed, 0);

    feed.cellSize.width = 200;
    grid->reload(kCEFlowLayoutSideLeft, false);
    // The left side is kept in columns, not in units: 1.5 columns were 450 and are now 1.5 * 200 =
    // 300.
    EXPECT_EQ(grid->getScrollPosition().x, -300);

    grid->moveRightColumnTo(3);
    // The right edge of column 3 is at 4 * 200 = 800, and the view is 300 wide, so its left edge
    // is at 500.
    EXPECT_EQ(grid->getScrollPosition().x, -500);
}

TEST_F(Grid, ATapGivesItsCellAndPlaceAndOneOutsideTheViewIsDeclined) {
    build();
    player.tapAt(kCorner + EngineVec2{75, -20});
    EXPECT_THAT(feed.notices, IsEmpty());

    player.tapAt(kCorner + EngineVec2{75, 125});
    EXPECT_THAT(feed.notices, ElementsAre("tap 1,0", "end"));
    // 75 of 300 across, and 125 - 50 = 75 of 100 up in row 1.
    EXPECT_EQ(feed.tapFraction, EngineVec2(0.25f, 0.75f));
}

TEST_F(Grid, AButtonInACellTakesASmallMoveAsATapAndALargerOneAsADrag) {
    EngineMenuItem* button = buildWithButtons();
    player.press(kMiddle);
    // The highlight waits a moment, so that a touch which turns into a drag need not flash the
    // button.
    EXPECT_FALSE(button->isSelected());
    player.wait(0.1f);
    EXPECT_TRUE(button->isSelected());
    player.moveTo(kMiddle + EngineVec2{0, 7});
    player.lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isSelected());

    player.press(kMiddle);
    player.wait(0.1f);
    player.moveTo(kMiddle + EngineVec2{0, 9});
    EXPECT_FALSE(button->isSelected());
    player.lift();
    EXPECT_EQ(clicks, 1);
    // A touch that a button takes sends no tap to the delegate, just the end.
    EXPECT_THAT(feed.notices, ElementsAre("end", "end"));

    grid->setActivateTouchedMenuItems(false);
    player.tapAt(kMiddle);
    EXPECT_EQ(clicks, 1);
    // With activation off, the same tap passes the button by and reaches the delegate as a tap on
    // the cell.
    EXPECT_THAT(feed.notices, Contains("tap 1,0"));
}

TEST_F(Grid, ATouchThatIsCutShortActivatesNothingAndTheNextOneWorks) {
    EngineMenuItem* button = buildWithButtons();
    const std::function<void()> interruptions[] = {
        [&] { grid->setTouchEnabled(false), grid->setTouchEnabled(true); },
        [&] { grid->removeFromParent(), show(grid.get()); },
        [&] { grid->forceTouchEnd(); },
        [&] { grid->forceUnscheduleScrolling(); },
    };
    for (const auto& interrupt : interruptions) {
        clicks = 0;
        player.press(kMiddle);
        player.wait(0.1f);
        interrupt();
        player.lift();
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(button->isSelected());
        // A normal tap after each interruption shows that no half-finished touch was left behind.
        player.tapAt(kMiddle);
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_EQ(feed.notices.front(), "forced end");
}

TEST_F(Grid, ALockedGridStaysPutAndLetsOnlyListedCellsBeTapped) {
    build();
    grid->setLock(true);
    player.tapAt(kMiddle);
    player.drag(kMiddle, kMiddle + EngineVec2{0, 200});
    waitForRest();
    EXPECT_EQ(grid->topRowPosition(), 0);

    grid->setLockEnabledElements({{1, 0}});
    player.tapAt(kMiddle);
    // The first tap and the drag gave only their ends. Once cell 1,0 is listed, its tap is
    // reported although the grid is still locked.
    EXPECT_THAT(feed.notices, ElementsAre("end", "end", "tap 1,0", "end"));
}

TEST_F(Grid, GlidesByTwiceItsVelocityLessWhatAPauseTookAway) {
    const struct {
        float distance, pause, glide;
    } kCases[] = {{100, 0, 200}, {100, 2, 200 * std::exp(-2.0f)}, {4, 0, 0}};
    build();
    for (const auto& [distance, pause, glide] : kCases) {
        player.clock().setWallSeconds(ManualClock::kDefaultWallSeconds);
        grid->moveTopRowTo(0);
        pull({0, distance});
        EXPECT_EQ(grid->getScrollPosition().y, -750 + distance);
        player.wait(pause);
        player.lift();
        waitForRest();
        EXPECT_NEAR(grid->getScrollPosition().y, -750 + distance + glide, 0.5f) << distance << " " << pause;
    }
}

TEST_F(Grid, ATouchStopsAGlideAndTheEndsAreAnnounced) {
    build();
    grid->moveWithImpulse({0, 200});
    player.step(5);
    player.press(kMiddle);
    const EngineVec2 held = grid->getScrollPosition();
    // The finger is still down: the glide has to stand still while it is held, not merely slow
    // down.
    player.wait(0.5f);
    EXPECT_EQ(grid->getScrollPosition(), held);
    player.lift();

    // 900 is more than the way left, so the glide runs into the bottom end and must rest exactly
    // there.
    grid->moveWithImpulse({0, 900});
    waitForRest();
    EXPECT_EQ(grid->getScrollPosition().y, 0);
    EXPECT_EQ(feed.notices.front(), "off top");
    EXPECT_EQ(feed.notices.back(), "at bottom");
}

TEST_F(Grid, SpringsBackFromTheBorderAndRestsWhateverTheContentsLength) {
    // Two rows just fill the view. With 10000 the top is at -999800, where a float moves in steps
    // of 0.0625, so a spring with ever smaller steps could stall short of the exact position
    // checked below.
    for (const int rows : {2, 10, 10000}) {
        feed.rows = rows;
        build({300, 200});
        const EngineVec2 top = grid->getScrollPosition();
        pull({80, -80});
        // Beyond the border the content lags behind the finger: 80 units of pull move it 50, on
        // both axes.
        EXPECT_EQ(grid->getScrollPosition(), top + EngineVec2(50, -50));
        player.lift();
        waitForRest();
        EXPECT_EQ(grid->getScrollPosition(), top) << rows;
        grid->removeFromParent();
    }
}

TEST_F(Grid, SpringsBackWhenItsDragIsCancelled) {
    build();
    pull({0, -80});
    // The touch ends here without a lift, so the spring must start from the cancelling as well.
    grid->setTouchEnabled(false);
    waitForRest();
    EXPECT_EQ(grid->getScrollPosition().y, -750);
}

TEST_F(Grid, ATapSendsShortContentToTheTop) {
    feed.rows = 1;
    // Made without build(), which would already move the row to the top.
    grid = show(CEFlowLayout::create({300, 250}, &feed, &feed));
    grid->setPosition(kCorner);
    EXPECT_TRUE(grid->getBoundTouchedUp() && grid->getBoundTouchedDown());
    player.tapAt(kMiddle);
    waitForRest();
    // One row of 100 in a view of 250 touches the top at 250 - 100 = 150.
    EXPECT_EQ(grid->getScrollPosition().y, 150);
}

TEST_F(Grid, ASwipePastTheThresholdTurnsOnePageAndStopsAtTheEnd) {
    buildPages();
    // Exactly the threshold is not enough; one unit more turns the page below.
    swipe(-40);
    waitForRest();
    EXPECT_EQ(grid->getScrollPosition().x, 0);

    for (const float expected : {-300.0f, -600.0f, -600.0f}) {
        swipe(-41);
        waitForRest();
        EXPECT_NEAR(grid->getScrollPosition().x, expected, 0.01f);
    }
    grid->page(kCEFlowLayoutSideLeft);
    player.wait(0.5f);
    // Halfway from -600 to -300 after half a second.
    EXPECT_NEAR(grid->getScrollPosition().x, -450, 6);
}

TEST_F(Grid, APageMoveThatATouchHeldUpGoesOn) {
    buildPages();
    swipe(-41);
    player.wait(0.3f);
    // This swipe catches the first page move on its way. It lets that move finish at -300 and does
    // not ask for the page at -600.
    swipe(-41);
    waitForRest();
    EXPECT_NEAR(grid->getScrollPosition().x, -300, 0.01f);

    swipe(41);
    waitForRest();
    EXPECT_NEAR(grid->getScrollPosition().x, 0, 0.01f);
}

TEST_F(Grid, SnapsTheNearestRowToTheBottomAfterAGlide) {
    build();
    grid->setShouldSnapVertically(true);
    pull({0, 90});
    player.lift();
    player.wait(3);
    // The drag leads to -660 and a glide of twice 90 on to about -480. The nearest row edge is
    // -500, the lower edge of row 4.
    EXPECT_NEAR(grid->getScrollPosition().y, -500, 0.01f);
    EXPECT_EQ(feed.notices.back(), "row 4");
}

TEST_F(Grid, ASnapBeyondTheEndArrivesAtTheEnd) {
    feed.columns = 5;
    build({400, 250});
    grid->setShouldSnapHorizontally(true);
    grid->animateSnapHorizontallyToColumn(4);
    player.wait(1);
    // Column 4 starts at 1200, but 1500 units of content in a view of 400 end at 1100. The snap
    // stops there and still names column 4.
    EXPECT_NEAR(grid->getScrollPosition().x, -1100, 0.01f);
    EXPECT_EQ(feed.notices.back(), "column 4");
}

TEST_F(Grid, TheDelegateMayReloadOrRemoveItFromAnyNotice) {
    build();
    int reloads = 0;
    feed.onNotice = [&] {
        // A reload may itself cause notices, so the limit keeps this from calling itself without
        // end.
        if (++reloads < 20) grid->reload(kCEFlowLayoutSideUp, false);
    };
    grid->moveWithImpulse({0, 900});
    waitForRest();
    EXPECT_GT(reloads, 2);
    // Just the three visible cells remain, so reloading in the middle of a notice leaves no
    // doubled ones.
    EXPECT_EQ(grid->getNode(9, 0)->getParent()->getChildrenCount(), 3u);

    feed.onNotice = [doomed = grid.get()] { doomed->removeFromParent(); };
    // Without the fixture's reference, removal can destroy the grid while it is sending the
    // notice. The lambda took its pointer earlier because grid is empty from here on.
    grid.reset();
    player.tapAt(kMiddle);
    EXPECT_FALSE(player.find<CEFlowLayout>());
}

TEST_F(Grid, ReadsTheKeysOfALayoutWithTheirQuirks) {
    const CEFlowLayout* plain = load("");
    EXPECT_EQ(plain->getScrollSensitivity(), 1);
    EXPECT_EQ(plain->getToucRadiusTreshold(), 12);
    EXPECT_EQ(plain->getSwipeAction(), kCEFlowLayoutSwipeActionScroll);
    EXPECT_EQ(load(",'swipeAction':'page'")->getSwipeAction(), kCEFlowLayoutSwipeActionScroll);

    const CEFlowLayout* tuned =
        load(",'swipeAction':'scroll','scrollSensitivity':'8','scrollSmoothness':'2',"
             "'pagingTreshold':'10,20','pageSpeed':'50,60','autostopDuration':'0.2','scrollStopFactor':'0.9'",
             2);
    // The value 'scroll' selects paging, while 'page' above leaves the grid scrolling.
    EXPECT_EQ(tuned->getSwipeAction(), kCEFlowLayoutSwipeActionPage);
    EXPECT_EQ(tuned->getScrollSensitivity(), 2);
    EXPECT_EQ(tuned->getScrollSmoothness(), 0.5f);
    // autostopDuration wins over the scrollStopFactor given beside it.
    EXPECT_EQ(tuned->getScrollStopFactor(), 0.2f);
    // The layout scale of 2 doubles the threshold and the page size, but not the page speed.
    EXPECT_EQ(tuned->getPagingTreshold(), EngineVec2(20, 40));
    EXPECT_EQ(tuned->getPageSpeed(), EngineVec2(50, 60));
    EXPECT_EQ(tuned->getPageSize(), EngineSize(600, 500));
}

TEST_F(Grid, AnAnchorFromTheLayoutMovesTheViewItsCellsAndItsTouchesAlike) {
    grid = load(",'anchor':'0.5,0.5'");
    grid->setPosition(kMiddle);
    EXPECT_EQ(grid->getViewRect(), EngineRect(kCorner, {300, 250}));
    EXPECT_THAT(player.pixel(kCorner + EngineVec2{3, 3}), IsColor(255, 255, 255));
    player.tapAt(kCorner + EngineVec2{3, 3});
    // A loaded grid is not moved to its top, so the lower left corner shows the last row.
    EXPECT_THAT(feed.notices, Contains("tap 9,0"));
}

TEST_F(Grid, ShowsCardsCutAtItsEdgesWhileItIsDragged) {
    show(EngineSprite::create("backdrop_sunset.jpg"))->setPosition(TestPlayer::kReferenceScreen.center());
    feed.rows = 10000;
    feed.columns = 2;
    feed.cellSize = {275, 200};
    feed.decorate = [](EngineNode& cell, int row, int column) {
        auto* card = EngineScale9Sprite::create("card.png");
        card->setContentSize(cell.getContentSize() - EngineSize{20, 20});
        auto* label = createLabelTTF("Villa " + std::to_string(2 * row + column + 1), "", 36);
        label->setColor({43, 18, 66});
        for (EngineNode* part : std::initializer_list<EngineNode*>{card, label}) {
            part->setPosition(cell.getContentSize().center());
            cell.addChild(part);
        }
        // Hides the cell's own white; the card and label still show.
        cell.setOpacity(0);
    };
    build({550, 850});
    pull({0, 320});

    player.screenshot("grid");
    // The view spans 320 to 1170 below the top. Row 5, with villas 11 and 12, begins at 1000 and
    // is cut; row 6, with villa 13, begins at 1200.
    EXPECT_TRUE(player.sees("Villa 12"));
    EXPECT_FALSE(player.sees("Villa 13"));
}

}  // namespace
