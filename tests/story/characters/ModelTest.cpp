/*
 * Plays characters on a test stage and checks their faces, walks, watch, skeleton and looks after
 * a given number of frames or seconds. Animations are started on a Model, the test player advances
 * time, and the state is then read back from the skeleton's slots. Faces are judged by slot
 * colours through shownFace, so a test has to step the player before it reads them. The last tests
 * cover the host, whose expressions are animations of her own, and where a character's look comes
 * from.
 */
#include "model/records/CharacterProfile.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "support/StageTest.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

using testing::ElementsAre;

namespace {

// shownFace reports in this order, and ElementsAre depends on it.
const std::vector<std::string> kExpressions{"neutral", "smile", "sad", "angry", "surprised"};

Model* modelOf(int characterId) {
    return Model::create(GameProfile::find<CharacterProfile>(characterId));
}

// A part counts as shown when its slot exists and isn't fully transparent. The empty suffix stands
// for the head itself, so a smiling cast member gives "smile", "smile-mouth", "smile-eyebrows".
// Slots that a skeleton lacks are skipped, which lets one list of suffixes serve both kinds of
// face.
std::vector<std::string> shownFace(const Model& model) {
    std::vector<std::string> shown;
    for (const std::string& expression : kExpressions) {
        for (const char* suffix : {"", "-mouth", "-eyebrows", "-lips", "-eyelids"}) {
            const SkeletonSlot* slot = model.getSkeleton()->getSlotByName("head-" + expression + suffix);
            if (slot && slot->getColor().a > 0) shown.push_back(expression + suffix);
        }
    }
    return shown;
}

using Character = StageTest;

TEST_F(Character, AnyTwoExpressionsInOneFrameLeaveExactlyTheLastFace) {
    // The two differ in their parts: Mateo's face has a mouth, the player's has lips and eyelids.
    Model* const models[] = {show(modelOf(Cast::Mateo)), show(Model::createPlayer())};
    for (const std::string& first : kExpressions) {
        for (const std::string& last : kExpressions) {
            for (Model* model : models) {
                // Both start before any frame passes, so the first must leave no part behind. The
                // 25 pairs include each expression followed by itself.
                model->runAnimation(first, false);
                model->runAnimation(last, false);
            }
            player.step(2);
            EXPECT_THAT(shownFace(*models[0]), ElementsAre(last, last + "-mouth", last + "-eyebrows")) << first;
            EXPECT_THAT(shownFace(*models[1]),
                        ElementsAre(last, last + "-eyebrows", last + "-lips", last + "-eyelids"));
        }
    }
}

TEST_F(Character, TheFaceOutlastsUnknownExpressionsAStopAndAChangeOfLook) {
    Model* imani = show(modelOf(Cast::Imani));
    for (const char* expression : {"smile", "smug", ""}) imani->runAnimation(expression, false);
    player.step(2);
    imani->stopAnimation();
    imani->setLook(imani->getLook());

    // The name "smug" is remembered although it has no face here, and the empty name doesn't
    // replace it. The face itself stays at the last known one.
    EXPECT_EQ(imani->getCurrentExpression(), "smug");
    EXPECT_THAT(shownFace(*imani), ElementsAre("smile", "smile-mouth", "smile-eyebrows"));
    // The colours alone would pass with an empty slot, so this checks that putting the look on
    // again kept the picture attached.
    EXPECT_NE(imani->getSkeleton()->getAttachmentRenderedInSlot("head-smile"), nullptr);
}

TEST_F(Character, WalksInFromItsOwnSideAndOutAgain) {
    for (const auto& [side, direction] : {std::pair{ScreenLocation::Left, -1.0f}, {ScreenLocation::Right, 1.0f}}) {
        const EngineVec2 mark{300, -90};
        Model* imani = show(modelOf(Cast::Imani));
        imani->setPosition(mark);
        imani->setScreenSide(side);

        bool arrived = false;
        imani->animateEnter([&] { arrived = true; }, 0.22f, 0.3f);
        // The walk starts 455 * 0.46 = 209.3 away from the mark: at 90.7 for the left side and at
        // 509.3 for the right.
        EXPECT_NEAR(imani->getPositionX(), mark.x + direction * 455 * 0.46f, 0.01);
        EXPECT_EQ(imani->getSkeleton()->getDisplayedOpacity(), 50);
        // While the model is still on its way, its target already names the mark.
        EXPECT_EQ(imani->getTargetPosition(), mark);
        // The two times add up: 0.22 + 0.3 = 0.52 seconds until the callback.
        EXPECT_NEAR(player.waitUntil([&] { return arrived; }), 0.52, 0.04);
        EXPECT_NEAR(imani->getPositionX(), mark.x, 0.01);

        imani->runAnimation("sad", false);
        imani->animateExit(true);
        player.wait(0.2f);
        EXPECT_TRUE(imani->isVisible());
        // The target is hidden from the start of the exit, while the model itself stays visible
        // until the walk ends.
        EXPECT_FALSE(imani->getTargetVisibility());
        player.wait(0.2f);
        EXPECT_FALSE(imani->isVisible());
        // Once hidden, the model is back on its mark, opaque and with a neutral face instead of
        // the sad one, ready for another entrance.
        EXPECT_NEAR(imani->getPositionX(), mark.x, 0.01);
        EXPECT_EQ(imani->getOpacity(), 255);
        EXPECT_THAT(shownFace(*imani), testing::Contains("neutral"));

        arrived = false;
        // With both times at 0 the entrance finishes within the call, so the callback has run
        // before any frame.
        imani->animateEnter([&] { arrived = true; }, 0, 0);
        EXPECT_TRUE(arrived && imani->isVisible());
    }
}

TEST_F(Character, AWalkThatInterruptsAnotherStillEndsOnTheMark) {
    const EngineVec2 mark{300, -90};
    Model* imani = show(modelOf(Cast::Imani));
    imani->setPosition(mark);
    imani->animateEnter(nullptr, 1, 0);
    // The entrance takes a second, so at 0.3 the model is still short of its mark. The exit must
    // put it back on the mark and not where it was interrupted.
    player.wait(0.3f);
    imani->animateExit(true);
    player.wait(0.5f);
    EXPECT_EQ(imani->getPosition(), mark);
}

TEST_F(Character, AMansSkeletonIsSmallerAndMirroredWithoutCountingAsFlipped) {
    Model* model = Model::createPlayer();
    // Flipped beforehand to show that the reload clears the model's own flip; the mirroring then
    // sits on the skeleton alone.
    model->setFlippedX(true);
    model->reloadSkeleton(CharacterGender::Male);

    EXPECT_EQ(model->getSkeletonFile(), "64004_guyskeleton.json");
    EXPECT_FLOAT_EQ(model->getScale(), 0.4048f);
    EXPECT_EQ(model->getContentSize(), EngineSize(542, 1550));
    EXPECT_FALSE(model->isFlipX());
    EXPECT_TRUE(model->getSkeleton()->isFlipX());
    EXPECT_TRUE(model->getLook()->itemIds.empty());
    // The old skeleton must be gone, not just covered by the new one.
    EXPECT_EQ(model->getChildrenCount(), 1u);
}

TEST_F(Character, AWatchChangesItsLightAndGivesItsAtlasBack) {
    Model* mateo = show(modelOf(Cast::Mateo));
    // This reference is used through all steps, so it relies on setWatchState and setLook keeping
    // the same skeleton object.
    VeskSkeletonAnimation& skeleton = *mateo->getSkeleton();
    const auto watch = [&] {
        return skeleton.getRenderedTextureNameForAttachment(skeleton.getAttachmentRenderedInSlot("watch"));
    };
    // Plain and Red share a picture and differ in the glow, 0 against 1. Green comes twice because
    // setting the same state again must change nothing.
    const struct {
        WatchState state;
        const char* picture;
        float glow;
    } steps[] = {{WatchState::Plain, "28999_watch.png", 0},
                 {WatchState::Green, "28998_watch.png", 1},
                 {WatchState::Green, "28998_watch.png", 1},
                 {WatchState::Red, "28999_watch.png", 1}};

    for (const auto& [state, picture, glow] : steps) {
        mateo->setWatchState(state);
        // Putting the look on again must not take the watch off, although the watch isn't one of
        // the look's items.
        mateo->setLook(mateo->getLook());
        ASSERT_EQ(watch(), picture);
        EXPECT_EQ(skeleton.getSlotByName("watch-glow")->getColor().a, glow);
    }
    mateo->setWatchState(WatchState::None);
    EXPECT_EQ(watch(), "");
    EXPECT_EQ(skeleton.getAttachmentRenderedInSlot("watch-glow"), nullptr);
    // With the watch gone nobody holds either atlas, so the cache no longer finds them.
    for (const char* atlas : {"28998_watch.atlas", "28999_watch.atlas"})
        EXPECT_EQ(AtlasCache::fetchAtlas(atlas), nullptr);
}

TEST_F(Character, TheHostWearsNothingAndPlaysHerOwnAnimations) {
    Model* tova = game.addActor(*showPlace(Sample::kTerrace), Cast::Tova, true);
    tova->runAnimation("Glow", true);
    player.wait(0.5f);
    player.screenshot("stage_host");

    EXPECT_TRUE(tova->getLook()->itemIds.empty());
    EXPECT_EQ(tova->getSkeleton()->getPosition(), EngineVec2(300, 550));
    EXPECT_EQ(tova->getSkeleton()->getCurrentAnimation(), "Glow");

    // For the host an expression is the name of a whole animation, so it is read from
    // getCurrentAnimation and not from the slots of a face.
    for (const std::string expression : {"smile", "sad", "angry", "surprised", "neutral"}) {
        tova->runAnimation(expression, true);
        player.wait(0.5f);
        player.screenshot("stage_host_" + expression);
        EXPECT_EQ(tova->getSkeleton()->getCurrentAnimation(), expression);
    }
}

TEST_F(Character, TheHostIsWhollyInViewOnEitherSide) {
    constexpr float kLanternRadius = 150;
    for (const bool onTheLeft : {true, false}) {
        Model* tova = game.addActor(*showPlace(Sample::kTerrace), Cast::Tova, onTheLeft);
        player.step();
        player.screenshot(onTheLeft ? "stage_host_left" : "stage_host_right");

        const EngineVec2 middle = tova->getCenterForSlot("halo");
        // The radius is in the model's units. Adding it before the conversion lets the model's
        // scale count, so both edges are compared in world units with the screen from 0 to its
        // width.
        EXPECT_GT(tova->convertToWorldSpace(middle - EngineVec2(kLanternRadius, 0)).x, 0);
        EXPECT_LT(tova->convertToWorldSpace(middle + EngineVec2(kLanternRadius, 0)).x,
                  TestPlayer::kReferenceScreen.width);
    }
}

TEST_F(Character, WearsTheSeasonsLookAndElseTheDefaultOne) {
    // The change is made on a copy and takes effect through setLookForCast, which has to come
    // before the model is created.
    PlayerLook* look = game.season()->getLookForCast(Cast::Imani)->copy();
    look->setItemId(0, "hair");
    game.season()->setLookForCast(Cast::Imani, look, CharacterDataDomain::Chapter);
    EXPECT_EQ(modelOf(Cast::Imani)->getLook()->getItemId("hair"), 0);

    // With season 0 the bald look no longer applies, and Imani has hair again from her default
    // look.
    game.reader.seasonId = 0;
    EXPECT_NE(modelOf(Cast::Imani)->getLook()->getItemId("hair"), 0);
    EXPECT_TRUE(Model::createPlayer()->getLook()->areItemsEqual(Model::getDefaultPlayerLook(CharacterGender::Female)));
}

}  // namespace
