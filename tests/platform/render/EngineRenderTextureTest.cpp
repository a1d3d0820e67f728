/*
 * Draws into render textures and reads them back in several ways: single pixels, the whole image
 * as stored, the image as a file holds it, and bands of rows. Stored images are premultiplied and
 * start with the bottom row, while file images have straight alpha and start with the top row. The
 * tests also check which waiting targets a read causes to be drawn. Drawing into a target goes
 * between beginWithClear() and end(), and reads come after that.
 */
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
    // A target that has never been marked counts as done, so there is nothing to wait for.
    EXPECT_TRUE(target->isDrawingDone());
    target->beginWithClear(EngineColor4F::CLEAR);
    // The sprite fills only the upper half of the target, which makes a picture that was not
    // turned over easy to tell.
    place(straight, 0, 10)->visit();
    target->end();

    target->markDrawing();
    // glFinish() returns only when GL has carried out all earlier commands, so the answer on the
    // next line does not depend on timing.
    glFinish();
    EXPECT_TRUE(target->isDrawingDone());
    const EngineImage stored = target->readStoredImage();
    EXPECT_EQ(stored.getPixel(5, 5).a, 0);
    // Row 15 is in the upper half since stored rows count from the bottom. Its red is multiplied
    // by alpha: 200 * 128 / 255 is about 100.
    EXPECT_NEAR(stored.getPixel(5, 15).r, glass.r * glass.a / 255.0, 1);

    // The conversion needs only the image and not the target, so it can be done apart from the
    // read.
    const EngineImage turned = EngineRenderTexture::asFileImage(stored);
    EXPECT_THAT(turned.getPixel(5, 5), Is(glass));
    EXPECT_NEAR(turned.getPixel(5, 5).a, glass.a, 1);
    EXPECT_EQ(turned.getPixel(5, 15).a, 0);
    const EngineImage read = target->readImage();
    // Reading and turning in two steps must give the same bytes as readImage() does in one.
    EXPECT_TRUE(std::ranges::equal(turned.getBytes(), read.getBytes()));
}

TEST_F(RenderTextureReads, AReadDrawsTheTargetsUpToItsOwnAndLeavesTheLaterOnesToTheFrame) {
    const auto filled = [](const EngineColor4B& color) {
        EngineRenderTexture* target = EngineRenderTexture::create(8, 8);
        target->beginWithClear(EngineColor4F::CLEAR);
        box({0, 0, 8, 8}, color)->visit();
        target->end();
        return target;
    };
    // Held, since a frame drains the pool that they were made in.
    const AutoManagedPtr<EngineRenderTexture> first = filled(kRed);
    const AutoManagedPtr<EngineRenderTexture> second = filled(kGreen);
    const AutoManagedPtr<EngineRenderTexture> third = filled(kBlue);

    // Reading the second target draws the first and second but must leave the third waiting.
    EXPECT_THAT(second->readPixel(4, 4), Is(kGreen));
    EXPECT_TRUE(renderer().hasWaitingTargets());
    // The first was drawn by the read before, and reading it now must not draw the third either.
    EXPECT_THAT(first->readPixel(4, 4), Is(kRed));
    EXPECT_TRUE(renderer().hasWaitingTargets());

    player.step(1);
    EXPECT_FALSE(renderer().hasWaitingTargets());
    EXPECT_THAT(third->readPixel(4, 4), Is(kBlue));
}

TEST_F(RenderTextureReads, BandsOfRowsReadInTurnMakeUpTheWholeStoredImage) {
    EngineRenderTexture* target = EngineRenderTexture::create(6, 20);
    target->beginWithClear(EngineColor4F::CLEAR);
    // Red tells the row and green the column, so a row or pixel out of place changes the bytes.
    place(spriteOf(paint(6, 20, [](int x, int y) { return EngineColor4B(uint8_t(10 * y), uint8_t(x), 0, 255); })), 0, 0)
        ->visit();
    target->end();
    const EngineImage whole = target->readStoredImage();

    EngineImage bands(6, 20);
    // Bands start at rows 0, 7 and 14. The last one asks for seven rows where six are left, which
    // still succeeds and fills only those.
    for (int row = 0; row < 20; row += 7) EXPECT_TRUE(target->readStoredRows(bands, row, 7));
    EXPECT_TRUE(std::ranges::equal(bands.getBytes(), whole.getBytes()));
    // Stored row 0 is the bottom row of the painted picture, y = 19, so its red is 190.
    EXPECT_EQ(bands.getPixel(3, 0).r, 190);

    // An image whose height differs from the target's is refused, as is a first row past the end
    // or below 0.
    EngineImage other(6, 19);
    EXPECT_FALSE(target->readStoredRows(other, 0, 7));
    EXPECT_FALSE(target->readStoredRows(bands, 20, 1));
    EXPECT_FALSE(target->readStoredRows(bands, -1, 1));
}

}  // namespace
