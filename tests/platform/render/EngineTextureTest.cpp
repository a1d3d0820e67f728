/*
 * Follows pictures from file to screen: decoding by workers, waiting within a memory bound,
 * uploading in slices or in quiet frames, and drawing, also through render textures and block
 * compression. Tests that need control over timing create a HeldWork before they add images; it
 * collects the decoding work, which the test runs early, late or twice. Decoded bytes, waiting
 * turns and pending uploads are shared by all textures, so such tests first step the player and
 * call uploadAllSlices to start with nothing pending. Textures leave only when their last
 * reference goes, which is why dropping one from the cache is often followed by draining the
 * autorelease pool.
 */
#include "RenderTest.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineHooks.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/render/backend/BlockCodec.h"
#include "platform/render/backend/GlCapabilities.h"
#include "support/QuietFrames.h"

namespace {

using Textures = RenderTest;
using RenderTextures = RenderTest;

TEST_F(Textures, ImagesSurviveBothFormatsAndDamageGivesNull) {
    allowMissingImages();
    for (const std::string name : {"picture.png", "picture.jpg"}) {
        writeImage(name, quarters());
        const std::optional<EngineImage> image = EngineImage::load(name);
        ASSERT_TRUE(image) << name;
        // Image coordinates count y from the top, so (35, 5) lies in the upper right quarter,
        // green.
        EXPECT_THAT(image->getPixel(35, 5), IsColor(0, 255, 0, 8)) << name;
        EXPECT_TRUE(image->isOpaque());

        const std::string bytes = files.read(name);
        // The cuts leave an empty file, less than a signature, a piece of the start, and a file
        // that lacks only its last 40 bytes. Even the last must give null at creation, before
        // anything is drawn.
        for (const size_t length : {size_t{0}, size_t{3}, size_t{30}, bytes.size() - 40}) {
            files.write("cut", bytes.substr(0, length));
            EXPECT_EQ(EngineSprite::create("cut"), nullptr) << name << " cut to " << length;
        }
    }
    EXPECT_EQ(EngineSprite::create("absent.png"), nullptr);
    EXPECT_EQ(EngineSprite::create(""), nullptr);
    EXPECT_FALSE(quarters().saveToFile(files.path("no/such/folder.png")));
}

// A transparent pixel takes the colour of the last visible pixel among its eight neighbours, in
// reading order, and keeps alpha 0. (1, 0) touches both red and green and ends green; (0, 0)
// touches only red. Alpha 10 already counts as visible. The colour moves one pixel and no further:
// (4, 1) stays black although (3, 1) beside it is filled.
TEST(Images, BleedTheColourOfTheLastNeighbourIntoTransparentPixelsOnly) {
    EngineImage image(5, 3);
    image.setPixel(1, 1, {255, 0, 0, 255});
    image.setPixel(2, 1, {0, 255, 0, 10});
    image.bleedColorOutward();

    // x, y, and the colour
    const int expected[][6] = {
        {0, 0, 255, 0, 0, 0},   {0, 2, 255, 0, 0, 0},  {1, 0, 0, 255, 0, 0}, {3, 2, 0, 255, 0, 0},
        {1, 1, 255, 0, 0, 255}, {2, 1, 0, 255, 0, 10}, {4, 1, 0, 0, 0, 0},
    };
    for (const auto& [x, y, r, g, b, a] : expected) {
        EXPECT_THAT(image.getPixel(x, y), IsColor(r, g, b, a)) << x << ',' << y;
    }
}

TEST_F(Textures, TheCacheDropsWhatIsUnusedAndHeldTexturesStayValid) {
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("held.png", quarters());
    writeImage("loose.png", disc());
    EngineSprite* sprite = show(place(EngineSprite::create("held.png"), 0, 0));
    cache.setPremultiplyOnLoad(false);
    // Nobody keeps this texture but the cache, which makes it the unused one below, while the
    // sprite holds on to "held.png".
    EXPECT_FALSE(cache.addImage("loose.png")->hasPremultipliedAlpha());
    cache.setPremultiplyOnLoad(true);
    player.step();

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("loose.png"), nullptr);
    // The full path and the short name must lead to the same cache entry.
    EXPECT_EQ(cache.addImage(files.path("held.png")), sprite->getTexture());

    cache.removeTextureForKey("held.png");
    // Forgetting a key makes the next request build a new texture. The sprite still owns the old
    // one, and the drawing after removeAllTextures shows that it stays usable.
    EXPECT_NE(cache.addImage("held.png"), sprite->getTexture());
    cache.removeAllTextures();
    look();
    EXPECT_THAT(at(10, 30), Is(kRed));
}

