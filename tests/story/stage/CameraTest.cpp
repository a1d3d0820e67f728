/*
 * Checks how a place moves and scales to act as the camera: pans to spots, jumps during a skip,
 * zooms in and out, and gives the touches back however a move ends. The tests measure where a spot
 * or a figure lands on the screen and how long it takes until the place calls back. The last two
 * look at the place's screenshot and at the look that the player's figure wears.
 */
#include "platform/render/EngineSprite.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "story/stage/objects/ConversationItem.h"
#include "support/StageTest.h"
#include "ui/touch/TouchBlock.h"

namespace {

constexpr int kLeftSpot = 11;
constexpr int kMiddleSpot = 12;
constexpr int kRightSpot = 13;
constexpr float kWindowWidth = TestPlayer::kReferenceScreen.width;

class Camera : public StageTest {
protected:
    float screenXOf(int spot) const { return place->getConversationItemById(spot)->getWorldPosition().x; }
    GameLayer::Callback count() {
        return [this] { ++calls; };
    }
    // Waits for the given total of calls and not for one more, and gives the seconds that it took.
    float waitForCall(int number) {
        return player.waitUntil([=, this] { return calls == number; });
    }

    GameLayer* place = showPlace(Sample::kTerrace, kMiddleSpot);
    int calls = 0;
};

TEST_F(Camera, PansToASpotWithTouchesBlockedAndCallsBackAfterTheDelay) {
    // A pan across the whole width of the place would take 4.5 seconds, and a shorter one its
    // share: a fifth of the width takes 0.9. This has to be worked out before the move, which
    // changes the spot's position on the screen.
    const float seconds = std::abs(screenXOf(kLeftSpot) - kWindowWidth / 2) / place->getContentSize().width * 4.5f;
    place->moveToConversationItem(0, kLeftSpot, true, count(), false, 1);
    EXPECT_TRUE(TouchBlock::isScreenBlocked());

    EXPECT_NEAR(player.waitUntil([&] { return !place->isMoving(); }), seconds, 0.05);
    EXPECT_NEAR(screenXOf(kLeftSpot), kWindowWidth / 2, 0.01);
    // The touches come back when the pan stops, while the callback is still a second away.
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
    EXPECT_NEAR(waitForCall(1), 1, 0.05);
}

TEST_F(Camera, JumpsWhileThePlayerSkipsAndLooksPastASpotFromEitherSide) {
    // During a skip the place jumps and calls back within the call, so even the delay of 5 is left
    // out.
    game.reader.isSkipping = true;
    // The figure is 455 wide before scaling and is drawn at 0.46, so half of it is about 105 times
    // the place's own scale.
    const float halfFigure = 455 * 0.46f * place->getScale() / 2;
    // From one side the view's limit is at -75 and from the other at 600. A spot with a figure is
    // moved in by half the figure's width, so that the figure's edge and not its middle meets the
    // limit; spot 0 gets no such shift.
    const struct {
        int spot, side;
        float screenX;
    } cases[] = {{kMiddleSpot, 1, -75 + halfFigure}, {kMiddleSpot, -1, 600 - halfFigure}, {0, 1, -75}, {0, -1, 600}};

    for (int done = 0; const auto& [spot, side, screenX] : cases) {
        place->moveToConversationItem(side, spot, false, count(), false, 5);
        EXPECT_EQ(calls, ++done);
        EXPECT_NEAR(screenXOf(spot), screenX, 0.01) << spot << " from " << side;
        EXPECT_FALSE(TouchBlock::isScreenBlocked());
    }
}

TEST_F(Camera, AFreshPlaceIsEnteredFromItsFarEnd) {
    // Built without a spot, so the figures are still hidden, and the first move has to start from
    // the end of the place.
    place = show(GameLayer::create(Sample::kBeach, {}));
    EXPECT_FALSE(place->getPlayerModel()->isVisible());
    EXPECT_FALSE(place->getConversationItemById(kLeftSpot)->isVisible());

    place->moveToConversationItem(1, kLeftSpot, true, nullptr, false, 0);
    // The place's right edge is then 70 beyond the window's. This is checked before any frame has
    // run, so it is the start of the move and not its end.
    EXPECT_FLOAT_EQ(place->getPositionX(), kWindowWidth + 70 - place->getContentSize().width);
    EXPECT_TRUE(place->getPlayerModel()->isFlipX());
    EXPECT_NEAR(place->getPlayerModel()->getBoundingBox().getMaxX(), 1024, 0.01);
}

TEST_F(Camera, AMoveThatIsCutShortGivesTheTouchesBack) {
    place->moveToConversationItem(0, kRightSpot, false, nullptr, false, 0);
    player.wait(0.2f);
    // A second move replaces the running pan, whose own ending will never come, so the block on
    // touches must be lifted with it.
    place->runMoveXActions({-100, 0}, 5, nullptr, 0, true);
    player.step(2);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());

