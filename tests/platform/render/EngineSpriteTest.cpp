/*
 * Draws sprites, nine-slice frames and progress timers into the fixture's scene and compares
 * single screen pixels with known colours. A test builds a node, passes it through place and show,
 * renders with look and then samples with at, whose y counts up from the bottom of the screen.
 * Rectangles inside a picture count y down from its top instead. The pictures consist of plain
 * coloured regions, so one sample tells which part of a picture landed at a point.
 */
#include "RenderTest.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineHooks.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/render/EngineSpriteFrameCache.h"
#include "platform/render/EngineTextureCache.h"

namespace {

using Sprites = RenderTest;
using ProgressTimers = RenderTest;

// The picture from quarters is 40 x 40: red upper left, green upper right, blue lower left, white
// lower right. A flip or a cut therefore brings a different colour under the same relative point.
TEST_F(Sprites, FlipCutStretchAndRepeatTheirTexture) {
    show(place(spriteOf(quarters()), 0, 0));
    show(place(spriteOf(quarters()), 50, 0))->setFlippedX(true);
    show(place(spriteOf(quarters()), 100, 0))->setFlippedY(true);
    show(place(spriteOf(quarters()), 150, 0))->setTextureRect({20, 0, 20, 20});
    show(place(spriteOf(quarters()), 200, 0))->setContentSize({200, 40});
    EngineSprite* tiled = show(place(spriteOf(quarters()), 0, 100));
    // 12345 is no known wrap mode, and the texture then clamps along that axis. At (370, 210) x
    // wraps to 370 - 9 * 40 = 10, which is red. At (370, 130), 90 rows below the top, repeating
    // would give row 10 and red, but clamping holds the last row, blue.
    tiled->getTexture()->setTexParameters({.wrapS = EngineTexParams::kRepeat, .wrapT = 12345});
    tiled->setTextureRect({0, 0, 400, 120});

    look("sprites");
    EXPECT_THAT(at(10, 30), Is(kRed));
    EXPECT_THAT(at(60, 30), Is(kGreen));
    EXPECT_THAT(at(110, 30), Is(kBlue));
    EXPECT_THAT(at(160, 10), Is(kGreen));
    EXPECT_THAT(at(160, 30), Is(kBlack));
    EXPECT_THAT(at(390, 30), Is(kGreen));
    EXPECT_THAT(at(370, 210), Is(kRed));
    EXPECT_THAT(at(370, 130), Is(kBlue));
}

TEST_F(Sprites, ShowATurnedAndTrimmedFrameOfASheetUpright) {
    writeImage("sheet.png", quarters());
    // trimTop is given as text and must still count as the number 10. The trims add to the frame,
    // so 30 + 40 by 10 + 40 makes the content size 70 x 50.
    const EngineValueMap turned{{"width", 40}, {"height", 40}, {"rotated", true}, {"trimLeft", 30}, {"trimTop", "10"}};
    // "empty" holds a number where a map belongs: the sheet still loads, but no frame of that name
    // results.
    writeList("sheet.plist", {{"texture", "sheet.png"}, {"frames", EngineValueMap{{"turned", turned}, {"empty", 1}}}});
    ASSERT_TRUE(EngineSpriteFrameCache::get().addSpriteFramesWithFile("sheet.plist"));
    EXPECT_FALSE(EngineSpriteFrameCache::get().addSpriteFramesWithFile("absent.plist"));
    EXPECT_EQ(EngineSpriteFrameCache::get().getSpriteFrameByName("empty"), nullptr);

    EngineSprite* sprite = show(place(EngineSprite::createWithSpriteFrameOrFile("turned"), 0, 0));
    show(place(EngineSprite::createWithSpriteFrameOrFile("turned"), 100, 0))->setFlippedX(true);
    EXPECT_EQ(sprite->getContentSize(), EngineSize(70, 50));

    look();
    EXPECT_THAT(at(20, 30), Is(kBlack));
    EXPECT_THAT(at(40, 45), Is(kBlack));
    // Undoing the stored turn rotates the sheet counter-clockwise: its upper right green comes to
    // the upper left, red to the lower left and blue to the lower right.
    EXPECT_THAT(at(40, 30), Is(kGreen));
    EXPECT_THAT(at(40, 10), Is(kRed));
    EXPECT_THAT(at(60, 10), Is(kBlue));
    // The flip mirrors the trimmed margin as well: local x 10 of 70 reads from 60, inside the blue
    // part.
    EXPECT_THAT(at(110, 10), Is(kBlue));
}

TEST_F(Sprites, PreferTheLanguageVariantAndReportOnlyAMissingPlainFile) {
    struct French : EngineHooks {
        std::string getUserLanguageCode() override { return "fr"; }
    } french;
    EngineHooks::install(&french);
    std::vector<std::string> missing;
    EngineTextureCache::get().setMissingImageHandler([&](const std::string& name) { missing.push_back(name); });
    writeImage("logo.png", quarters());
    writeImage("logo_fr.png", disc());
    writeImage("icon.png", quarters());

    EngineSprite* sprite = EngineSprite::create();
    sprite->setLocalizedTexture("logo.png");
    EXPECT_EQ(sprite->getContentSize(), EngineSize(100, 100));
    sprite->setLocalizedTexture("icon.png");
    EXPECT_EQ(sprite->getContentSize(), EngineSize(40, 40));
    // With neither a variant nor a plain file, the sprite keeps the texture it had. The absent
    // icon_fr.png and gone_fr.png are not reported, as falling back is normal.
    sprite->setLocalizedTexture("gone.png");
    EXPECT_EQ(sprite->getTexture()->getPath(), files.path("icon.png"));
    EXPECT_THAT(missing, testing::ElementsAre("gone.png"));
    allowMissingImages();
}

TEST_F(Sprites, AreMirroredByAPositiveFlipKeyOnly) {
    for (const auto& [text, flipped] : {std::pair{"1", true}, {"0", false}, {"-1", false}, {"yes", false}}) {
        EngineSprite* sprite = EngineSprite::create();
        // Starts from the opposite state, so a load that left the flag alone would fail for true
        // and false alike.
        sprite->setFlippedX(!flipped);
        EngineDictionary* description = EngineDictionary::create();
        description->setObject(std::string_view(text), "flipX");
        sprite->loadFromDict(description, 1);
        EXPECT_EQ(sprite->isFlippedX(), flipped) << text;
        EXPECT_EQ(sprite->getAnchorPoint(), EngineVec2::ZERO);
    }
}

TEST_F(Sprites, NineSliceKeepsItsBorderAtAnySize) {
    writeImage("frame.png", paint(30, 30, [](int x, int y) {
                   // Counts the axes on which the pixel lies in a border: two make a corner, one
                   // an edge, none the centre.
                   const int borders = (x < 10 || x >= 20) + (y < 10 || y >= 20);
                   return borders == 2 ? kRed : borders == 1 ? kGreen : kBlue;
               }));
    EngineScale9Sprite* wide = show(place(EngineScale9Sprite::create("frame.png"), 0, 0));
    wide->setPreferredSize({300, 200});
    // 10 is narrower than the two side borders of 10 together; they must shrink to fit and not
    // spill past x = 10.
    show(place(EngineScale9Sprite::create("frame.png"), 0, 250))->setContentSize({10, 100});
    EngineScale9Sprite* uneven = show(place(EngineScale9Sprite::create("frame.png"), 100, 250));
    // Without a left inset the source columns 0 to 19 stretch over 200 pixels. Local x 90 then
    // reads column 9, still green, and 110 reads column 11, blue.
    uneven->setInsetLeft(0);
    uneven->setContentSize({210, 100});

    look("nine-slice");
    EXPECT_THAT(at(8, 8), Is(kRed));
    EXPECT_THAT(at(291, 191), Is(kRed));
    EXPECT_THAT(at(11, 8), Is(kGreen));
    EXPECT_THAT(at(11, 11), Is(kBlue));
    EXPECT_THAT(at(5, 300), Is(kGreen));
    EXPECT_THAT(at(11, 300), Is(kBlack));
    EXPECT_THAT(at(190, 300), Is(kGreen));
    EXPECT_THAT(at(210, 300), Is(kBlue));

    writeImage("other.png", quarters());
    ASSERT_TRUE(wide->initWithFile("other.png"));
    EXPECT_EQ(wide->getContentSize(), EngineSize(40, 40));
}

// The scale of 2 makes a 40 x 40 sprite cover 80 x 80 on the screen; the sample points count on
// that. The sprite may be null.
EngineProgressTimer* timerOf(EngineSprite* sprite, float percentage) {
    EngineProgressTimer* timer = EngineProgressTimer::create(sprite);
    timer->setPercentage(percentage);
    timer->setScale(2);
    return timer;
}

// 62.5% sweeps 225 degrees. Seen from the centre (40, 40), the point (20, 5) lies at about 210
// degrees and shows, while (5, 20) lies at about 240 and stays black.
TEST_F(ProgressTimers, ASweepRunsClockwiseFromTwelveOrBack) {
    show(place(timerOf(spriteOf(quarters()), 62.5f), 0, 0));
    show(place(timerOf(spriteOf(quarters()), 25), 100, 0))->setReverseDirection(true);
    // 250 clamps to a full circle. The sample at (235, 78) sits just left of twelve, where a sweep
    // ends last.
    show(place(timerOf(spriteOf(quarters()), 250), 200, 0));
    show(place(timerOf(spriteOf(disc()), 85), 100, 150));
    show(timerOf(nullptr, 50));

    look("radial-timers");
    EXPECT_THAT(at(75, 75), Is(kGreen));
    EXPECT_THAT(at(75, 5), Is(kWhite));
    EXPECT_THAT(at(20, 5), Is(kBlue));
    EXPECT_THAT(at(5, 20), Is(kBlack));
    EXPECT_THAT(at(105, 75), Is(kRed));
    EXPECT_THAT(at(175, 75), Is(kBlack));
    EXPECT_THAT(at(105, 30), Is(kBlack));
    EXPECT_THAT(at(235, 78), Is(kRed));
}

TEST_F(ProgressTimers, ABarGrowsFromItsMidpointAndFadesWithItsParent) {
    // The box is 400 x 80 on the screen after scaling. A change rate of 1 lets that axis follow
    // the percentage, and 0 keeps it at full length, so 25% with {1, 0} is 100 wide and 80 high.
    const auto bar = [&](float bottom, EngineVec2 midpoint, EngineVec2 rate) {
        EngineProgressTimer* timer = place(timerOf(box({0, 0, 200, 40}, kGreen), 25), 0, bottom);
        timer->setType(EngineProgressTimer::Type::Bar);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        return show(timer);
    };
    bar(0, {0, 0}, {1, 0});
    bar(100, {0, 0}, {1, 0})->setReverseDirection(true);
    // Both axes shrink to a quarter around the centre (200, 240), leaving x from 150 to 250 and y
    // from 230 to 250.
    EngineProgressTimer* centred = bar(200, {0.5f, 0.5f}, {1, 1});

    look("bar-timers");
    EXPECT_THAT(at(98, 78), Is(kGreen));
    EXPECT_THAT(at(102, 78), Is(kBlack));
    EXPECT_THAT(at(298, 140), Is(kBlack));
    EXPECT_THAT(at(302, 140), Is(kGreen));
    EXPECT_THAT(at(152, 248), Is(kGreen));
    EXPECT_THAT(at(152, 252), Is(kBlack));

    // The opacity has to pass from the scene through the timer to the sprite it wraps, which is no
    // ordinary child to look at, hence the check on getSprite.
    scene->setCascadeOpacityEnabled(true);
    scene->setOpacity(128);
    look();
    EXPECT_THAT(at(50, 40), IsColor(0, 128, 0));
    EXPECT_EQ(centred->getSprite()->getDisplayedOpacity(), 128);
}

}  // namespace