TEST_F(Textures, APictureReplacedBeforeItIsDrawnLeavesTheCacheAndShowsRightWhenAskedForAgain) {
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("usual.png", quarters());
    writeImage("cover.png", disc());
    writeImage("shown.png", quarters());
    EngineSprite* replaced = show(place(EngineSprite::create("usual.png"), 0, 0));
    // The first picture is replaced before any look, so it was never drawn; "shown.png" below is
    // drawn once before its replacement. Only this difference decides which of them the cache
    // still has at the end.
    replaced->setTexture("cover.png");
    EngineSprite* drawnFirst = show(place(EngineSprite::create("shown.png"), 100, 0));
    look();
    drawnFirst->setTexture("cover.png");
    look();

    EXPECT_EQ(cache.getTextureForKey("usual.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("shown.png"), nullptr) << "a picture once drawn stays until the cache is trimmed";
    replaced->setTexture("usual.png");
    look();
    EXPECT_THAT(at(10, 30), Is(kRed));
    EXPECT_THAT(at(150, 50), Is(kWhite));
}

/// Keeps the work handed to the workers, to run it later or never.
struct HeldWork : EngineHooks {
    // Takes effect from construction on, so pictures added earlier are not caught. Create it after
    // the preparing steps and before the addImage or create calls under test.
    HeldWork() { install(this); }
    void runInBackground(std::function<void()> work) override { held.push_back(std::move(work)); }
    // In order of arrival. Calling an entry does the work on the test's own thread and leaves it
    // in the list, so later loops over the list may run it again.
    std::vector<std::function<void()>> held;
};

TEST_F(Textures, PicturesDecodedAwayFromTheGlThreadShowWhetherTheWorkRanOrNot) {
    writeImage("early.png", quarters());
    writeImage("never.png", quarters());
    std::string damaged = files.read("early.png");
    // Flips bits in the middle of the file and leaves the header and the end intact. Creation only
    // measures the picture and succeeds; the damage shows up at decoding.
    damaged[damaged.size() / 2] ^= 0x55;
    files.write("damaged.png", damaged);
    HeldWork workers;
    EngineSprite* early = show(place(EngineSprite::create("early.png"), 0, 0));
    EngineSprite* never = show(place(EngineSprite::create("never.png"), 100, 0));
    EngineSprite* broken = show(place(EngineSprite::create("damaged.png"), 200, 0));
    ASSERT_TRUE(early && never && broken);
    EXPECT_EQ(never->getContentSize(), early->getContentSize());
    EXPECT_EQ(workers.held.size(), 3u);

    workers.held.front()();
    look();
    EXPECT_THAT(at(10, 30), Is(kRed));
    // The work for this one has not run yet, so drawing had to decode the picture itself.
    EXPECT_THAT(at(110, 30), Is(kRed));
    // x = 210 lies within the broken sprite's 40 pixels and x = 290 outside it; equal colours mean
    // that nothing was drawn.
    EXPECT_EQ(at(210, 30), at(290, 30)) << "a damaged picture shows as nothing";
    // Runs the first work a second time and the others after their drawing. Work that comes late
    // or twice has to be harmless.
    for (const auto& work : workers.held) work();
}

TEST_F(Textures, AButtonsPressedLookIsDecodedOnlyWhenItFirstShows) {
    writeImage("idle.png", quarters());
    writeImage("pressed.png", disc());
    HeldWork workers;
    auto* button = show(place(EngineMenuItemImage::create("idle.png", "pressed.png"), 0, 0));
    ASSERT_EQ(workers.held.size(), 1u) << "only the look that shows goes to a worker";
    workers.held.front()();
    look();
    EXPECT_THAT(at(10, 30), Is(kRed));

    button->selected();
    look();
    EXPECT_THAT(at(50, 50), Is(kWhite));
    // The idle picture would be blue here, and the disc does not reach its corner, so black shows
    // that the idle look is gone.
    EXPECT_THAT(at(1, 1), Is(kBlack));
    // The pressed look was decoded at its drawing and never went to a worker.
    EXPECT_EQ(workers.held.size(), 1u);
}

TEST_F(Textures, APictureCanBeDroppedByNameAfterItsFileIsDeleted) {
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("portrait.png", quarters());
    // Holding the old texture keeps its address from being reused; otherwise the comparison of
    // pointers at the end could fail by chance.
    const AutoManagedPtr<EngineTexture> old = cache.addImage("portrait.png");
    ASSERT_EQ(std::remove(files.path("portrait.png").c_str()), 0);

    // The file no longer exists, so the cache must find the entry without looking for it on disk.
    cache.removeTextureForKey("portrait.png");
    writeImage("portrait.png", disc());
    EXPECT_NE(cache.addImage("portrait.png"), old.get());
}

TEST_F(Textures, TakeUpdatesBeforeAndAfterTheyAreFirstDrawn) {
    EngineTexture* atlas = EngineTexture::createCoverage(8, 8);
    show(place(EngineSprite::createWithTexture(atlas), 0, 0))->setColor(EngineColor3B::GREEN);
    const std::vector<uint8_t> coverage = {255, 128, 0};
    // Row 0 is the top one and appears at screen height 7. Column 2 gets the coverage 128, which
    // the green tint turns into (0, 128, 0).
    atlas->updateCoverage({1, 0, 3, 1}, coverage);
    look();
    // A rectangle one wide and three high takes the same bytes downwards: row 5 of column 7 gets
    // 255 and appears at height 2.
    atlas->updateCoverage({7, 5, 1, 3}, coverage);
    // Columns 6 to 8 reach past the width of 8. The update is ignored as a whole and not clipped,
    // or (6, 0) would turn green.
    atlas->updateCoverage({6, 7, 3, 1}, coverage);

    look();
    EXPECT_THAT(at(2, 7), IsColor(0, 128, 0));
    EXPECT_THAT(at(7, 2), Is(kGreen));
    EXPECT_THAT(at(6, 0), Is(kBlack));
}

/// Lets every texture upload ahead, however long it takes.
constexpr auto kNoHurry = std::chrono::steady_clock::time_point::max();

/// 400 x 300, several slices high: a red top, a blue bottom.
EngineImage tallPicture() {
    EngineImage image(400, 300);
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixel(x, y, y < 150 ? EngineColor4B{255, 0, 0, 255} : EngineColor4B{0, 0, 255, 255});
    }
    return image;
}

// Uploads until nothing is ready and returns how many slices went up. Pending pictures of any
// origin are taken, so tests also call it beforehand to keep leftovers out of their own counts. A
// picture not yet decoded ends the loop like an empty queue.
int uploadAllSlices() {
    int slices = 0;
    while (EngineTexture::uploadNextSlice(kNoHurry)) ++slices;
    return slices;
}

TEST_F(Textures, APictureDrawnBeforeAllItsSlicesAreUpShowsWhole) {
    std::vector<uint8_t> green(size_t(10) * 10 * EngineImage::kBytesPerPixel);
    // Sets the green and alpha bytes of each pixel to 255 and the others to 0.
    for (size_t i = 0; i < green.size(); ++i) green[i] = i % 4 == 1 || i % 4 == 3 ? 255 : 0;
    player.step();
    uploadAllSlices();

    // Changed above and below the rows that went up, then drawn.
    EngineTexture* changed = EngineTexture::createWithImage(tallPicture(), true);
    ASSERT_TRUE(EngineTexture::uploadNextSlice(kNoHurry));
    // Slices go up from the top, so after one slice rows 0 to 9 are on the GL side and rows 290 to
    // 299 are not. At half scale the first lie at heights 145 to 150 and the others at 0 to 5.
    changed->updatePixels({0, 0, 10, 10}, green);
    changed->updatePixels({0, 290, 10, 10}, green);
    show(place(EngineSprite::createWithTexture(changed), 0, 0))->setScale(0.5F);

    // Deleted between two slices, beside another that goes on.
    AutoManagedPtr<EngineTexture> dropped = EngineTexture::createWithImage(tallPicture(), true);
    const AutoManagedPtr<EngineTexture> kept = EngineTexture::createWithImage(tallPicture(), true);
    ASSERT_TRUE(EngineTexture::uploadNextSlice(kNoHurry));
    ASSERT_TRUE(EngineTexture::uploadNextSlice(kNoHurry));
    dropped = nullptr;
    // The texture was created autoreleased, so clearing the pointer alone does not destroy it; the
    // pool holds the last reference.
    AutoreleasePool::current().drain();
    EXPECT_GT(uploadAllSlices(), 1);
    show(place(EngineSprite::createWithTexture(kept), 200, 0))->setScale(0.5F);

    look("sliced");
    EXPECT_THAT(at(2, 147), Is(kGreen)) << "a change to rows that are up";
    EXPECT_THAT(at(2, 2), Is(kGreen)) << "a change to rows that are not";
    EXPECT_THAT(at(150, 120), Is(kRed));
    EXPECT_THAT(at(150, 30), Is(kBlue)) << "the rows left for the first drawing";
    EXPECT_THAT(at(350, 120), Is(kRed));
    EXPECT_THAT(at(350, 30), Is(kBlue));
}

TEST_F(Textures, OnlyDecodedPicturesUploadAheadAndOnlyBeforeTheirDeadline) {
    writeImage("solid.png", tallPicture());
    writeImage("clear.png", disc());
    player.step();
    uploadAllSlices();
    HeldWork workers;
    EngineTexture* solid = EngineTextureCache::get().addImage("solid.png");
    EngineTexture* clear = EngineTextureCache::get().addImage("clear.png");
    ASSERT_TRUE(solid && clear);
    EXPECT_FALSE(EngineTexture::uploadNextSlice(kNoHurry)) << "nothing is decoded yet";

    for (const auto& work : workers.held) work();
    // By the time of the call this moment has passed, so even a decoded picture must not start a
    // slice.
    const auto past = std::chrono::steady_clock::now();
    EXPECT_FALSE(EngineTexture::uploadNextSlice(past));
    EXPECT_TRUE(EngineTexture::uploadNextSlice(kNoHurry));
    EXPECT_GT(uploadAllSlices(), 1);
    // Whether a picture is opaque is asked after decoding, for a solid picture and for a disc with
    // empty corners.
    EXPECT_TRUE(solid->isOpaque());
    EXPECT_FALSE(clear->isOpaque());

    show(place(EngineSprite::createWithTexture(solid), 0, 0));
    look();
    EXPECT_THAT(at(10, 290), Is(kRed));
    EXPECT_THAT(at(10, 10), Is(kBlue));
}

TEST_F(Textures, PicturesToShowSoonGetTheirStorageInAQuietFrameAndShowWhole) {
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("soon.png", tallPicture());
    writeImage("later.png", tallPicture());
    writeImage("replaced.png", tallPicture());
    player.step();
    uploadAllSlices();
    HeldWork workers;
    EngineTexture* soon = cache.addImage("soon.png");
    EngineTexture* later = cache.addImage("later.png");
    ASSERT_TRUE(soon && later && cache.addImage("replaced.png"));
    // showSoon only marks the texture. Storage is made ahead for marked textures once they are
    // decoded; "later.png" is decoded too but stays without, as it is never marked.
    soon->showSoon();
    cache.getTextureForKey("replaced.png")->showSoon();
    const auto now = [] { return std::chrono::steady_clock::now(); };
    EXPECT_EQ(EngineTexture::makeStorageAhead(now()), 0) << "nothing is decoded yet";

    // Replaced while it waits: only the new picture may show.
    cache.removeTextureForKey("replaced.png");
    // Destroys the replaced texture while its decoding work is still in the held list. That work
    // runs below with the rest and must not reach the new texture of the same name.
    AutoreleasePool::current().drain();
    writeImage("replaced.png", quarters());
    EngineTexture* replaced = cache.addImage("replaced.png");
    replaced->showSoon();
    for (const auto& work : workers.held) work();
    // The argument is the start of the frame: one that has lasted a second already has no time
    // left for making storage.
    EXPECT_EQ(EngineTexture::makeStorageAhead(now() - std::chrono::seconds(1)), 0) << "a busy frame";
    // Two storages are made, for "soon.png" and the new "replaced.png"; a third would mean that
    // the destroyed or the unmarked picture got one.
    EXPECT_EQ(makeStorageInQuietFrames([&] { return soon->isUploaded() && replaced->isUploaded(); }), 2);
    EXPECT_TRUE(soon->isUploaded());
    EXPECT_TRUE(replaced->isUploaded());
    EXPECT_FALSE(later->isUploaded()) << "not known to be coming";

    show(place(EngineSprite::createWithTexture(soon), 0, 0));
    show(place(EngineSprite::createWithTexture(replaced), 0, 320));
    look("made-ahead");
    EXPECT_THAT(at(10, 290), Is(kRed));
    EXPECT_THAT(at(390, 10), Is(kBlue));
    EXPECT_THAT(at(10, 350), Is(kRed)) << "the new picture's own";
    // The old picture has only red and blue, so white can come only from the new one.
    EXPECT_THAT(at(30, 330), Is(kWhite));
}

/// A picture that takes half of what may be decoded at once, in one colour.
EngineImage halfOfTheBound(const EngineColor4B& color) {
    // The height follows from the bound, so that two such pictures fill it exactly. The equality
    // checks below need a division without remainder, that is, a bound that is a multiple of 2 *
    // 4096 * kBytesPerPixel.
    EngineImage image(4096, int(PendingImage::kMostBytesDecoded / 2 / (4096 * EngineImage::kBytesPerPixel)));
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) image.setPixel(x, y, color);
    }
    return image;
}

