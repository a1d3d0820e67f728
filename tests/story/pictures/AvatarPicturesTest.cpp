/*
 * Checks how pictures of the characters are drawn, kept in memory, written to the avatars folder
 * and read back. The tests ask for a picture, let time pass or post one of the game's
 * notifications, and compare the files in the folder, the texture's identity and single pixels. A
 * profile picture is written after a delay, and a cast cell when the preview closes. A change of
 * look has to clear the files and the memory, and also any write that is still waiting.
 */
#include <GLES2/gl2.h>

#include <filesystem>

#include "core/app/AppNotifications.h"
#include "core/app/AppPaths.h"
#include "model/cast/CastState.h"
#include "model/records/CharacterProfile.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineSprite.h"
#include "story/characters/Model.h"
#include "story/pictures/AvatarCreator.h"
#include "story/pictures/ContentController.h"
#include "support/FrameThreads.h"
#include "support/StageTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AvatarPictures : public StageTest {
protected:
    AvatarPictures() {
        cell->setContentSize({220, 300});
        // Game time stands still while the worker threads are busy, so that a wait of a second and
        // a half cannot run out before their work is done.
        player.holdTimeWhile("the workers' jobs", [this] { return !threads.areWorkersIdle(); });
        // As a phone's swap would, so that GL is never more than a frame behind and a second is time enough.
        player.afterEachFrame([] { glFinish(); });
    }

    EngineSprite* profile() { return pictures->getProfilePicture(kPlayerId, Sample::kSeason); }
    EngineSprite* castCell() {
        return pictures->getCastCellPicture(game.season()->getCastState(kPlayerId), Sample::kSeason, cell);
    }
    // A texture loaded from a file knows its path, while one that was just drawn has none.
    static bool isFromDisk(const EngineSprite* picture) { return !picture->getTexture()->getPath().empty(); }
    static void post(const char* name) { EngineNotificationCenter::get().postNotification(name); }
    // The set sorts the names, since the order in which a directory is listed is not fixed and
    // ElementsAre compares in order.
    static std::set<std::string> savedFiles() {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(AppPaths::get().avatarsPath))
            names.insert(file.path().filename());
        return names;
    }
    // The point is given as a share of the picture's size, so the same one can be used on pictures
    // of different sizes. It is converted first, as getColorAtPoint is given a point of the world.
    static EngineColor4B colorAt(EngineSprite* picture, EngineVec2 share) {
        const EngineSize size = picture->getContentSize();
        return picture->getColorAtPoint(picture->convertToWorldSpace({size.width * share.x, size.height * share.y}));
    }
    // The look is copied and given back as a new one, so the season learns of the change through
    // setLookForCast. Only the skin differs, which is why the tests sample places where skin
    // shows.
    void changeSkin() {
        PlayerLook* look = game.season()->getCurrentPlayerLook()->copy();
        look->characterSkinColorId = GameProfile::find<CharacterProfile>(Cast::Imani)->look->characterSkinColorId;
        game.season()->setLookForCast(kPlayerId, look, CharacterDataDomain::Season);
    }

    static constexpr EngineVec2 kNeck{0.5f, 0.8f};
    /// A new profile picture is written a second after it is drawn, once GL has finished it.
    static constexpr float kUntilWritten = 1.5f;
    FrameThreads threads{2};
    ContentController* pictures = ContentController::get();
    // Held, as it has no parent to keep it alive from frame to frame.
    AutoManagedPtr<EngineNode> cell = EngineNode::create();
};

