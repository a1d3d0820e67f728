/*
 * Drives menu, button, node and particle widgets in a running scene and checks what a user would
 * notice: which child shows, which callback fires, where a node lands. Each case builds its own
 * widgets, then acts on them through simulated taps and frames or by direct calls. Expected lists
 * are ordered, so they check the sequence of events as well as their number.
 */
#include "platform/input/EngineMenuItemSprite.h"
#include "support/EngineTest.h"
#include "support/TestLayout.h"
#include "ui/layout/LuxWidget.h"
#include "ui/widgets/CEMenuItemCycle.h"
#include "ui/widgets/MenuWithTransparentItems.h"
#include "ui/widgets/ReattachableNode.h"
#include "ui/widgets/Scale9Button.h"
#include "ui/widgets/StarryParticles.h"

namespace {

using Widgets = EngineTest;
using testing::ElementsAre;

TEST_F(Widgets, ACycleFromALayoutSwitchesBeforeItCallsBack) {
    // The caption sits between the two menu items, so the cycle has to step over a child that is
    // not an item.
    LuxWidget widget(layoutOf("{'class':'Menu','children':[{'class':'CEMenuItemCycle','name':'toggle','children':["
                              "{'class':'MenuItem','name':'on','sizeAbs':'100,100'},{'name':'caption'},"
                              "{'class':'MenuItem','name':'off','sizeAbs':'200,100'}]}]}"),
                     {});
    widget.adoptInto(scene);
    auto* toggle = widget.getNode<CEMenuItemCycle>("toggle");
    std::vector<std::string> shown;
    // The name is read inside the callback, so the first tap records "off" only if the switch from
    // "on" has already happened.
    toggle->setCallback([&](EngineRef*) { shown.push_back(toggle->getSelectedItem()->getName()); });
    EXPECT_FALSE(player.find("off"));

    for (int tap = 0; tap < 3; ++tap) player.tap(toggle);
    EXPECT_THAT(shown, ElementsAre("off", "on", "off"));
    EXPECT_FALSE(player.find("on"));
    EXPECT_TRUE(player.find("caption"));
    // The requested size gives way to that of the selected item, here "off" at 200 by 100.
    toggle->requestContentSize({1, 1});
    EXPECT_EQ(toggle->getContentSize(), EngineSize(200, 100));

    toggle->setEnabled(false);
    // If the disabled toggle still switched, "on" would be the item removed next and the lookup
    // after it would fail.
    toggle->activate();
    toggle->getSelectedItem()->removeFromParent();
    EXPECT_EQ(toggle->getSelectedItem(), player.find("on"));
    toggle->getSelectedItem()->removeFromParent();
    EXPECT_FALSE(toggle->getSelectedItem());
}

TEST_F(Widgets, ATouchGoesThroughTheClearCornerOfAnItem) {
    auto* menu = show(MenuWithTransparentItems::create());
    std::vector<float> tapped;
    // The hearts' centres are (300, 300) and (328, 272), and the second is added later.
    for (const float place : {300.0f, 328.0f}) {
        auto* heart = EngineMenuItemImage::create("particle_heart.png");
        // The place is captured by value because the loop variable is gone by the time a tap
        // arrives.
        heart->setCallback([&tapped, place](EngineRef*) { tapped.push_back(place); });
        heart->setPosition(place, 600 - place);
        menu->addChild(heart);
    }
    // Three taps give two entries, since (272, 272) reaches neither heart.
    for (const EngineVec2 point : {EngineVec2{328, 272}, {300, 300}, {272, 272}}) player.tapAt(point);
    EXPECT_THAT(tapped, ElementsAre(328, 300));
}

TEST_F(Widgets, ALentNodeKeepsItsPlaceOnScreenAndComesHome) {
    EngineNode* node = show(EngineNode::create());
    node->setPosition(10, 20);
    EngineNode* magnifier = show(EngineNode::create());
    magnifier->setScale(2);

    ReattachableNode lent(node);
    lent.changeParentButKeepScreenPosition(magnifier);
    player.step();
    // Under a parent at the origin with scale 2, (10, 20) on screen becomes (5, 10) locally.
    EXPECT_EQ(node->getPosition(), EngineVec2(5, 10));
    lent.restoreParentAndPosition();
    EXPECT_EQ(node->getParent(), scene);
    EXPECT_EQ(node->getPosition(), EngineVec2(10, 20));
}

TEST_F(Widgets, ANineSliceButtonStretchesAndSwapsTheImagesThatItHas) {
    const auto looks = [](const EngineNode* button) {
        std::vector<bool> shown;
        for (const EngineNode* image : button->getChildren()) shown.push_back(image->isVisible());
        return shown;
    };
    auto* full = createObjectFunction<Scale9Button>("card.png", "card_selected.png", "well.png", nullptr);
    full->setContentSize({300, 80});
    for (const EngineNode* image : full->getChildren()) EXPECT_EQ(image->getContentSize(), EngineSize(300, 80));
    full->selected();
    // Entries follow child order: selecting hides index 0 and shows index 2, while index 1 stays
    // visible throughout.
    EXPECT_THAT(looks(full), ElementsAre(false, true, true, false));
    full->unselected();
    full->setEnabled(false);
    EXPECT_THAT(looks(full), ElementsAre(true, true, false, true));

    auto* plain = createObjectFunction<Scale9Button>("card.png", nullptr);
    plain->selected();
    plain->setColorSelected({1, 2, 3});
    // With no selected image to swap in, the normal one must stay visible.
    EXPECT_THAT(looks(plain), ElementsAre(true, true));

    allowMissingImages();
    EXPECT_FALSE(createObjectFunction<Scale9Button>("nowhere.png", nullptr));
}

TEST_F(Widgets, StarsTwinkleInsideTheirFieldAndStayFewAfterALongFrame) {
    StarryParticles* field = show(StarryParticles::create({200, 100}));
    int brightest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        player.step();
        EXPECT_LE(field->getChildrenCount(), 2u);
        for (const EngineNode* star : field->getChildren()) {
            EXPECT_TRUE(EngineRect(0, 0, 200, 100).containsPoint(star->getPosition()));
            // Opacity varies over a star's life, so the peak is gathered across all frames.
            brightest = std::max<int>(brightest, star->getOpacity());
        }
    }
    EXPECT_GT(brightest, 250);
    // One ten-unit step must leave just three stars, however much time it covers.
    field->update(10);
    EXPECT_EQ(field->getChildrenCount(), 3u);
}

}  // namespace