// Four pictures of half the bound each: two go to the workers and two wait. One of the waiting is
// dropped, and the other gets its turn only when an upload frees half of the bound.
TEST_F(Textures, WhatIsDecodedAndNotUploadedStaysWithinTheBoundAndNothingWaitsForever) {
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("first.png", halfOfTheBound(kRed));
    writeImage("second.png", halfOfTheBound(kGreen));
    writeImage("third.png", halfOfTheBound(kBlue));
    writeImage("dropped.png", halfOfTheBound(kWhite));
    player.step();
    uploadAllSlices();
    ASSERT_EQ(PendingImage::bytesDecoded(), 0u);
    HeldWork workers;
    EngineTexture* first = cache.addImage("first.png");
    EngineTexture* second = cache.addImage("second.png");
    EngineTexture* third = cache.addImage("third.png");
    ASSERT_TRUE(first && second && third && cache.addImage("dropped.png"));
    EXPECT_EQ(workers.held.size(), 2u) << "the rest wait for their turn";
    EXPECT_EQ(PendingImage::waitingForTurn(), 2u);

    // Dropped while it waits: it is never decoded.
    cache.removeTextureForKey("dropped.png");
    AutoreleasePool::current().drain();
    // Takes the list out before running it, as a finished work may hand over the next one and grow
    // the vector during the loop.
    for (const auto& work : std::exchange(workers.held, {})) work();
    EXPECT_EQ(PendingImage::waitingForTurn(), 1u);
    EXPECT_EQ(PendingImage::bytesDecoded(), PendingImage::kMostBytesDecoded);

    // Uploading one gives its turn to the next.
    show(place(EngineSprite::createWithTexture(first), 0, 0));
    look();
    EXPECT_EQ(PendingImage::waitingForTurn(), 0u);
    // The bound is full again although the third picture's work is still held: its bytes count
    // from the moment it gets its turn, not from the end of decoding.
    EXPECT_EQ(PendingImage::bytesDecoded(), PendingImage::kMostBytesDecoded);

    // Drawn before a worker came to it: decoded at once.
    show(place(EngineSprite::createWithTexture(second), 100, 0));
    show(place(EngineSprite::createWithTexture(third), 200, 0));
    look("within-the-bound");
    EXPECT_THAT(at(50, 10), Is(kRed));
    EXPECT_THAT(at(150, 10), Is(kGreen));
    EXPECT_THAT(at(250, 10), Is(kBlue));
    // The third picture was decoded by its drawing. Its worker now comes too late and must not add
    // to the count again.
    for (const auto& work : workers.held) work();
    EXPECT_EQ(PendingImage::bytesDecoded(), 0u) << "all are up";
}