TEST_F(AvatarPictures, AProfilePictureIsRenderedOnceAndThenReadFromDisk) {
    // Held, since the frames drain the pool that it was made in.
    const AutoManagedPtr<EngineSprite> rendered = profile();
    EXPECT_FALSE(isFromDisk(rendered));
    EXPECT_NEAR(rendered->getContentSize().height, 1024, 1);
    // Nothing may be on disk yet: the write is still waiting, and until then the second request
    // must share the texture in memory.
    EXPECT_THAT(savedFiles(), IsEmpty());
    EXPECT_EQ(profile()->getTexture(), rendered->getTexture());

    player.wait(kUntilWritten);
    EXPECT_THAT(savedFiles(), ElementsAre("0_100002_cell_cover.png"));
    EngineSprite* read = profile();
    // After the write the picture comes from the file, even though the drawn one is still held
    // here.
    EXPECT_TRUE(isFromDisk(read));
    const EngineColor4B skin = colorAt(rendered, kNeck);
    // An opaque pixel shows that the point lies on the figure. On an empty background the
    // comparison after it would prove nothing.
    EXPECT_EQ(skin.a, 255);
    EXPECT_THAT(colorAt(read, kNeck), IsColor(skin.r, skin.g, skin.b));
    // It is read back in bands, which land where they were drawn.
    for (const EngineVec2 share : {EngineVec2{0.5f, 0.05f}, EngineVec2{0.45f, 0.4f}, EngineVec2{0.52f, 0.65f}}) {
        const EngineColor4B drawn = colorAt(rendered, share);
        EXPECT_THAT(colorAt(read, share), IsColor(drawn.r, drawn.g, drawn.b)) << share.y;
    }
}

TEST_F(AvatarPictures, AProfilePictureThatWaitsIsWrittenWhenTheGameGoesToTheBackground) {
    const EngineColor4B skin = colorAt(profile(), kNeck);
    // Leaving the game cannot wait for the delay, so the file has to be there as soon as the
    // notification returns.
    post(kNotificationGameExit);
    EXPECT_THAT(savedFiles(), ElementsAre("0_100002_cell_cover.png"));
    EXPECT_THAT(colorAt(profile(), kNeck), IsColor(skin.r, skin.g, skin.b));

    // Lets the time of the original write go by as well, which must neither add a file nor fail.
    player.wait(kUntilWritten);
    EXPECT_THAT(savedFiles(), ElementsAre("0_100002_cell_cover.png"));
}

TEST_F(AvatarPictures, ACastCellStaysInMemoryAndIsWrittenWhenThePreviewCloses) {
    const EngineTexture* first = castCell()->getTexture();
    EXPECT_EQ(castCell()->getTexture(), first);
    EXPECT_THAT(savedFiles(), IsEmpty());

    post(kNotificationCastPreviewMenuClosed);
    // Only the cell was asked for, yet the profile picture's file is there too, so drawing a cell
    // also brings about the profile picture.
    EXPECT_THAT(savedFiles(), ElementsAre("0_100002_cell_cover.png", "0_100002_cell_preview.png"));
    // Writing does not push the cell out of memory. It takes the reload below to do that, and then
    // the file is used.
    EXPECT_EQ(castCell()->getTexture(), first);

    post(kNotificationGameReload);
    EXPECT_TRUE(isFromDisk(castCell()));
    EXPECT_EQ(castCell()->getContentSize(), cell->getContentSize());
    EXPECT_EQ(colorAt(castCell(), {0.5f, 0.5f}).a, 255);
}

TEST_F(AvatarPictures, AChangeOfLookRedrawsBothAlthoughTheirTexturesWereCached) {
    const EngineColor4B oldCell = colorAt(castCell(), {0.5f, 0.95f});
    const EngineColor4B oldSkin = colorAt(profile(), kNeck);
    // Puts both files on disk first, so that the change of look has files to remove as well as
    // textures to forget.
    post(kNotificationCastPreviewMenuClosed);

    changeSkin();
    EXPECT_THAT(savedFiles(), IsEmpty());
    EXPECT_NE(colorAt(castCell(), {0.5f, 0.95f}), oldCell);
    EXPECT_NE(colorAt(profile(), kNeck), oldSkin);
}

