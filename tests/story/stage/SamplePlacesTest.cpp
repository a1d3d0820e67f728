/*
 * Shows each of the sample's places in turn and checks that its particles run, that its prop
 * answers to an animation, and that its pictures leave no see-through pixel. Both tests walk the
 * same table and remove a place before showing the next, so that two never stand in the scene
 * together. The first test asks the nodes and takes screenshots; the second draws the place into a
 * texture, on a tall and on a wide screen, and counts alpha values.
 */
#include "platform/render/EngineRenderTexture.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "story/stage/objects/LevelParticleEmitter.h"
#include "story/stage/objects/LevelSpine.h"
#include "support/StageTest.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

struct SamplePlace {
    int id;
    std::string name;
    std::string prop;
    std::string trick;
    int guest;
};

const SamplePlace kPlaces[] = {{Sample::kTerrace, "terrace", "flamingo", "splash", Cast::Juno},
                               {Sample::kBeach, "beach", "campfire", "flare", Cast::Mateo},
                               {Sample::kDeck, "deck", "skyLantern", "release", Cast::Imani}};
constexpr int kSpots[] = {11, 12, 13};

// Sums over direct children only; an emitter nested deeper in the place is not counted.
int countParticles(const GameLayer& place) {
    int count = 0;
    for (EngineNode* child : place.getChildren()) {
        if (const auto* emitter = dynamic_cast<LevelParticleEmitter*>(child)) count += emitter->getParticleCount();
    }
    return count;
}

using SamplePlaces = StageTest;

TEST_F(SamplePlaces, EachIsAliveWithParticlesAndAProp) {
    for (const SamplePlace& sample : kPlaces) {
        SCOPED_TRACE(sample.name);
        GameLayer* place = showPlace(sample.id, 0, {"finale"});
        player.wait(3);
        EXPECT_GT(countParticles(*place), 10);

        for (const int spot : kSpots) {
            place->moveToConversationItem(0, spot, false, nullptr, true, 0);
            // Spot 11 has the flag true and the guest visible, spot 12 hides the guest, and spot
            // 13 passes false, so the three screenshots of a place all differ in set-up.
            Model* guest = game.addActor(*place, sample.guest, spot != kSpots[2]);
            guest->setVisible(spot != kSpots[1]);
            player.screenshot("place_" + sample.name + "_" + std::to_string(spot));
            guest->removeFromParent();
        }

        auto* prop = dynamic_cast<LevelSpine*>(place->getLevelObjectByName(sample.prop));
        // The cast gives null both for a missing object and for one of another type. Stopping here
        // keeps the next lines from following a null pointer.
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->getSkeleton()->getCurrentAnimation(), "idle");
        prop->runAnimation(sample.trick, false);
        EXPECT_EQ(prop->getSkeleton()->getCurrentAnimation(), sample.trick);
        place->removeFromParent();
    }
}

class SamplePlacesOnAnyScreen : public testing::WithParamInterface<EngineSize>, public StageTest {
protected:
    SamplePlacesOnAnyScreen() : StageTest(GetParam()) {}

    static int countGaps(GameLayer& place) {
        const EngineImage image = place.renderToTexture({}, GetParam(), EngineColor4F::CLEAR)->readImage();
        const auto bytes = image.getBytes();
        int gaps = 0;
        // Starts at byte 3, the alpha of the first pixel, and moves on one whole pixel at a time.
        // The texture begins clear, so an uncovered pixel stays near 0 and counts, as does 249,
        // while 250 passes as covered.
        for (std::size_t alpha = 3; alpha < bytes.size(); alpha += EngineImage::kBytesPerPixel)
            gaps += bytes[alpha] < 250;
        return gaps;
    }
};

TEST_P(SamplePlacesOnAnyScreen, ParallaxOpensNoGapAtEitherEndOrInAZoom) {
    for (const SamplePlace& sample : kPlaces) {
        GameLayer* place = showPlace(sample.id);
        for (const float x : {0.0f, place->getContentSize().width}) {
            SCOPED_TRACE(sample.name + " at " + std::to_string(x));
            place->setPosition(place->adjustPositionForLayer({x, 0}, true, true));
            EXPECT_EQ(countGaps(*place), 0);

            place->setPositionBeforeZoom(place->getPosition());
            place->zoomIn(1.5f, 0, game.addActor(*place, Cast::Imani, x == 0), {}, nullptr);
            // No frame is stepped after zoomIn, so this measures what the zoom has set by the time
            // it returns.
            EXPECT_EQ(countGaps(*place), 0);
            place->zoomOut(0, nullptr, nullptr);
        }
        place->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, SamplePlacesOnAnyScreen,
                         testing::Values(EngineSize(720, 1730), EngineSize(1100, 1280)));

}  // namespace
