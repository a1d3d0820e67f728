#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTexture.h"
#include "platform/scene/EngineLayerColor.h"
#include "platform/scene/EngineScene.h"
#include "support/EngineTest.h"

namespace {

constexpr EngineSize kTablet{1536, 2048};
constexpr EngineColor4B kRed{255, 0, 0, 255};
constexpr EngineColor4B kLagoon{0x19, 0xC3, 0xB1, 255};
constexpr int kSide = 16;

EngineScene* showScene() {
    EngineScene* scene = EngineScene::create();
    EngineDirector::get().runWithScene(scene);
    EngineDirector::get().setNextScene();
    return scene;
}

EngineTexture* redTexture() {
    EngineImage image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) image.setPixel(x, y, kRed);
    }
    return EngineTexture::createWithImage(std::move(image), true);
}

// The hidden window that the tests of a process share starts as large as the first screen, and grows for a larger
// one.
TEST(SharedWindow, GrowsForALargerScreen) {
    {
        TestPlayer phone;
        showScene()->addChild(EngineSprite::createWithTexture(redTexture()));
        phone.capture();
    }

    TestPlayer tablet(kTablet);
    EngineScene* scene = showScene();
    scene->addChild(EngineLayerColor::create(kLagoon));
    EngineSprite* corner = EngineSprite::createWithTexture(redTexture());
    corner->setPosition({kTablet.width - kSide, kTablet.height - kSide});
    scene->addChild(corner);

    const EngineImage screen = tablet.capture();
    ASSERT_EQ(screen.getWidth(), static_cast<int>(kTablet.width));
    // Rows run from the top: the far corner of the screen and the picture beside it.
    EXPECT_THAT(screen.getPixel(screen.getWidth() - 1, screen.getHeight() - 1), IsColor(0x19, 0xC3, 0xB1));
    EXPECT_THAT(screen.getPixel(screen.getWidth() - kSide, kSide), IsColor(255, 0, 0));
}

// Each game starts in a GL context of its own, as on a phone, and finds nothing that the software rasteriser kept
// for the game before: after a busy frame, the scenes it binned and the textures that they drew.
TEST(SharedWindow, AGameThatFollowsAnotherStartsWithNothingThatTheDriverKeptForIt) {
    // The rasteriser keeps what it draws in its own heap blocks, so the heap's figures show it.
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    constexpr int kTargets = 16;
    constexpr int kTargetSide = 512;
    constexpr double kMegabyte = 1 << 20;
    double before = 0;
    {
        TestPlayer phone;
        before = heapInUse();
        // Each target is binned and sent to the rasteriser as it ends, while the one before is still being drawn.
        std::vector<AutoManagedPtr<EngineRenderTexture>> targets;
        for (int index = 0; index < kTargets; ++index) {
            EngineRenderTexture* target = EngineRenderTexture::create(kTargetSide, kTargetSide);
            target->beginWithClear(EngineColor4F::WHITE);
            EngineSprite* sprite = EngineSprite::createWithTexture(redTexture());
            sprite->setAnchorPoint(EngineVec2::ZERO);
            sprite->visit();
            target->end();
            targets.emplace_back(target);
        }
        EngineDirector::get().getRenderer().render();
        phone.step(3);
    }

    TestPlayer next;
    EXPECT_LT(heapInUse() - before, 2 * kMegabyte);
    showScene()->addChild(EngineLayerColor::create(kLagoon));
    EXPECT_THAT(next.capture().getPixel(0, 0), IsColor(0x19, 0xC3, 0xB1));
}

}  // namespace
