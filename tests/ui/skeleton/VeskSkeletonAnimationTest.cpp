/*
 * Drives skeleton nodes in a running scene and checks them by pixels, texture names, rectangles
 * and listener calls. Tests build a node from the figure's skeleton and atlas files, change its
 * images, colours or animation, advance the player and then read the result. Points are given in
 * the node's own coordinates and converted before a pixel is read. The atlas cache and the texture
 * cache outlive a single node, so several tests empty them to see what nodes do without them, and
 * the fixture clears the atlas cache at the end.
 */
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineShaderProgramState.h"
#include "platform/render/EngineTextureCache.h"
#include "support/EngineTest.h"
#include "support/TestFigure.h"
#include "ui/shaders/ShaderEffects.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

// The same slot that other calls address by the name "body".
constexpr int kBodySlot = 0;
constexpr int kFadeTag = 20;

// Places on the test figure in its setup pose.
constexpr EngineVec2 kLegs{0, 20};
constexpr EngineVec2 kChest{0, 80};
constexpr EngineVec2 kSleeve{100, 70};

constexpr EngineColor4B kCoral{255, 94, 126, 255};
constexpr EngineColor4B kLagoon{25, 195, 177, 255};

class SkeletonWrapper : public EngineTest {
protected:
    // Lets the shader files of the colour swap be found by name.
    SkeletonWrapper() { EngineFileUtils::get().addSearchPath("shaders"); }
    ~SkeletonWrapper() override { AtlasCache::clearCache(); }

    VeskSkeletonAnimation* showFigure(EngineVec2 position, float dataScale = 1) {
        auto* node = show(VeskSkeletonAnimation::createWithCache(figure.jsonPath(), figure.atlasPath(), dataScale));
        node->setPosition(position);
        return node;
    }

    // The conversion covers the node's position and scale but not its mirroring, so a point on the
    // side of a mirrored figure needs a negative x.
    EngineColor4B colorAt(const EngineNode* node, EngineVec2 point) {
        return player.pixel(node->convertToWorldSpace(point));
    }

    // Gives an empty string when the slot shows no texture, as for a figure loaded without its
    // atlas.
    static std::string textureIn(VeskSkeletonAnimation* node, const char* slot) {
        return VeskSkeletonAnimation::getRenderedTextureNameForAttachment(node->getAttachmentRenderedInSlot(slot));
    }

    // Paints the two images below, so it must be declared before them.
    TestFigure figure;
    const std::string coral = figure.paint("coral.png", kCoral);
    const std::string lagoon = figure.paint("lagoon.png", kLagoon);
};

TEST_F(SkeletonWrapper, TwoNodesOfOneFileDifferAndDrawTheSameAfterAHardReload) {
    // Kept as a lambda because the couple is built twice, and both pictures must match byte for
    // byte.
    const auto showCouple = [&] {
        auto* first = showFigure({120, 300});
        first->setScale(2);
        first->loadImage(coral, "shirt", "shirt");
        first->setCustomGLStateForSlot("body", getColorSwapGLPState(figure.paint("fair.png", {246, 201, 172, 255})));
        auto* second = showFigure({630, 700}, 0.5f);
        second->setScale(2);
        second->loadImagesToSkin({{"shirt", "shirt", lagoon}, {"sleeve", "sleeve", lagoon}});
        second->setCustomGLStateForSlot("body", getColorSwapGLPState(figure.paint("deep.png", {116, 70, 44, 255})));
        second->runAnimation("bend", false);
        second->setFlippedX(true);
        return std::pair(first, second);
    };
    const auto [first, second] = showCouple();
    const EngineImage before = player.screenshot("skeleton-couple");

    // The nodes share one skeleton data object although their data scales differ, so changes made
    // to one node must not be written into that data.
    EXPECT_EQ(&first->getSkeleton().getData(), &second->getSkeleton().getData());
    EXPECT_THAT(colorAt(first, kLegs), IsColor(246, 201, 172));
    EXPECT_THAT(colorAt(first, kChest), IsColor(255, 94, 126));
    // Only the shirt was replaced on the first node, so its sleeve keeps the figure's grey.
    EXPECT_THAT(colorAt(first, kSleeve), IsColor(128, 128, 128));
    EXPECT_THAT(colorAt(first, {90, 100}), IsColor(255, 0, 0));
    EXPECT_THAT(colorAt(second, kLegs), IsColor(116, 70, 44));
    EXPECT_THAT(colorAt(second, kChest), IsColor(25, 195, 177));
    EXPECT_THAT(colorAt(second, {-100, 60}), IsColor(25, 195, 177));

    // With both caches empty, the nodes already on screen must still draw the same picture.
    AtlasCache::clearCache();
    EngineTextureCache::get().removeAllTextures();
    player.step();
    EXPECT_TRUE(std::ranges::equal(player.capture().getBytes(), before.getBytes()));

    scene->removeAllChildren();
    player.step();
    // This time the couple is built anew from files, since the caches were emptied above.
    showCouple();
    EXPECT_TRUE(std::ranges::equal(player.capture().getBytes(), before.getBytes()));
}

