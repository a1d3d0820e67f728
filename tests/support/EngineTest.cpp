/*
 * Points the file lookup at the sample's folders and makes an empty scene the running one before a
 * test's body starts, and builds the matcher for colours.
 */
#include "support/EngineTest.h"

#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineTextureCache.h"

EngineTest::EngineTest(const EngineSize& screenSize) : player(screenSize), scene(EngineScene::create()) {
    EngineFileUtils::get().setSearchPaths(
        {"menus-hd", "items-hd", "thumbs-hd", "common", "fonts", "Sounds", "Menu", "soundEffects"});
    EngineDirector::get().runWithScene(scene);
    // Switches scenes at once, so that a test need not step a frame first.
    EngineDirector::get().setNextScene();
}

void EngineTest::allowMissingImages() {
    EngineTextureCache::get().setMissingImageHandler(nullptr);
}

testing::Matcher<EngineColor4B> IsColor(int red, int green, int blue, int tolerance) {
    using namespace testing;
    // The bounds are plain ints and do not wrap: with a tolerance of 2, a wanted 0 accepts -2 to 2
    // and 255 accepts 253 to 257.
    const auto near = [tolerance](int value) { return AllOf(Ge(value - tolerance), Le(value + tolerance)); };
    const auto channels = [](const EngineColor4B& color) { return std::array<int, 3>{color.r, color.g, color.b}; };
    return ResultOf(channels, ElementsAre(near(red), near(green), near(blue)));
}
