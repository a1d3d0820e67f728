#include <algorithm>

#include "ClosetTest.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "support/AlikePictures.h"
#include "support/QuietFrames.h"

namespace {

constexpr char kCloset[] = R"({"type": "closet", "character": 0, "characterLookDomain": 0,
    "looks": {"f": {"outfits": [1600530, 1600510, 1600540], "hairstyles": [27358, 27361]}}})";
constexpr char kBackdrop[] = "backdrop_closet.jpg";
/// Frames enough for every picture of the layout to be loaded, one a frame.
constexpr int kFramesToPrepare = 80;

class PreparedCloset : public ClosetTest {
protected:
    /// A line, then the closet, whose pictures the line leaves time to load.
    void readUpToTheCloset() {
        openScript(std::string(R"([{"type": "narration", "text": "Before"}, )") + kCloset +
                   R"(, {"type": "narration", "text": "Dressed."}])");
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
};

TEST_F(PreparedCloset, ItsPicturesAreDecodedAndUpBeforeItOpens) {
    readUpToTheCloset();
    const std::vector<std::string>& pictures = ClosetMenu::picturesOfLayout();
    ASSERT_THAT(pictures, testing::Contains(kBackdrop));
    for (const std::string& picture : pictures) EXPECT_TRUE(cached(picture)) << picture;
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