TEST_F(SkeletonWrapper, ANodeMadeAfterAHardReloadDrawsTheOnlyCopyOfItsPages) {
    const EngineColor4B drawn = colorAt(showFigure({200, 300}), kLegs);
    scene->removeAllChildren();
    AtlasCache::clearCache();
    EngineTextureCache::get().removeAllTextures();
    player.step();

    auto* again = showFigure({200, 300});
    const EngineTexture* page = again->getAttachmentRenderedInSlot("body")->getTexture();
    // Compares addresses, not names: a second loaded copy of the page would have the same name but
    // another address.
    EXPECT_EQ(page, AtlasCache::getAtlas(figure.atlasPath())->findRegion("grey.png")->texture.get());
    EXPECT_THAT(colorAt(again, kLegs), IsColor(drawn.r, drawn.g, drawn.b));
}

TEST_F(SkeletonWrapper, NodeSlotAndTextureAlphasMultiplyForBothKindsOfTexture) {
    for (const bool premultiplied : {true, false}) {
        EngineTextureCache::get().setPremultiplyOnLoad(premultiplied);
        auto* node = showFigure({premultiplied ? 100.f : 400.f, 100});
        // Each pass paints a file of its own, because a texture cached under a shared name would
        // keep the premultiply setting of the first pass.
        node->loadImage(figure.paint(premultiplied ? "a.png" : "b.png", {240, 240, 240, 128}), "body", "body");
        node->setSlotColor(kBodySlot, 255, 128, 255);
        node->setSlotAlfa(kBodySlot, 128);
        node->setColor({255, 255, 0});
        node->setOpacity(128);

        // Three alphas of 128 multiply to about 0.126, so red is 240 * 0.126 = 30. Green is halved
        // once more by the slot's 128, giving 15, and the node's colour takes blue to 0.
        EXPECT_THAT(colorAt(node, kLegs), IsColor(30, 15, 0)) << premultiplied;
    }
    // The setting belongs to the shared texture cache and the loop leaves it false, so it is put
    // back for later tests.
    EngineTextureCache::get().setPremultiplyOnLoad(true);
}

TEST_F(SkeletonWrapper, ASlotWithoutAShaderStateUsesTheNodesAlsoOffScreen) {
    auto* node = showFigure({100, 100});
    node->setGLProgramState(getColorSwapGLPState(coral));
    node->setCustomGLStateForSlot("sleeve", getColorSwapGLPState(lagoon));
    node->setCustomGLStateForSlot(kBodySlot, getColorSwapGLPState(lagoon));
    // Passing null removes the slot's own state, after which the body is drawn with the node's
    // coral one.
    node->setCustomGLStateForSlot(kBodySlot, nullptr);
    const EngineRenderTexture* picture = node->renderToTexture({50, 100}, {200, 200}, EngineColor4F::CLEAR);

    // The picture's origin is at {50, 100} in the scene. The legs at {0, 20} of a node at {100,
    // 100} thus land on pixel (50, 20), and the sleeve at {100, 70} on (150, 70).
    EXPECT_THAT(picture->readPixel(50, 20), IsColor(255, 94, 126));
    EXPECT_THAT(picture->readPixel(150, 70), IsColor(25, 195, 177));
}

