#include <GLES2/gl2.h>

#include <algorithm>

#include "RenderTest.h"
#include "platform/render/EngineRenderTexture.h"

namespace {

using RenderTextureReads = RenderTest;

TEST_F(RenderTextureReads, AStoredImageTurnedElsewhereIsWhatAFileHolds) {
    const EngineColor4B glass{200, 100, 0, 128};
    EngineSprite* straight = EngineSprite::createWithTexture(
        EngineTexture::createWithImage(paint(10, 10, [&](int, int) { return glass; }), false));
    EngineRenderTexture* target = EngineRenderTexture::create(10, 20);
    EXPECT_TRUE(target->isDrawingDone());
    target->beginWithClear(EngineColor4F::CLEAR);
    place(straight, 0, 10)->visit();
    target->end();

    target->markDrawing();
    glFinish();
    EXPECT_TRUE(target->isDrawingDone());
    const EngineImage stored = target->readStoredImage();
    EXPECT_EQ(stored.getPixel(5, 5).a, 0);
    EXPECT_NEAR(stored.getPixel(5, 15).r, glass.r * glass.a / 255.0, 1);

    const EngineImage turned = EngineRenderTexture::asFileImage(stored);
    EXPECT_THAT(turned.getPixel(5, 5), Is(glass));
    EXPECT_NEAR(turned.getPixel(5, 5).a, glass.a, 1);
    EXPECT_EQ(turned.getPixel(5, 15).a, 0);
    const EngineImage read = target->readImage();
    EXPECT_TRUE(std::ranges::equal(turned.getBytes(), read.getBytes()));
}

}  // namespace
