#include <algorithm>

#include "ClosetTest.h"
#include "core/app/AppPaths.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/render/backend/GlCapabilities.h"
#include "support/AlikePictures.h"
#include "support/QuietFrames.h"

namespace {

constexpr char kCloset[] = R"({"type": "closet", "character": 0, "characterLookDomain": 0,
    "looks": {"f": {"outfits": [1600530, 1600510, 1600540], "hairstyles": [27358, 27361]}}})";
constexpr char kBackdrop[] = "backdrop_closet.jpg";
/// The closet's large panel: opaque in the sample, with the corners cut round in `roundPanel`.
constexpr char kPanel[] = "closet_screen.png";
/// The create button's pictures, the disabled one shown as it is built.
constexpr char kButton[] = "button_primary_400x96.png";
constexpr char kDisabledButton[] = "button_primary_400x96_disabled.png";
/// Frames enough for every picture of the layout to be loaded, one a frame.
constexpr int kFramesToPrepare = 80;

class PreparedCloset : public ClosetTest {
protected:
    /// A line, then the closet, whose pictures the line leaves time to load.
    void readUpToTheCloset(const Preparation& prepare = {}) {
        openScript(std::string(R"([{"type": "narration", "text": "Before"}, )") + kCloset +
                       R"(, {"type": "narration", "text": "Dressed."}])",
                   prepare);
        readUntil("Before");
        player.step(kFramesToPrepare);
    }

    /// The closet as it comes up: after a line, its pictures loaded ahead, or as the chapter's first step.
    ClosetMenu& openCloset(bool afterALine) {
        if (!afterALine) {
            openScript(std::string("[") + kCloset + R"(, {"type": "narration", "text": "Dressed."}])");
            return *player.waitFor<ClosetMenu>();
        }
        readUpToTheCloset();
        player.waitUntil([this] {
            if (!ClosetMenu::get()) player.tapAt(kPage);
            return ClosetMenu::get() != nullptr;
        });
        return *ClosetMenu::get();
    }

    static EngineTexture* cached(const std::string& picture) {
        return EngineTextureCache::get().getTextureForKey(picture);
    }

    /// A panel of the sample's size whose corners are transparent, among the downloads, which come first.
    static void roundPanel(GameState& /*state*/) {
        constexpr int kWidth = 1120;
        constexpr int kHeight = 440;
        constexpr int kCorner = 40;
        EngineImage panel(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool isCorner = (x < kCorner || x >= kWidth - kCorner) && (y < kCorner || y >= kHeight - kCorner);
                panel.setPixel(x, y, isCorner ? EngineColor4B{0, 0, 0, 0} : EngineColor4B{43, 18, 66, 255});
            }
        }
        ASSERT_TRUE(panel.saveToFile(AppPaths::get().downloadsPath + kPanel));
        EngineFileUtils::get().purgeCachedEntries();
    }

    /// Opaque button pictures large enough to be compressed, among the downloads, which come first.
    static void largeOpaqueButtons(GameState& /*state*/) {
        constexpr int kWidth = 800;
        constexpr int kHeight = 192;
        EngineImage button(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) button.setPixel(x, y, EngineColor4B{255, 94, 126, 255});
        }
        for (const char* file : {kButton, kDisabledButton}) {
            ASSERT_TRUE(button.saveToFile(AppPaths::get().downloadsPath + file));
        }
        EngineFileUtils::get().purgeCachedEntries();
    }
};

TEST_F(PreparedCloset, ItsPicturesAreDecodedAndUpBeforeItOpens) {
    readUpToTheCloset();
    const std::vector<LuxWidget::ShownPicture>& pictures = ClosetMenu::picturesOfLayout();
    ASSERT_THAT(pictures, testing::Contains(testing::Field(&LuxWidget::ShownPicture::file, kBackdrop)));
    for (const auto& picture : pictures) EXPECT_TRUE(cached(picture.file)) << picture.file;
    // The quiet frames before it make their storage, so that the closet's first frame does not.
    makeStorageInQuietFrames([&] { return cached(kBackdrop) && cached(kBackdrop)->isUploaded(); });
    EngineTexture* backdrop = cached(kBackdrop);
    ASSERT_TRUE(backdrop);
    EXPECT_TRUE(backdrop->isUploaded());

    player.waitUntil([this] {
        if (!ClosetMenu::get()) player.tapAt(kPage);
        return ClosetMenu::get() != nullptr;
    });
    EXPECT_EQ(ClosetMenu::get()->layoutNode<EngineSprite>("background")->getTexture(), backdrop);
}