TEST_F(SkeletonWrapper, ImagesOutlastAStopAndAReplacedSkinFallsBackToTheDefault) {
    allowMissingImages();
    auto* node = showFigure({});
    EXPECT_TRUE(node->loadImagesToSkin({{"body", "body", coral}, {"sleeve", "sleeve", coral}}));
    node->stopAnimation();
    node->runAnimation("flutter", false);
    player.wait(0.5f);
    EXPECT_EQ(textureIn(node, "sleeve"), "coral.png");
    EXPECT_FALSE(node->getSlotByName("sleeve")->getDeform().empty());

    // A second call replaces the whole set of images. The sleeve is not in the new list and the
    // body's file is missing, so both return to the figure's page, while the badge is still
    // applied although the call reports failure.
    EXPECT_FALSE(node->loadImagesToSkin({{"body", "body", "absent.png"}, {"badge", "badge", lagoon}}));
    EXPECT_EQ(textureIn(node, "body"), "figure.png");
    EXPECT_EQ(textureIn(node, "sleeve"), "figure.png");
    EXPECT_EQ(textureIn(node, "badge"), "lagoon.png");
}

TEST_F(SkeletonWrapper, AnItemThatIsTakenOffLetsGoOfItsTexture) {
    auto* node = showFigure({});
    node->loadImage(coral, "shirt", "shirt");
    const AutoManagedPtr<EngineTexture> texture = node->getAttachmentRenderedInSlot("shirt")->getTexture();
    node->removeAttachment("shirt");
    AtlasCache::disposeOfAtlas(coral);
    player.step();

    // The attachment and the cache have let go by now, so the one reference left is the test's own
    // pointer.
    EXPECT_EQ(texture->getReferenceCount(), 1);
    node->loadImage(lagoon, "shirt", "unknown");
    // An attachment name the slot does not know leaves the slot empty instead of keeping an
    // earlier image.
    EXPECT_EQ(node->getAttachmentRenderedInSlot("shirt"), nullptr);
    node->loadImage(lagoon, "shirt", "shirt");
    EXPECT_EQ(textureIn(node, "shirt"), "lagoon.png");
}

TEST_F(SkeletonWrapper, AnimationsRunWithTheSceneAndReportTheirState) {
    auto* node = showFigure({});
    std::string heard;
    // Added before runAnimation, so it must not be heard; listeners for an animation are added
    // after starting it.
    node->addAnimationEndListener([&](auto*) { heard += "ignored"; });
    node->runAnimation("wave", false);
    node->addEventListener([&](auto*, SkeletonEvent* event) { heard += event->name + " "; });
    node->addAnimationCompletedListener([&](auto*) { heard += "complete "; });
    node->addAnimationEndListener([&](auto*) { heard += "end"; });
    EXPECT_EQ(node->getAnimationDuration(), 1);
    EXPECT_NEAR(player.waitUntil([&] { return node->isAnimationCompleted(); }), 1, 0.04);

    node->runAnimation("right", true, 0, 2);
    // Queued behind "right", which is looping but has given way by the time 2.1 seconds have
    // passed.
    node->addAnimation("left", true);
    EXPECT_EQ(heard, "clap clap complete end");
    EXPECT_EQ(node->getCenterForSlot("body"), EngineVec2(0, 60));
    player.wait(2.1f);
    EXPECT_EQ(node->getCurrentAnimation(), "left");

    node->stopAnimation();
    EXPECT_EQ(node->getCurrentAnimation(), "");
    EXPECT_EQ(node->getFirstAnimation(), "wave");
    // Stopping brings the body back to where it was before the animations moved on.
    EXPECT_EQ(node->getCenterForSlot("body"), EngineVec2(0, 60));
}