TEST_F(Textures, APictureDrawnBeforeItsTurnWaitsForNoneAfterwards) {
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("first.png", halfOfTheBound(kRed));
    writeImage("second.png", halfOfTheBound(kGreen));
    writeImage("third.png", halfOfTheBound(kBlue));
    player.step();
    uploadAllSlices();
    HeldWork workers;
    EngineTexture* first = cache.addImage("first.png");
    EngineTexture* second = cache.addImage("second.png");
    EngineTexture* third = cache.addImage("third.png");
    ASSERT_TRUE(first && second && third);
    ASSERT_EQ(PendingImage::waitingForTurn(), 1u);

    // Two pictures fill the bound and this one waits. Drawing it decodes it outside its turn, so
    // it must leave the queue, or a later free turn would decode it again for nothing.
    show(place(EngineSprite::createWithTexture(third), 0, 0));
    look();
    EXPECT_THAT(at(50, 10), Is(kBlue));
    EXPECT_EQ(PendingImage::waitingForTurn(), 0u) << "a decoded picture is counted as waiting";

    for (const auto& work : std::exchange(workers.held, {})) work();
    EXPECT_TRUE(workers.held.empty()) << "its turn came all the same";
    show(place(EngineSprite::createWithTexture(first), 100, 0));
    show(place(EngineSprite::createWithTexture(second), 200, 0));
    look();
    EXPECT_EQ(PendingImage::bytesDecoded(), 0u) << "all are up";
}

