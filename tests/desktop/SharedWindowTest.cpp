#include <gtest/gtest.h>

#include <memory>

#include "platform/base/AutoManagedPtr.h"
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

}  // namespace

// The hidden window that the tests of a process share starts as large as the first screen, and grows for a larger
// one without losing what the GL context holds.
TEST(SharedWindow, GrowsForALargerScreenAndKeepsWhatWasUploaded) {
    AutoManagedPtr<EngineTexture> uploaded;
    {
        auto phone = std::make_unique<TestPlayer>();
        uploaded = redTexture();
        showScene()->addChild(EngineSprite::createWithTexture(uploaded));
        phone->capture();
    }

    TestPlayer tablet(kTablet);
    EngineScene* scene = showScene();
    scene->addChild(EngineLayerColor::create(kLagoon));
    EngineSprite* corner = EngineSprite::createWithTexture(uploaded);
    corner->setPosition({kTablet.width - kSide, kTablet.height - kSide});
    scene->addChild(corner);

    const EngineImage screen = tablet.capture();
    ASSERT_EQ(screen.getWidth(), static_cast<int>(kTablet.width));
    // Rows run from the top: the far corner of the screen and the picture beside it.
    EXPECT_THAT(screen.getPixel(screen.getWidth() - 1, screen.getHeight() - 1), IsColor(0x19, 0xC3, 0xB1));
    EXPECT_THAT(screen.getPixel(screen.getWidth() - kSide, kSide), IsColor(255, 0, 0));
}
