/*
 * Draws content through clipping nodes and reads single pixels to see what was let through. The
 * fixture's helpers build a clip around its content, so clips nest by passing one as the content
 * of another. A look() has to come between a change to the scene and the at() that checks it.
 * Points are chosen so that, as a rule, one shape alone decides whether they are filled.
 */
#include "RenderTest.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineRenderTexture.h"

namespace {

class Clips : public RenderTest {
protected:
    /// Clips `content` to a disc of 200 points across, or to what is outside it.
    static EngineClippingNode* discClip(const EngineVec2& centre, bool inverted, EngineNode* content) {
        EngineSprite* stencil = spriteOf(disc());
        stencil->setPosition(centre);
        stencil->setScale(2);
        EngineClippingNode* clip = EngineClippingNode::create(stencil);
        // At threshold 0 the transparent corners of the disc's square do not count as part of the
        // stencil. At 1, which a later test sets, they do.
        clip->setAlphaThreshold(0);
        clip->setInverted(inverted);
        clip->addChild(content);
        return clip;
    }

    // The region is given in the clip's own coordinates and moves along when the clip is
    // positioned.
    static EngineClippingNode* rectClip(const EngineRect& region, EngineNode* content) {
        EngineClippingNode* clip = EngineClippingNode::createWithRect(region);
        clip->addChild(content);
        return clip;
    }

    // The square reaches kSide to each side of its parent's origin, so it also fills clips whose
    // shape extends to negative coordinates.
    static EngineSprite* flood(const EngineColor4B& color) {
        return box({-kSide, -kSide, 2 * kSide, 2 * kSide}, color);
    }
};

TEST_F(Clips, NestInvertAndLeaveNothingBehindForTheNextClip) {
    // The point (50, 310) is 76 from the outer centre and 133 from the inner one, so it is in the
    // crescent. (150, 310) is 42 from both, and the inverted disc removes it.
    EngineClippingNode* crescent = discClip({120, 280}, false, discClip({180, 280}, true, flood(kRed)));
    // The bar belongs to the outer clip alone and is drawn after the inner one. It shows white at
    // (150, 280), where the inner disc would have cut it, so the inner clip must have undone its
    // stencil.
    crescent->addChild(box({0, 270, 400, 20}, kWhite));
    show(crescent);
    show(rectClip({200, 0, 200, 150}, discClip({200, 100}, true, discClip({280, 100}, false, flood(kGreen)))));
    show(discClip({400, 400}, false, flood(kBlue)));

    look("clips");
    EXPECT_THAT(at(50, 310), Is(kRed));
    EXPECT_THAT(at(150, 310), Is(kBlack));
    EXPECT_THAT(at(25, 375), Is(kBlack));
    EXPECT_THAT(at(150, 280), Is(kWhite));
    EXPECT_THAT(at(250, 280), Is(kBlack));
    EXPECT_THAT(at(340, 100), Is(kGreen));
    EXPECT_THAT(at(250, 100), Is(kBlack));
    // Both discs would let this point through, and only the rectangle, which ends at y = 150, cuts
    // it.
    EXPECT_THAT(at(330, 160), Is(kBlack));
    EXPECT_THAT(at(390, 390), Is(kBlue));
}

TEST_F(Clips, TheDefaultThresholdCoversTheWholeShapeAndAHiddenStencilNothing) {
    EngineClippingNode* clip = show(discClip({100, 100}, false, flood(kRed)));
    clip->setAlphaThreshold(1);
    look();
    // The point is about 139 from the centre of a disc of radius 100, so only the corner of the
    // sprite's square covers it.
    EXPECT_THAT(at(2, 2), Is(kRed));

    clip->getStencil()->setVisible(false);
    look();
    EXPECT_THAT(at(100, 100), Is(kBlack));

    clip->setInverted(true);
    look();
    EXPECT_THAT(at(100, 100), Is(kRed));
}

TEST_F(Clips, ASharedStencilCutsEachClipInItsOwnPlaceAndRunsWhileAnyIsShown) {
    EngineClippingNode* first = show(discClip({100, 100}, false, flood(kRed)));
    EngineClippingNode* second = show(discClip({}, false, flood(kGreen)));
    // Holding the stencil here lets it be asked whether it runs after both clips have left the
    // scene.
    const AutoManagedPtr<EngineNode> stencil = first->getStencil();
    second->setStencil(stencil);
    // The stencil keeps its position of (100, 100) within each clip, so in the second it is
    // centred on (300, 300).
    second->setPosition(200, 200);
    look();
    EXPECT_THAT(at(100, 100), Is(kRed));
    EXPECT_THAT(at(300, 300), Is(kGreen));

    first->removeFromParent();
    EXPECT_TRUE(stencil->isRunning());
    second->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(Clips, RectanglesIntersectAndFollowTheFramebuffersScale) {
    EngineSprite* raised = flood(kRed);
    // A global Z takes the sprite out of the drawing order of its parents, yet both rectangles
    // must still cut it.
    raised->setGlobalZOrder(1);
    // In points the outer clip covers 100 to 300 both ways and the inner one starts at x = 200,
    // which leaves x 200 to 300 and y 100 to 300. At half scale that is x 100 to 149 and y 50 to
    // 149.
    show(rectClip({-100, -100, 200, 200}, rectClip({0, -300, 300, 600}, raised)))->setPosition(200, 200);
    constexpr int kHalf = kSide / 2;
    EngineDirector::get().getGLView()->setFrameSize({kHalf, kHalf});
    renderer().setScreen({kSide, kSide}, {0, 0, kHalf, kHalf});

    const EngineImage half = player.capture();
    // Image rows count from the top and the scene's y from the bottom, so the row is turned round.
    const auto pixel = [&](int x, int y) { return half.getPixel(x, half.getHeight() - 1 - y); };
    EXPECT_THAT(pixel(100, 50), Is(kRed));
    EXPECT_THAT(pixel(149, 149), Is(kRed));
    EXPECT_THAT(pixel(99, 100), Is(kBlack));
    EXPECT_THAT(pixel(150, 100), Is(kBlack));
    EXPECT_THAT(pixel(120, 49), Is(kBlack));
}

TEST_F(Clips, WorkInsideARenderTexture) {
    EngineRenderTexture* target = EngineRenderTexture::create(200, 200);
    target->beginWithClear(EngineColor4F::CLEAR);
    rectClip({0, 0, 150, 200}, discClip({100, 100}, false, flood(kRed)))->visit();
    target->end();

    EXPECT_EQ(target->readPixel(100, 100), kRed);
    EXPECT_EQ(target->readPixel(5, 5).a, 0);
    // The point is inside the disc, 60 from its centre, but beyond the rectangle's right edge at
    // 150.
    EXPECT_EQ(target->readPixel(160, 100).a, 0);
}

}  // namespace