TEST_F(Textures, LargePictureFilesAreMeasuredFromTheirHeadAndTail) {
    allowMissingImages();
    // Noise, so that the file is much longer than its header.
    const EngineImage noise = paint(400, 400, [](int x, int y) {
        // Mixes the pixel's index into scattered bits. Neighbours have nothing in common, so PNG
        // can hardly shrink the picture and the file stays large.
        uint32_t hash = uint32_t(y * 400 + x) * 2654435761U;
        hash = (hash ^ (hash >> 15)) * 2246822519U;
        hash ^= hash >> 13;
        return EngineColor4B{uint8_t(hash), uint8_t(hash >> 8), uint8_t(hash >> 16), 255};
    });
    writeImage("noise.png", noise);
    writeImage("noise.jpg", noise);
    const std::string png = files.read("noise.png");
    const std::string jpeg = files.read("noise.jpg");
    ASSERT_GT(png.size(), 100'000u);

    // A JPEG whose header runs past what is read first.
    const std::string comment(60'000, 'x');
    // The length counts its own two bytes but not the marker, and is written high byte first:
    // 60,002 becomes EA 62. The segments go directly behind the two bytes that open a JPEG.
    const std::string segment =
        std::string("\xFF\xFE", 2) + char((comment.size() + 2) >> 8) + char((comment.size() + 2) & 0xFF) + comment;
    files.write("long-header.jpg", jpeg.substr(0, 2) + segment + segment + jpeg.substr(2));
    // The header still tells the size here; only a look at the tail can find out that the end is
    // absent, and creation must then give null.
    files.write("cut.png", png.substr(0, png.size() - 40));
    files.write("cut.jpg", jpeg.substr(0, jpeg.size() - 40));

    for (const std::string name : {"noise.png", "noise.jpg", "long-header.jpg"}) {
        EngineSprite* sprite = EngineSprite::create(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->getContentSize(), EngineSize(400, 400)) << name;
        EXPECT_TRUE(sprite->getTexture()->isOpaque()) << name;
    }
    EXPECT_EQ(EngineSprite::create("cut.png"), nullptr);
    EXPECT_EQ(EngineSprite::create("cut.jpg"), nullptr);

    show(place(EngineSprite::create("noise.png"), 0, 0));
    look();
    // Row 3 from the top of a 400 high picture standing on the bottom edge is screen height 396,
    // so this relies on kSide matching the picture's height.
    EXPECT_NEAR(at(7, kSide - 1 - 3).r, noise.getPixel(7, 3).r, 1);
}

TEST_F(RenderTextures, RunBottomUpAndShowUprightThroughTheirSprite) {
    EngineRenderTexture* target = EngineRenderTexture::create(80, 60);
    target->beginWithClear(EngineColor4F::CLEAR);
    place(spriteOf(quarters()), 0, 0)->visit();
    target->endAndRender();
    // readPixel counts y from the bottom, so (5, 5) is in the lower left quarter, blue. (70, 50)
    // lies beyond the 40 x 40 sprite and keeps the clear colour.
    EXPECT_EQ(target->readPixel(5, 5), kBlue);
    EXPECT_EQ(target->readPixel(70, 50), EngineColor4B::CLEAR);
    EXPECT_EQ(EngineRenderTexture::create(0, 10), nullptr);

    show(box({0, 0, 300, 300}, {80, 80, 80, 255}));
    // Uses the bare texture, whose rows run bottom up, so the picture stands on its head: blue,
    // drawn at the bottom, appears at the top left. The detached sprite beside it corrects this
    // and has blue at the bottom.
    show(place(EngineSprite::createWithTexture(target->getTexture()), 10, 10));
    show(place(target->detachSprite(), 110, 10));
    player.step();

    look("render-texture");
    EXPECT_THAT(at(15, 65), Is(kBlue));
    EXPECT_THAT(at(115, 15), Is(kBlue));
    EXPECT_THAT(at(115, 65), IsColor(80, 80, 80));
}

TEST_F(RenderTextures, NestAndFillWithTheNextFrameAfterTheirNodesAreGone) {
    const AutoManagedPtr<EngineRenderTexture> outer = EngineRenderTexture::create(50, 50);
    EngineRenderTexture* inner = EngineRenderTexture::create(40, 40);
    outer->beginWithClear(EngineColor4F(kGreen));
    // Begins while outer is still open. Ending inner must lead drawing back to outer, as the next
    // visit puts inner's sprite into it.
    inner->begin();
    place(spriteOf(quarters()), 0, 0)->visit();
    inner->end();
    place(inner->getSprite(), 0, 0)->visit();
    outer->end();
    // Lets a frame pass before the result is shown. Only outer is held by a pointer here; the
    // inner target and the sprites are left to the pool.
    player.step();

    show(place(outer->detachSprite(), 0, 0));
    look();
    EXPECT_THAT(at(5, 35), Is(kRed));
    EXPECT_THAT(at(45, 45), Is(kGreen));
}

TEST_F(RenderTextures, SaveTranslucentPixelsAsTheyWereLoaded) {
    const EngineColor4B glass{200, 100, 0, 128};
    EngineSprite* straight = EngineSprite::createWithTexture(
        EngineTexture::createWithImage(paint(10, 10, [&](int, int) { return glass; }), false));
    EngineRenderTexture* target = EngineRenderTexture::create(10, 20);
    target->beginWithClear(EngineColor4F::CLEAR);
    // Fills the upper half of the 10 x 20 target. In the saved file rows count from the top, so
    // (5, 5) is glass and (5, 15) is empty.
    place(straight, 0, 10)->visit();
    target->end();
    ASSERT_TRUE(target->saveToFile(files.path("saved.png")));

    const EngineImage saved = EngineImage::load("saved.png").value();
    // Colours saved as multiplied by their alpha would read about 100, 50, 0 here, since 200 * 128
    // / 255 is 100.
    EXPECT_THAT(saved.getPixel(5, 5), Is(glass));
    EXPECT_NEAR(saved.getPixel(5, 5).a, glass.a, 1);
    EXPECT_EQ(saved.getPixel(5, 15).a, 0);
}

}  // namespace

namespace {

/// 1030 x 515, a size that is no multiple of the blocks' 4: colours that change smoothly across it and a hard edge,
/// opaque or with alpha that fades out toward the corners.
EngineImage artwork(bool opaque) {
    // In blocks of 4 this gives 257.5 by 128.75, so the last column and the last row of blocks are
    // only partly covered.
    EngineImage image(1030, 515);
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Each half axis counts as 1, which puts the corners at about 1.41. Alpha is full up
            // to a distance of 0.4, falls to about 102 at the middle of a side, and is clamped to
            // 0 at the corners.
            const double fromCentre = std::hypot((x - 515) / 515.0, (y - 257) / 257.0);
            const auto alpha = uint8_t(opaque ? 255 : std::clamp(int(255 * (1.4 - fromCentre)), 0, 255));
            // A band 37 pixels wide at the start of every 185. It switches green and blue
            // abruptly, which gives the hard edges.
            const bool band = (x / 37) % 5 == 0;
            image.setPixel(
                x, y, {uint8_t(x * 255 / 1030), uint8_t(band ? 240 : y * 255 / 515), uint8_t(band ? 30 : 140), alpha});
        }
    }
    return image;
}