TEST_F(SkeletonWrapper, RectanglesFollowTheNodesPositionAndTheMirror) {
    auto* node = showFigure({10, 20});
    node->removeAllAttachments();
    // The rectangle includes the node's position {10, 20}: the figure itself spans x from -30 to
    // 120 and y from -5 to 120. Taking the attachments off does not shrink it.
    EXPECT_EQ(node->getActiveRect(), EngineRect(-20, 15, 150, 125));
    EXPECT_EQ(node->getRectForSlot("shirt"), EngineRect(-20, 80, 60, 40));
    EXPECT_EQ(node->getRectForSlot("sleeve"), EngineRect::ZERO);
    EXPECT_EQ(node->getRectForSlot("unknown"), EngineRect::ZERO);

    node->setFlippedX(true);
    // Setting the same mirror twice must not undo it.
    node->setFlippedX(true);
    node->setFlippedY(true);
    // The badge's centre is at {100, 110} in the figure. Mirrored both ways around {10, 20} it
    // comes to 10 - 100 = -90 and 20 - 110 = -90.
    EXPECT_LT(node->getCenterForSlot("badge").distance({-90, -90}), 0.01);
    node->setFlippedX(false);
    EXPECT_LT(node->getCenterForSlot("badge").distance({110, -90}), 0.01);
}

TEST_F(SkeletonWrapper, AFadeReplacesTheOneWithItsTag) {
    auto* node = showFigure({});
    // A reference, so the checks below read the slot's current alpha and not a copy.
    const float& alpha = node->getSlotByName("body")->getColor().a;
    std::string finished;
    node->animateSlotFadeTo(
        1, kBodySlot, 0, [&] { finished += "first"; }, kFadeTag);
    player.wait(0.5f);
    // Slot -1 does not exist, so nothing new fades, but the shared tag still ends the first fade.
    // The body's alpha therefore stays near the half it had reached.
    node->animateSlotFadeTo(
        1, -1, 0, [&] { finished += "second"; }, kFadeTag);
    player.wait(1);
    EXPECT_NEAR(alpha, 0.5, 0.04);

    node->animateSlotFadeTo(
        0, kBodySlot, 255, [&] { finished += "third"; }, kFadeTag);
    player.step(2);
    EXPECT_EQ(alpha, 1);
    // Neither of the replaced fades may call its completion.
    EXPECT_EQ(finished, "third");
}

TEST_F(SkeletonWrapper, UnreadableFilesGiveAHarmlessNodeAndAreTriedAgain) {
    auto* node = show(VeskSkeletonAnimation::createWithCache("absent.json", "absent.atlas"));
    node->runAnimation("wave", true);
    node->loadImageToSkin(coral, "shirt", "shirt");
    node->setSlotAlfa(0, 0);
    node->setCustomGLStateForSlot("body", getColorSwapGLPState(coral));
    node->setFlippedX(true);
    node->stopAnimation();
    // Without a skeleton there is nothing to wait for, so code that waits for the end of an
    // animation is not held up.
    EXPECT_TRUE(node->isAnimationCompleted());
    EXPECT_THAT(colorAt(node, {10, 10}), IsColor(0, 0, 0));

    // Read once without its atlas, and again once the atlas is there.
    auto* bare = VeskSkeletonAnimation::createWithCache(figure.jsonPath(), "absent.atlas");
    auto* alsoBare = VeskSkeletonAnimation::createWithCache(figure.jsonPath(), "absent.atlas");
    EXPECT_EQ(textureIn(bare, "body"), "");
    EXPECT_EQ(&bare->getSkeleton().getData(), &alsoBare->getSkeleton().getData());
    auto* dressed = showFigure({});
    EXPECT_EQ(textureIn(dressed, "body"), "figure.png");
    // Data read without an atlas is shared between the bare nodes but must not be reused once the
    // atlas can be loaded, or the dressed node would have no pictures.
    EXPECT_NE(&dressed->getSkeleton().getData(), &bare->getSkeleton().getData());
}

}  // namespace
