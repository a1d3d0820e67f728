/*
 * Draws small scenes and reads pixels back, from the screen as well as from render textures. Much
 * of it uses a node that is painted on its left half only, so a wrong margin, mirror or turn puts
 * a clear pixel where a red one belongs, or the other way round. The last test asks a menu item
 * for its colour through the same kind of picture.
 */
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineLayerColor.h"
#include "support/EngineTest.h"

namespace {

constexpr EngineColor4B kRed{255, 0, 0, 255};
constexpr EngineColor4B kBlue{0, 0, 255, 255};

/// 200 by 80, with only its left half painted.
EngineNode* halfRedNode() {
    EngineNode* node = EngineNode::create();
    node->setContentSize({200, 80});
    node->addChild(EngineLayerColor::create(kRed, {100, 80}));
    return node;
}

}  // namespace

using SceneDrawing = EngineTest;

TEST_F(SceneDrawing, ACrossFadeMixesTheScenesAsWholePicturesUnderTheOverlay) {
    // The global order must count within its own scene only and not lift the red above the
    // incoming scene.
    show(EngineLayerColor::create(kRed))->setGlobalZOrder(5);
    EngineScene* next = EngineScene::create();
    next->addChild(EngineLayerColor::create(EngineColor4B::WHITE));
    next->addChild(EngineLayerColor::create(kBlue, {750, 700}));
    EngineDirector::get().setOverlay(EngineLayerColor::create({0, 255, 0, 255}, {50, 50}));
    EngineDirector::get().pushScene(next, 1);

    // These steps reach the middle of the one second fade, and the 31 further down go past its
    // end.
    player.step(31);
    // Red and blue in equal parts, without green. Had the layers been faded one by one, the white
    // behind the blue would show through.
    EXPECT_THAT(player.pixel({300, 100}), IsColor(128, 0, 127));
    EXPECT_THAT(player.pixel({300, 1400}), IsColor(255, 127, 127));
    EXPECT_THAT(player.pixel({20, 20}), IsColor(0, 255, 0));
    player.step(31);
    EXPECT_THAT(player.pixel({300, 100}), IsColor(0, 0, 255));
}

TEST_F(SceneDrawing, AFrameThatSkipsTheScreenStillDrawsRenderTextures) {
    const AutoManagedPtr<EngineRenderTexture> target = EngineRenderTexture::create(8, 8);
    target->beginWithClear(EngineColor4F::CLEAR);
    halfRedNode()->visit();
    target->end();
    // Drawing into the texture was recorded above and is carried out here, even though this frame
    // draws no screen.
    EngineDirector::get().runFrame(0, FrameMode::UpdateOnly);
    EXPECT_EQ(target->readPixel(4, 4), kRed);
}

TEST_F(SceneDrawing, AutoFitRendersTheNodeAloneWithItsMargins) {
    EngineNode* parent = show(EngineNode::create());
    // Neither this scale nor the node's own position may show in the pictures below.
    parent->setScale(3);
    EngineNode* node = halfRedNode();
    node->setPosition(400, 500);
    parent->addChild(node);

    const EngineRenderTexture* picture = node->renderToTextureAutoFit(EngineColor4F::CLEAR, 50, 100, 0, 0);
    // The width is the node's 200 plus 100, and the paint starts at 50, so it covers the columns
    // 50 to 149.
    EXPECT_EQ(picture->getTexture()->getContentSize(), EngineSize(300, 80));
    for (const auto& [x, alpha] : {std::pair{49, 0}, {50, 255}, {149, 255}, {150, 0}}) {
        EXPECT_EQ(picture->readPixel(x, 79).a, alpha) << x;
    }

    picture = node->renderToTextureAutoFitToSize({100, 160}, EngineColor4F::CLEAR, 0, 0, 0, 0);
    // Stretched by 0.5 across and 2 upwards, the red part covers 50 x 160, with this pixel in its
    // far corner. The node's own scale is back at 1 afterwards.
    EXPECT_EQ(picture->readPixel(49, 159), kRed);
    EXPECT_EQ(node->getScaleX(), 1);

    picture = node->renderToTextureTransform({100, 100}, {10, 100}, 0.5f, 90);
    // Halved and turned clockwise about (10, 100), the red part reaches from 10 to 50 across and
    // from 100 down to 50. The pixel at 45, 45 lies just below it, in the unpainted half.
    EXPECT_EQ(picture->readPixel(45, 55), kRed);
    EXPECT_EQ(picture->readPixel(45, 45).a, 0);
}

TEST_F(SceneDrawing, APixelTestSeesThroughTheNodesTransformAndTheItemsState) {
    auto* item = show(EngineMenuItemSprite::create(halfRedNode(), nullptr, EngineLayerColor::create(kBlue, {200, 80})));
    item->setPosition(300, 300);
    // The negative scale mirrors the item, so its red left half appears on the right: x 400 is 50
    // in the item's own space, and x 200 is 150, which is unpainted.
    item->setScale(-2, 2);
    EXPECT_EQ(item->getColorAtPoint({400, 300}), kRed);
    EXPECT_TRUE(item->isBeingTouchedNonTransparent(EngineTouch::create({400, 300})));
    EXPECT_FALSE(item->isBeingTouchedNonTransparent(EngineTouch::create({200, 300})));

    // Disabled, the item shows the picture that is blue throughout, so the same point now counts.
    item->setEnabled(false);
    EXPECT_TRUE(item->isBeingTouchedNonTransparent(EngineTouch::create({200, 300})));
}