/// Where its storage is made: ahead in a quiet frame, in slices between frames, or at its first drawing, with the
/// picture decoded by a worker, or by the GL thread as no worker had begun.
enum class Made { Ahead, InSlices, AtTheDraw, AtTheDrawBeforeAWorker };

/// Makes GL seem with or without the block formats, as long as it lives.
struct BlockTexturesKept {
    // learn runs before the value is read, so that before holds what GL itself offers and the
    // destructor can put exactly that back.
    explicit BlockTexturesKept(bool kept) : before((GlCapabilities::learn(), GlCapabilities::keepsBlockTextures())) {
        GlCapabilities::setKeepsBlockTextures(kept);
    }
    ~BlockTexturesKept() { GlCapabilities::setKeepsBlockTextures(before); }
    // A copy would restore the setting a second time, possibly in the middle of another test's use
    // of it.
    BlockTexturesKept(const BlockTexturesKept&) = delete;
    BlockTexturesKept& operator=(const BlockTexturesKept&) = delete;
    bool before;
};

// How far two images lie apart, in steps of a single colour or alpha byte.
struct Difference {
    double mean = 0;
    int worst = 0;
};

// Compares byte by byte as far as both images reach and divides by the size of the first; the
// lower limit of 1 avoids dividing by zero for an empty image. Here it gets two screens of equal
// size.
Difference differenceOf(const EngineImage& one, const EngineImage& other) {
    const auto left = one.getBytes();
    const auto right = other.getBytes();
    long total = 0;
    Difference difference;
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
        const int apart = std::abs(int(left[i]) - int(right[i]));
        total += apart;
        difference.worst = std::max(difference.worst, apart);
    }
    difference.mean = double(total) / double(std::max<size_t>(1, left.size()));
    return difference;
}

}  // namespace

