/*
 * Drives the photo grid and the full-screen viewer with simulated touches and reads back which
 * screen and which photo are up. The fixture earns three photos on the home screen and opens the
 * gallery, so the tests begin on the grid, whose cells are addressed by position with the earned
 * ones first. The open and drag helpers wait until the screen has settled; where a test needs to
 * act in mid-glide it calls the player directly.
 */
#include "menus/gallery/OpenPhotoMenu.h"
#include "menus/hud/HudHeader.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "support/RewardsTest.h"

using namespace Challenge;

namespace {

class Gallery : public RewardsTest {
protected:
    static constexpr EngineVec2 kLeft{100, 760};
    static constexpr EngineVec2 kRight{650, 760};

    /// With the photos 9004, 9002 and 9003 earned, and 9001 locked.
    void SetUp() override {
        launchHome();
        finish({PageTurner, WorthEveryCent, TableForTwo});
        HudHeader::get()->showGallery(false);
        tapAndSettle("galleryButton");
    }

    EngineNode* cell(int index) { return player.find("galleryNode")->getChildren()[index]; }
    void open(int index) {
        player.tap(cell(index));
        settle();
    }
    void drag(EngineVec2 from, EngineVec2 to) {
        player.drag(from, to);
        settle();
    }
};

TEST_F(Gallery, LockedPhotosFollowTheEarnedOnesAndClosingMarksAllAsSeen) {
    player.screenshot("gallery");
    EXPECT_NE(player.find("newIcon"), nullptr);
    // Cell 3 shares its column with cell 1 and its row with cell 2, so the grid is two wide and
    // the locked photo closes the second row.
    EXPECT_EQ(cell(3)->getPosition(), EngineVec2(cell(1)->getPositionX(), cell(2)->getPositionY()));
    open(3);
    EXPECT_EQ(topScreen(), MenuType::GalleryMenu);

    tapAndSettle("exitButton");
    EXPECT_TRUE(season().newImages.empty());
    EXPECT_EQ(player.find("galleryNotificator"), nullptr);
    tapAndSettle("galleryButton");
    EXPECT_EQ(player.find("newIcon"), nullptr);
}

TEST_F(Gallery, TheViewerMovesOnePhotoForEachLongSwipeAndStopsAtTheEnds) {
    open(1);
    player.screenshot("photo_viewer");
    EXPECT_EQ(photoInView(), 9002);
    // A pull of 250 units falls back to the same photo, while the 550 from kRight to kLeft turns
    // to the next.
    drag(kRight, {400, 760});
    EXPECT_EQ(photoInView(), 9002);

    // From 9002 the first swipe reaches 9003, the last earned photo, and the second has nowhere to
    // go.
    for (const int expected : {9003, 9003}) {
        drag(kRight, kLeft);
        EXPECT_EQ(photoInView(), expected);
    }
    for (const int expected : {9002, 9004, 9004}) {
        drag(kLeft, kRight);
        EXPECT_EQ(photoInView(), expected);
    }

    player.tapAt(kLeft);
    settle();
    EXPECT_EQ(topScreen(), MenuType::OpenPhotoMenu);
    // There is no settling here: the gallery has to be on top as soon as the tap ends.
    player.tapAt({375, 200});
    EXPECT_EQ(topScreen(), MenuType::GalleryMenu);
}

TEST_F(Gallery, TheBackKeyDuringAGlideLeavesTheGameTakingTouches) {
    open(0);
    // The fixture's own drag would wait for the glide to end, and the back key has to come while
    // touches are still blocked.
    player.drag(kRight, kLeft);
    ASSERT_TRUE(TouchBlock::isScreenBlocked());
    player.pressBackKey();
    open(2);
    EXPECT_EQ(photoInView(), 9003);
}

TEST_F(Gallery, APhotoThatIsNotEarnedLeavesTheLastOneASwipeAway) {
    // The locked 9001 is not among the photos to page through, so none is in view until a swipe
    // brings the last earned one.
    HudLayer::get()->showMenu(OpenPhotoMenu::create(Sample::kSeason, 9001), false);
    settle();
    EXPECT_EQ(photoInView(), 0);
    drag(kLeft, kRight);
    EXPECT_EQ(photoInView(), 9003);
}

}  // namespace