    place->moveToConversationItem(0, kRightSpot, false, nullptr, false, 0);
    // Here the place goes away in the middle of the move. It may no longer exist after this, so
    // only the global block is looked at.
    place->removeFromParent();
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
}

TEST_F(Camera, ZoomsInOnAFreshPlaceAndBackOut) {
    Model* imani = game.addActor(*place, Cast::Imani, true);
    const float scale = place->getScale();
    const EngineVec2 before = place->getPosition();

    // Zooming in does not record the position by itself here; it is set beforehand, and zooming
    // out returns to it.
    place->setPositionBeforeZoom(before);
    place->zoomIn(1.5f, 0.8f, imani, {}, count());
    EXPECT_NEAR(waitForCall(1), 0.8, 0.05);
    EXPECT_TRUE(place->isZoomedIn());
    EXPECT_FLOAT_EQ(place->getScale(), scale * 1.5f);
    const EngineRect figure = imani->getScreenSpaceBB();
    // The figure's left edge meets the window's, and its lower 40 percent lie below the bottom of
    // the screen.
    EXPECT_NEAR(figure.getMinX(), 0, 0.01);
    EXPECT_NEAR(figure.getMinY(), -0.4f * figure.size.height, 0.01);
    player.screenshot("stage_zoomed");

    place->zoomOut(0.3f, count(), imani);
    waitForCall(2);
    EXPECT_EQ(place->getScale(), scale);
    // Zooming out towards a figure ends 35 to the left of the start, while the scale returns
    // exactly.
    EXPECT_EQ(place->getPosition(), before - EngineVec2(35, 0));

    // The place is no longer zoomed, so this must call back at once and start no movement.
    place->zoomOut(0.3f, count(), imani);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(place->getNumberOfRunningActions(), 0u);
}

TEST_F(Camera, AModelWiderThanTheWindowKeepsItsInnerEdgeInView) {
    Model* imani = game.addActor(*place, Cast::Imani, true);
    // At a scale of 3 the figure no longer fits, and its right edge is then the one kept at the
    // border of the window.
    place->zoomIn(3, 0, imani, {}, nullptr);
    EXPECT_NEAR(imani->getScreenSpaceBB().getMaxX(), kWindowWidth, 0.01);
}

TEST_F(Camera, ZoomingOutAfterAResumeReturnsToWhereTheZoomBegan) {
    const EngineVec2 before = place->getPosition();
    place->setPositionBeforeZoom(before);
    place->initZoomed(2, {100, 300}, nullptr);
    // The offset is taken off before scaling: from a start at (0, 0) the place would move to
    // (-200, -600).
    EXPECT_EQ(place->getPosition(), (before - EngineVec2(100, 300)) * 2);

    // There is no figure to move towards, so the place returns to exactly the recorded position.
    place->zoomOut(0, nullptr, nullptr);
    EXPECT_EQ(place->getPosition(), before);
    EXPECT_EQ(place->getScale(), place->getBaseScale());
}

TEST_F(Camera, TheScreenshotStandsInForThePlace) {
    const EngineVec2 points[] = {{100, 100}, {375, 800}, {700, 1400}};
    std::vector<EngineColor4B> shown;
    // Taken before the screenshot is shown, while the place itself is on the screen.
    for (const EngineVec2 point : points) shown.push_back(player.pixel(point));

    show(place->getScreenshot());
    // With the place gone, the pixels below can only come from the picture.
    place->removeFromParent();
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_THAT(player.pixel(points[i]), IsColor(shown[i].r, shown[i].g, shown[i].b));
}

TEST_F(Camera, ThePlayersFigureWearsTheBonusLookOnlyInItsConversation) {
    // A copy, because changing the current look itself would alter both figures and leave nothing
    // to tell apart.
    PlayerLook* outfit = game.season()->getCurrentPlayerLook()->copy();
    outfit->bodyType = 2;
    game.state->setBonusLookForCast(Sample::kBonusConversation, kPlayerId, outfit);
    EXPECT_EQ(showPlace(Sample::kDeck)->getPlayerModel()->getLook()->bodyType, 0);

    // The outfit is already stored, and only the reader's current conversation changes. A new
    // place is shown for each check, so that its figure is dressed afresh.
    game.reader.bonusConversation = Sample::kBonusConversation;
    EXPECT_EQ(showPlace(Sample::kDeck)->getPlayerModel()->getLook()->bodyType, 2);
}

}  // namespace