TEST_F(Textures, LargeArtKeptCompressedShowsItsPixelsAtItsFirstDrawAndTakesTheBlocksBytes) {
    using Keeping = EngineTextureCache::Keeping;
    struct Case {
        bool opaque;
        Made made;
        bool glKeepsBlocks;
        /// The stage's art, or the interface's large pictures, of which only opaque ones are compressed.
        Keeping keeping = Keeping::MayCompress;
    };
    const Case cases[] = {
        {true, Made::AtTheDraw, true},
        {false, Made::AtTheDraw, true},
        {true, Made::Ahead, true},
        {false, Made::Ahead, true},
        {false, Made::InSlices, true},
        {true, Made::InSlices, true},
        {false, Made::AtTheDraw, false},
        {true, Made::Ahead, false},
        {false, Made::AtTheDrawBeforeAWorker, true},
        {true, Made::AtTheDraw, true, Keeping::MayCompressIfOpaque},
        {true, Made::Ahead, true, Keeping::MayCompressIfOpaque},
        {false, Made::Ahead, true, Keeping::MayCompressIfOpaque},
        {false, Made::InSlices, true, Keeping::MayCompressIfOpaque},
        {true, Made::AtTheDrawBeforeAWorker, true, Keeping::MayCompressIfOpaque},
        {true, Made::Ahead, false, Keeping::MayCompressIfOpaque},
    };
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("opaque.png", artwork(true));
    writeImage("clear.png", artwork(false));
    player.step();
    uploadAllSlices();

    // The bottom right of the picture, with its partial blocks, fills the screen.
    const auto drawn = [&](EngineTexture* texture, const std::string& name) {
        // With the left edge at kSide - 1030 the picture's right edge meets the screen's, and its
        // bottom row stands on the bottom edge. The sprite leaves the scene after the look so that
        // it cannot cover the next drawing.
        EngineSprite* sprite = show(place(EngineSprite::createWithTexture(texture), kSide - 1030, 0));
        look(name);
        sprite->removeFromParent();
        return screen;
    };
    for (const auto& [opaque, made, glKeepsBlocks, keeping] : cases) {
        const std::string file = opaque ? "opaque.png" : "clear.png";
        const std::string name = file.substr(0, file.find('.')) + "-" + std::to_string(int(made)) +
                                 (glKeepsBlocks ? "-blocks" : "-pixels") + "-" + std::to_string(int(keeping));
        SCOPED_TRACE(name);
        // The reference is drawn before block formats are switched and before work is held, and
        // then dropped from the cache; otherwise the next addImage would return this very texture
        // instead of loading the file with the case's settings.
        const EngineImage exact = drawn(cache.addImage(file), name + "-exact");
        cache.removeAllTextures();
        AutoreleasePool::current().drain();

        const BlockTexturesKept kept(glKeepsBlocks);
        HeldWork workers;
        EngineTexture* texture = cache.addImage(file, keeping);
        ASSERT_TRUE(texture);
        // In the remaining case the work stays held, and the drawing has to decode the picture on
        // its own.
        if (made != Made::AtTheDrawBeforeAWorker) {
            for (const auto& work : workers.held) work();
        }
        if (made == Made::Ahead) {
            texture->showSoon();
            EXPECT_EQ(makeStorageInQuietFrames([&] { return texture->isUploaded(); }), 1);
        }
        if (made == Made::InSlices) {
            EXPECT_GT(uploadAllSlices(), 1);
        }
        EXPECT_EQ(texture->isUploaded(), made == Made::Ahead || made == Made::InSlices);

        const EngineImage shown = drawn(texture, name);
        for (const auto& work : workers.held) work();
        // Blocks result only if GL keeps them, a worker decoded the picture before its drawing,
        // and the picture is opaque or may be compressed with alpha too. A decoding at the draw
        // keeps plain pixels.
        const bool compressed =
            glKeepsBlocks && made != Made::AtTheDrawBeforeAWorker && (opaque || keeping == Keeping::MayCompress);
        const size_t pixelBytes = size_t(1030) * 515 * EngineImage::kBytesPerPixel;
        const size_t blocks = blockBytes(opaque ? BlockFormat::Opaque : BlockFormat::WithAlpha, 1030, 515);
        EXPECT_EQ(texture->getStorageBytes(), compressed ? blocks : pixelBytes);
        EXPECT_EQ(texture->isOpaque(), opaque);
        const Difference difference = differenceOf(shown, exact);
        if (compressed) {
            EXPECT_LT(difference.mean, 1);
            EXPECT_LE(difference.worst, 16);
            // Compression loses a little, so a difference of zero would mean that plain pixels
            // were shown although the storage has the size of blocks.
            EXPECT_GT(difference.worst, 0) << "compressed, as GL keeps it";
        } else {
            EXPECT_EQ(difference.worst, 0);
        }
        // Releases the texture while the held workers and the GL setting of this case are still in
        // place, so that the next case starts with an empty cache.
        cache.removeAllTextures();
        AutoreleasePool::current().drain();
    }
}

