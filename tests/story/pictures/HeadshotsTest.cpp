/*
 * Checks the row of heads that shows who is present: who gets a place in it, where the heads
 * stand, and when it is rebuilt, faded or hidden. A test shows a row, waits for it to settle, and
 * then updates it with another list, with or without animation. Comparing the sprites' addresses
 * before and after tells which heads were kept and which were drawn again.
 */
#include "platform/render/EngineSprite.h"
#include "story/pictures/HeadshotsNode.h"
#include "story/stage/GameLayer.h"
#include "support/StageTest.h"

namespace {

using namespace Cast;

class Headshots : public StageTest {
protected:
    void showRow(const std::vector<int>& ids, float width = 750) {
        row = show(HeadshotsNode::create(ids, width));
        settle();
    }
    void settle() { player.wait(1); }
    // Measured from the middle of the row, so that the expected values do not depend on its width.
    float offsetOf(int id) const { return row->getHeadshot(id)->getPositionX() - row->getContentSize().width / 2; }

    HeadshotsNode* row = nullptr;
};

TEST_F(Headshots, TheRowShowsForTwoOrMoreWhoCount) {
    game.addActor(*showPlace(Sample::kTerrace), Fergus, false);
    showRow({kPlayerId, Tova, Imani});
    // Of the three only Imani counts, and one head is not enough for a row.
    EXPECT_FALSE(row->isVisible());

    row->update({Tova, Imani, Mateo, Juno, Fergus}, true);
    settle();
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->getHeadshot(Imani)->getDisplayedOpacity(), 255);
    // The heads stand 140 apart and fill the row from the middle outwards, right before left: the
    // first at 70, the second at -70, the third at 210 and the fourth at -210. Tova comes first in
    // the list but takes no place.
    for (const auto& [id, x] : {std::pair{Imani, 70}, {Mateo, -70}, {Juno, 210}, {Fergus, -210}})
        EXPECT_EQ(offsetOf(id), x);
    player.screenshot("headshots");

    row->update({Mateo}, false);
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(row->getHeadshot(Imani), nullptr);
}

TEST_F(Headshots, ANarrowRowShrinksToFit) {
    showRow({Imani, Mateo, Juno}, 400);
    // The third head at 210 reaches 280 with its half of 140, and the row is as wide to the left,
    // so it needs 560 and is scaled by 400 / 560, about 0.71.
    EXPECT_FLOAT_EQ(row->getHeadshot(Juno)->getWorldScale().x, 400.0f / 560);
    EXPECT_NEAR(row->getHeadshot(Juno)->getPositionY(), -28.92, 0.01);
}

TEST_F(Headshots, AReplacementRebuildsAndANewOrderDoesNot) {
    showRow({Imani, Mateo});
    const EngineSprite* imani = row->getHeadshot(Imani);
    row->update({Mateo, Imani}, false);
    // Now second in the list, Imani would move to -70 if the row were built anew.
    EXPECT_EQ(offsetOf(Imani), 70);

    row->update({Juno, Imani}, false);
    // A different set of people does rebuild the row, and the new list's order counts. Imani's
    // sprite is used again all the same.
    EXPECT_EQ(offsetOf(Juno), 70);
    EXPECT_EQ(row->getHeadshot(Imani), imani);
    EXPECT_EQ(row->getHeadshot(Mateo), nullptr);
}

TEST_F(Headshots, AWaitingRebuildUsesTheLatestList) {
    showRow({Imani, Mateo});
    row->update({Imani, Mateo, Juno}, true);
    // Three frames leave the first update unfinished when the second arrives, and Juno, who was
    // only in the first list, must not turn up.
    player.step(3);
    row->update({Imani, Mateo}, true);
    settle();
    EXPECT_EQ(row->getHeadshot(Juno), nullptr);
    EXPECT_EQ(row->getHeadshot(Mateo)->getDisplayedOpacity(), 255);
}

TEST_F(Headshots, ANewLookRendersThatOneAgain) {
    showRow({Imani, Mateo});
    // Held so that the new sprite cannot get the old one's address. Mateo's needs no hold, since
    // it is expected to stay.
    const AutoManagedPtr<EngineSprite> imani = row->getHeadshot(Imani);
    const EngineSprite* mateo = row->getHeadshot(Mateo);
    // Juno is in the list but has no head in the row yet, and a new look alone must not add one.
    row->updateLook({Imani, Mateo, Juno}, Juno, false);
    EXPECT_EQ(row->getHeadshot(Juno), nullptr);

    row->updateLook({Imani, Mateo}, Imani, false);
    EXPECT_NE(row->getHeadshot(Imani), imani);
    EXPECT_EQ(offsetOf(Imani), 70);
    EXPECT_EQ(row->getHeadshot(Mateo), mateo);
}

TEST_F(Headshots, TheReadingScreenCanHideTheRowAndBringItBackMidFade) {
    showRow({Imani, Mateo});
    row->updateVisibility(true, false);
    // Five frames into hiding, so the row has to turn round from a partial opacity and still end
    // at 255.
    player.step(5);
    row->updateVisibility(true);
    settle();
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->getOpacity(), 255);

    game.reader.allowsHeadshots = false;
    // The call asks for a visible row, but the reader's setting outweighs it, and the row fades
    // out in 0.2 seconds.
    row->updateVisibility(true, true);
    EXPECT_NEAR(player.waitUntil([&] { return !row->isVisible(); }), 0.2, 0.04);
}

}  // namespace
