/*
 * Tests a layer that follows the finger, glides on after it lifts and passes taps to the menu
 * items on it. The fixture shows one vertical layer larger than the screen, adds items that count
 * clicks and records each notice that the layer has come to rest. Touches go through the simulated
 * player, whose frames also advance the trailing and the glide, so a position is final only after
 * some time has been played.
 */
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineLayerColor.h"
#include "support/EngineTest.h"
#include "support/Mortal.h"
#include "support/NotificationLog.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

constexpr EngineVec2 kSpot{300, 700};

class Scroller : public EngineTest {
protected:
    // Member initialisers run before this body, so the layer already exists. Its height leaves
    // 4448 - 1448 = 3000 units to scroll.
    Scroller() { layer->setContentSize({2000, 4448}); }

    EngineMenuItem* addItem(EngineVec2 position) {
        auto* face = EngineLayerColor::create({255, 255, 255, 255}, {200, 200});
        auto* item = EngineMenuItemSprite::create(face);
        item->setCallback([this](EngineRef*) { ++clicks; });
        item->setPosition(position);
        layer->addChild(item);
        return item;
    }

    ScrollableLayer* layer = show(ScrollableLayer::create(ScrollableLayer::kVertical));
    NotificationLog rests{kNotificationScrollableLayerRested};
    int clicks = 0;
};

TEST_F(Scroller, TrailsTheFingerOnItsOwnAxisAndWithinItsBounds) {
    player.press(kSpot);
    player.moveTo(kSpot - EngineVec2{100, 100});
    // The first frame covers a fifth of the way; the rest follows while the finger is still. The
    // sideways part is dropped because the layer scrolls vertically.
    EXPECT_EQ(layer->getPosition(), EngineVec2(0, -20));
    player.wait(1);
    EXPECT_NEAR(layer->getPositionY(), -100, 0.01f);
    player.moveTo(kSpot + EngineVec2{0, 500});
    player.wait(1);
    EXPECT_NEAR(layer->getPositionY(), 0, 0.01f);

    EXPECT_EQ(layer->adjustPositionForLayer({-99, -9999}, false, true), EngineVec2(0, -3000));
    layer->setScrollAxes(ScrollableLayer::kBothAxes);
    layer->setScale(2);
    EXPECT_EQ(layer->adjustPositionForLayer({500, 1000}, true, true), EngineVec2(-625, -1276));
}

TEST_F(Scroller, GlidesForASecondFromSixHundredAndThenRestsOnce) {
    player.press(kSpot);
    for (int frame = 1; frame <= 60; ++frame) player.moveTo(kSpot - EngineVec2{0, 10.0f * static_cast<float>(frame)});
    // Ten units per frame at 60 frames a second; the sign follows the finger's way down.
    EXPECT_NEAR(layer->getVelocity().y, -600, 1);
    const float releasedAt = layer->getPositionY();
    player.lift();

    EXPECT_NEAR(player.waitUntil([this] { return !rests.names().empty(); }), 1, 0.05f);
    EXPECT_NEAR(layer->getPositionY(), releasedAt - 230, 5);
    // Plays on after the rest to catch a second notice, which must not come.
    player.wait(1);
    EXPECT_EQ(rests.names().size(), 1u);
}

TEST_F(Scroller, AFrameWithoutTimeLeavesTheVelocityAlone) {
    player.press(kSpot);
    player.moveTo(kSpot - EngineVec2{0, 100});
    const EngineVec2 before = layer->getVelocity();
    // Velocity is distance by time, so a frame of zero length would otherwise divide by zero.
    EngineDirector::get().runFrame(0);
    EXPECT_EQ(layer->getVelocity(), before);
}

TEST_F(Scroller, AnItemIsActivatedByATapButNotByALongPressOrADrag) {
    EngineMenuItem* item = addItem(kSpot);
    player.press(kSpot);
    EXPECT_FALSE(item->isSelected());
    player.wait(0.2f);
    EXPECT_TRUE(item->isSelected());
    player.lift();
    EXPECT_EQ(clicks, 1);

    player.hold(kSpot, 1.1f);
    // The layer cannot move sideways, yet such a drag still costs the item its tap.
    player.drag(kSpot, kSpot + EngineVec2{60, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(Scroller, AnItemThatRemovesItselfLivesUntilTheNextTouch) {
    bool isDead = false;
    EngineMenuItem* item = addItem(kSpot);
    item->setUserObject(makeAutoreleased<Mortal>(isDead));
    item->setCallback([item](EngineRef*) { item->removeFromParent(); });
    player.tapAt(kSpot);
    player.step(2);
    // The item took itself out of the tree inside its own callback. The layer still holds it, so
    // code running after the callback finds it alive; the next touch lets it go.
    EXPECT_FALSE(isDead);
    player.tapAt(kSpot);
    EXPECT_TRUE(isDead);
}

TEST_F(Scroller, CanBeDisabledForAllButOneTag) {
    addItem(kSpot);
    addItem({300, 200})->setTag(5);
    layer->disableAllExcept(5);
    player.tapAt(kSpot);
    // Starting on an item without the tag, the drag neither scrolls nor clicks.
    player.drag(kSpot, {300, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(layer->getPositionY(), 0);
    player.tapAt({300, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scroller, AChildAtDepthMinusOneStaysOnScreenForTheEyeAndTheFinger) {
    addItem(kSpot)->setPositionZ(-1);
    layer->scrollToPosition(0, -500, 0, false, true);
    // The layer has moved by 500, but this child is drawn where it was, and the touch has to be
    // looked up at that same place.
    EXPECT_THAT(player.pixel(kSpot), IsColor(255, 255, 255));
    player.tapAt(kSpot);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scroller, AListScrollsBetweenItsEndsAndASecondScrollReplacesTheFirst) {
    EngineNode* viewport = show(EngineNode::create());
    viewport->setContentSize({400, 500});
    EngineNode* content = show(EngineNode::create());
    content->setContentSize({400, 100});
    ScrollableLayer* list = createScrollableLayer(viewport, content, 1200);
    EXPECT_EQ(content->getParent(), list);

    list->scrollToBottom(0);
    // The list is 1200 high in a viewport of 500, so its bottom is at 700 and its top at 0. The
    // content's own height of 100 plays no part.
    EXPECT_EQ(list->getPositionY(), 700);
    list->scrollToPosition(0, 300, 0.3f, false, true);
    player.wait(0.1f);
    list->scrollToTop(0.3f);
    // Long enough for both scrolls to run out: if the first went on beside the second, it could
    // still pull the list towards 300.
    player.wait(0.4f);
    EXPECT_NEAR(list->getPositionY(), 0, 0.01f);
}

}  // namespace