TEST_F(Textures, CompressedArtDroppedBeforeItsUploadLeavesNothingBehind) {
    EngineTextureCache& cache = EngineTextureCache::get();
    writeImage("clear.png", artwork(false));
    player.step();
    uploadAllSlices();
    const BlockTexturesKept kept(true);
    HeldWork workers;
    ASSERT_TRUE(cache.addImage("clear.png", EngineTextureCache::Keeping::MayCompress));
    for (const auto& work : std::exchange(workers.held, {})) work();
    // The decoded pixels are given up once the blocks exist, and only the smaller size counts
    // toward the bound.
    EXPECT_EQ(PendingImage::bytesDecoded(), blockBytes(BlockFormat::WithAlpha, 1030, 515)) << "only the blocks wait";

    cache.removeTextureForKey("clear.png");
    AutoreleasePool::current().drain();
    // Runs whatever dropping the texture may have handed over. Afterwards no bytes are counted, no
    // slice is ready, and the cache no longer knows the name.
    for (const auto& work : std::exchange(workers.held, {})) work();
    EXPECT_EQ(PendingImage::bytesDecoded(), 0u);
    EXPECT_FALSE(EngineTexture::uploadNextSlice(kNoHurry));
    EXPECT_EQ(cache.getTextureForKey("clear.png"), nullptr);
}