// They are the interface's, which keeps a large picture with alpha as pixels, since the format with alpha would soften
// its outline. The cache keeps a file as it was first asked for, so loading them ahead asks for them as the closet
// does.
TEST_F(PreparedCloset, ItsPicturesAreKeptAsTheClosetKeepsThem) {
    readUpToTheCloset(roundPanel);
    if (!GlCapabilities::keepsBlockTextures()) GTEST_SKIP() << "GL keeps no blocks, so every picture stays pixels";
    EngineTexture* panel = cached(kPanel);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->getPath(), AppPaths::get().downloadsPath + kPanel);
    EXPECT_FALSE(panel->isOpaque());
    EXPECT_FALSE(panel->isBlocks()) << "the panel with alpha is compressed";
}

// A button keeps its pictures exact, as one may hold text: loading them ahead asks for them as the button does, or
// a large opaque one would be compressed only when the closet came after a line.
TEST_F(PreparedCloset, ItsButtonsPicturesAreKeptAsTheButtonKeepsThem) {
    readUpToTheCloset(largeOpaqueButtons);
    if (!GlCapabilities::keepsBlockTextures()) GTEST_SKIP() << "GL keeps no blocks, so every picture stays pixels";
    for (const char* file : {kButton, kDisabledButton}) {
        EngineTexture* picture = cached(file);
        ASSERT_TRUE(picture) << file;
        ASSERT_EQ(picture->getPath(), AppPaths::get().downloadsPath + file);
        EXPECT_TRUE(picture->isOpaque()) << file;
        EXPECT_FALSE(picture->isBlocks()) << file << " is compressed";
    }

    player.waitUntil([this] {
        if (!ClosetMenu::get()) player.tapAt(kPage);
        return ClosetMenu::get() != nullptr;
    });
    // The button shows what was loaded ahead.
    const auto* button = ClosetMenu::get()->layoutNode<EngineMenuItemImage>("createButton");
    const auto textureOf = [](EngineNode* image) {
        const auto* sprite = dynamic_cast<EngineSprite*>(image);
        return sprite ? sprite->getTexture() : nullptr;
    };
    EXPECT_EQ(textureOf(button->getNormalImage()), cached(kButton));
    EXPECT_EQ(textureOf(button->getDisabledImage()), cached(kDisabledButton));
}

TEST_F(PreparedCloset, LooksAndAnswersATouchAtOnceAsOneThatWasNot) {
    const auto openTouchAndLook = [this](bool afterALine) {
        ClosetMenu& opened = openCloset(afterALine);
        const auto before = contentsOf(*opened.getVisibleModel().getLook());
        player.tap(opened.layoutNode("rightArrow"));
        settle();
        const auto after = contentsOf(worn());
        EXPECT_NE(after, before) << afterALine;
        // The closet alone, whatever the chapter behind it shows.
        player.showOnly(closet());
        return std::pair(after, player.screenshot(afterALine ? "closet-prepared" : "closet-unprepared"));
    };
    const auto [unpreparedLook, unprepared] = openTouchAndLook(false);
    close();
    const auto [preparedLook, prepared] = openTouchAndLook(true);

    EXPECT_EQ(preparedLook, unpreparedLook);
    EXPECT_TRUE(differOnlyByCompression(prepared, unprepared));
}

TEST_F(PreparedCloset, OneOnAWayNotTakenLeavesNothingBehind) {
    openScript(
        std::string(R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Change?",
                                "options": [{"text": "Change", "next": 10}, {"text": "Stay", "next": 20}]},
                               {"type": "narration", "text": "Never"}, )") +
        R"({"id": 10, "next": 30, )" + (kCloset + 1) +
        R"(, {"type": "narration", "id": 20, "text": "Here"}, {"type": "narration", "id": 30, "text": "Done"}])");
    readUntilChoice();
    player.step(kFramesToPrepare);
    ASSERT_TRUE(cached(kBackdrop));

    choose("Stay");
    readUntil("Here");
    EXPECT_FALSE(cached(kBackdrop));
}

}  // namespace