TEST_F(AvatarPictures, APictureOfAnOldLookIsNeverWrittenAfterTheChange) {
    const EngineColor4B oldSkin = colorAt(profile(), kNeck);
    // This comes before the second is over, while the first picture still waits to be written.
    // Were that write not dropped, the old skin would appear in the folder under the new look's
    // name.
    changeSkin();
    player.wait(kUntilWritten);
    EXPECT_THAT(savedFiles(), IsEmpty());

    const EngineColor4B newSkin = colorAt(profile(), kNeck);
    EXPECT_NE(newSkin, oldSkin);
    player.wait(kUntilWritten);
    EngineSprite* read = profile();
    EXPECT_TRUE(isFromDisk(read));
    EXPECT_THAT(colorAt(read, kNeck), IsColor(newSkin.r, newSkin.g, newSkin.b));
}

TEST_F(AvatarPictures, RemovingThemAllLeavesTheFolderForTheNextOnes) {
    castCell();
    // Held so that its address cannot be given to the new texture, which would make the comparison
    // at the end fail by chance.
    const AutoManagedPtr<EngineTexture> stale = profile()->getTexture();
    pictures->removeAvatarsFromDisc();
    // A file that does not exist must be tolerated.
    ContentController::removePicture("nowhere.png");
    // Listing a folder that is gone would throw, so this also shows that only the files were
    // removed.
    EXPECT_THAT(savedFiles(), IsEmpty());

    castCell();
    player.wait(kUntilWritten);
    EXPECT_TRUE(isFromDisk(profile()));
    EXPECT_NE(profile()->getTexture(), stale);
}

TEST_F(AvatarPictures, ACastImageFillsItsNodeAndAStrangerGivesAnEmptyOne) {
    const EngineSprite* raised = addCastImage(cell, Cast::Mateo, Sample::kSeason, true, CharacterGender::Male, true);
    // The node is 300 high and the picture is expected larger than that, 300 / 0.88 or about
    // 340.9. It sits in the middle, at 110 of 220, and at 195, which is 0.65 of the height.
    EXPECT_NEAR(raised->getBoundingBox().size.height, 300 / 0.88, 0.01);
    EXPECT_EQ(raised->getPosition(), EngineVec2(110, 195));

    // An unknown id gives a sprite without a size instead of null, so a caller can go on using the
    // result.
    const EngineSprite* nobody = addCastImage(cell, 5999, Sample::kSeason, false, CharacterGender::Male, true);
    EXPECT_EQ(nobody->getBoundingBox().size, EngineSize());
}

TEST_F(AvatarPictures, AMaskCutsTheModelAwayAndLeavesItAsItWas) {
    Model* model = Model::createPlayer();
    model->setPosition(12, 34);
    EngineSprite* round = AvatarCreator::create(model, {256, 256}, true, false);
    // Drawing has to move and scale the model for the picture, so these three values show that it
    // is put back afterwards.
    EXPECT_EQ(model->getPosition(), EngineVec2(12, 34));
    EXPECT_EQ(model->getAnchorPoint(), EngineVec2());
    EXPECT_FLOAT_EQ(model->getScale(), 0.46f);

    // The point is 0.22 and 0.48 away from the middle, about 0.53 in all and thus just outside a
    // circle with a radius of 0.5. The unmasked picture has to be opaque there, or the clear pixel
    // in the round one would not be the mask's doing.
    const EngineVec2 shoulder{0.28f, 0.02f};
    EngineSprite* whole = AvatarCreator::create(model, nullptr, {256, 256}, true, false, 0, {});
    EXPECT_EQ(colorAt(whole, shoulder).a, 255);
    EXPECT_EQ(colorAt(round, shoulder).a, 0);
    EXPECT_EQ(colorAt(round, {0.475f, 0.5f}).a, 255);
    // Unlike the cast image above, an unknown character gives null here.
    EXPECT_EQ(AvatarCreator::create(5999, 256, true), nullptr);
}

}  // namespace
