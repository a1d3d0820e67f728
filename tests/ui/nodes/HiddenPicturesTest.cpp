/*
 * Checks that HiddenPictures frees the large textures of a hidden screen and brings them back
 * without a visible change. Two picture files are painted, sprites are placed from them, and the
 * screen is captured before and after. The order matters: a screen is hidden before release and
 * shown again before restore.
 */
#include <algorithm>
#include <cstdint>

#include "platform/base/AutoreleasePool.h"
#include "platform/render/EngineImage.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "support/EngineTest.h"
#include "ui/nodes/HiddenPictures.h"

namespace {

class HiddenPicturesTest : public EngineTest {
protected:
    /// A file whose colour changes across it, so that any other picture in its place shows.
    std::string paint(const std::string& name, int width, int height) {
        // The divisors keep both channels within a byte: 1199 / 5 is 239 and 999 / 4 is 249 for
        // the larger file.
        EngineImage image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, {static_cast<uint8_t>(x / 5), static_cast<uint8_t>(y / 4), 128, 255});
            }
        }
        std::string path = player.data().path(name);
        EXPECT_TRUE(image.saveToFile(path));
        return path;
    }

    static EngineSprite* place(EngineNode* screen, const std::string& path, EngineVec2 position) {
        EngineSprite* sprite = EngineSprite::create(path);
        // With the anchor in the corner, position is the lower left corner of the picture.
        sprite->setAnchorPoint({});
        sprite->setPosition(position);
        screen->addChild(sprite);
        return sprite;
    }

    static bool isEqual(const EngineImage& one, const EngineImage& other) {
        // Also false when the two images differ in length, so captures of unequal size never
        // match.
        return std::ranges::equal(one.getBytes(), other.getBytes());
    }

    // Painted after the base class is ready, as paint needs the player. One file is big enough to
    // be given up, the other is not.
    const std::string large = paint("backdrop.png", 1200, 1000);
    const std::string small = paint("icon.png", 100, 100);
};

TEST_F(HiddenPicturesTest, AHiddenScreenGivesUpItsLargePictureAndShowsItAgainTheSame) {
    EngineNode* screen = show(EngineNode::create());
    EngineSprite* backdrop = place(screen, large, {});
    // Stands above the backdrop, which ends at y 1000, so neither hides the other in the capture.
    EngineSprite* icon = place(screen, small, {600, 1100});
    const EngineImage shown = player.capture();
    const std::size_t objects = EngineRef::liveObjectCount();

    HiddenPictures pictures;
    screen->setVisible(false);
    pictures.release(*screen);
    // Frees what the pool still holds; until then the texture could stay alive and the count would
    // be too high.
    AutoreleasePool::current().drain();
    EXPECT_EQ(EngineTextureCache::get().getTextureForKey(large), nullptr);
    // Exactly one object fewer: the texture goes, while both sprites stay.
    EXPECT_EQ(EngineRef::liveObjectCount(), objects - 1);
    EXPECT_EQ(icon->getTexture()->getPath(), small);

    screen->setVisible(true);
    pictures.restore();
    EXPECT_EQ(backdrop->getTexture()->getPath(), large);
    EXPECT_TRUE(isEqual(player.capture(), shown));
}

TEST_F(HiddenPicturesTest, APictureThatAnotherScreenShowsStaysWithItAndIsSharedAgain) {
    EngineNode* hidden = show(EngineNode::create());
    EngineNode* covering = show(EngineNode::create());
    EngineSprite* below = place(hidden, large, {});
    // Same picture in the same place, so hiding the lower screen changes no pixel. Only losing the
    // texture that both use could alter the capture.
    EngineSprite* above = place(covering, large, {});
    const EngineImage shown = player.capture();

    HiddenPictures pictures;
    hidden->setVisible(false);
    pictures.release(*hidden);
    EXPECT_TRUE(isEqual(player.capture(), shown));

    hidden->setVisible(true);
    pictures.restore();
    // Compares the texture objects themselves: restoring must pick up the one still in use and not
    // load a second copy.
    EXPECT_EQ(below->getTexture(), above->getTexture());
    EXPECT_TRUE(isEqual(player.capture(), shown));
}

}  // namespace
