/*
 * Checks that the backdrop and portraits of a date card are made ready while the story is still
 * ahead of it, used when the card comes up, and dropped when the story goes another way. A test
 * first forgets the stored portraits, then waits for new ones to be drawn ahead, and only then
 * lets the story go on. Portraits are compared by colours sampled from their textures, against
 * ones drawn afresh from the same look. The content controller and the texture cache are shared by
 * the whole program, so the tests ask them directly what is held.
 */
#include <filesystem>

#include "closet/screen/ClosetMenu.h"
#include "core/app/AppPaths.h"
#include "model/cast/CastState.h"
#include "model/looks/PlayerLook.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "story/pictures/AvatarCreator.h"
#include "story/pictures/ContentController.h"
#include "support/ReadingTest.h"
#include "ui/touch/TouchBlock.h"

namespace {

// The key under which the texture cache is asked for the card's backdrop, to see whether it is
// loaded or has been let go.
constexpr char kBackdrop[] = "backdrop_sunset.jpg";
/// Frames enough for the card's pictures to be loaded and its portraits drawn, each in a quiet frame of its own.
constexpr int kFramesToPrepare = 80;
/// A profile picture that is shown is written a second later.
constexpr float kUntilWritten = 1.5f;

class DateCard : public ReadingTest {
protected:
    static ContentController& pictures() { return *ContentController::get(); }
    // Turns true when a portrait is ready, and false again once the card has come up or the story
    // has passed it by.
    static bool isDrawnAhead(int characterId) { return pictures().hasProfileDrawnAhead(characterId, Sample::kSeason); }
    /// As a change of look would, so that the card has no picture of theirs to read.
    static void forgetPortraits() {
        // The braces turn both ids into int, since a list in a range-for needs elements of one
        // type.
        for (const int id : {int{kPlayerId}, int{Cast::Imani}}) pictures().removeProfilePicture(id, Sample::kSeason);
    }
    static bool hasFile(int characterId) {
        return std::filesystem::exists(AppPaths::get().avatarsPath +
                                       ContentController::getProfileImagePath(characterId, Sample::kSeason));
    }
    /// What the picture shows at points spread over it, as a sprite of its own.
    static std::vector<EngineColor4B> samplesOf(EngineTexture* texture) {
        const AutoManagedPtr<EngineSprite> sprite = EngineSprite::createWithTexture(texture);
        // The same turn is given to each texture sampled, so two results can be compared point by
        // point.
        sprite->setFlippedY(true);
        const EngineSize size = sprite->getContentSize();
        std::vector<EngineColor4B> colors;
        // Nine rows of five points give 45 colours, none on an edge: the first lies at a sixth of
        // the width and a tenth of the height.
        for (int row = 1; row < 10; ++row) {
            for (int column = 1; column < 6; ++column) {
                const EngineVec2 point{size.width * static_cast<float>(column) / 6,
                                       size.height * static_cast<float>(row) / 10};
                // The colour is asked for by a point in the world, so the sprite's own point is
                // converted first.
                colors.push_back(sprite->getColorAtPoint(sprite->convertToWorldSpace(point)));
            }
        }
        return colors;
    }
    /// What the card drew before it was prepared: the member's portrait, drawn as it comes up.
    static std::vector<EngineColor4B> portraitOf(const PlayerLook* look, CharacterGender gender, bool isPlayer) {
        // The drawing is held here until its texture has been sampled; only colours leave this
        // method.
        const AutoManagedPtr<EngineRenderTexture> drawn =
            AvatarCreator::createAvatarProfileImage({1024, 1024}, look, gender, isPlayer);
        return samplesOf(drawn->getTexture());
    }
    // Null when the holder is missing or still empty. The cast is unchecked, so the holder's first
    // child has to be a sprite.
    EngineTexture* portraitOnTheCard(std::string_view holder) {
        const EngineNode* node = player.find(holder);
        return node && !node->getChildren().empty()
                   ? static_cast<EngineSprite*>(node->getChildren().front().get())->getTexture()
                   : nullptr;
    }
};

TEST_F(DateCard, ShowsPortraitsDrawnAheadInTheLookJustChosen) {
    openScript(R"([{"type": "narration", "text": "Before"},
        {"type": "closet", "character": 5001, "characterLookDomain": 2,
         "looks": {"f": {"outfits": [1600530, 1600540, 1600510]}}},
        {"type": "start_date", "characterId": 5001, "maxPoints": 8}, {"type": "narration", "text": "After"}])");
    player.waitForText("Before");
    forgetPortraits();
    // The condition also does the work: at each check it passes tutorials and taps the page until
    // the closet is up, and it holds only when touches are free again.
    player.waitUntil([this] {
        passTutorials();
        if (!ClosetMenu::get()) player.tapAt(kPage);
        return ClosetMenu::get() && !TouchBlock::isScreenBlocked();
    });
    const CastState* imani = season().getCastState(Cast::Imani);
    ASSERT_TRUE(imani);
    // A copy, because the closet is about to change the look; the original could not be compared
    // with itself afterwards.
    const AutoManagedPtr<PlayerLook> oldLook = imani->getLook()->copy();
    const std::vector<EngineColor4B> oldPortrait = portraitOf(oldLook, imani->getGender(), false);

    player.tap(ClosetMenu::get()->layoutNode("rightArrow"));
    // The arrow may block touches for a while, and the next taps have to reach their buttons.
    player.waitUntil([] { return !TouchBlock::isScreenBlocked(); });
    player.tap("createButton");
    player.tap("confirmBtn");
    player.waitUntil([] { return isDrawnAhead(Cast::Imani) && isDrawnAhead(kPlayerId); });
    // The portraits have to be ready before the closet has gone, not merely before the card shows.
    ASSERT_TRUE(ClosetMenu::get()) << "drawn while the closet closes";
    ASSERT_FALSE(imani->getLook()->isEqual(oldLook));
    // The expected pictures are drawn now, from the looks as they stand after the change.
    const std::vector<EngineColor4B> newPortrait = portraitOf(imani->getLook(), imani->getGender(), false);
    const std::vector<EngineColor4B> playersPortrait =
        portraitOf(season().getCastState(kPlayerId)->getLook(), season().getGenderForCast(kPlayerId), true);

    player.waitFor("dateLogo");
    // The card has taken the portraits over, so the controller no longer has them waiting.
    EXPECT_FALSE(isDrawnAhead(Cast::Imani));
    EXPECT_FALSE(isDrawnAhead(kPlayerId));
    EngineTexture* partner = portraitOnTheCard("modelHolder_1");
    EngineTexture* you = portraitOnTheCard("modelHolder_0");
    // Sampling a null texture would end the run, so the test stops here if a portrait is missing.
    ASSERT_TRUE(partner && you);
    EXPECT_EQ(samplesOf(partner), newPortrait);
    // Guards the check above: if the old and new looks gave the same samples, equality with the
    // new one would prove nothing.
    EXPECT_NE(samplesOf(partner), oldPortrait);
    EXPECT_EQ(samplesOf(you), playersPortrait);
    EXPECT_TRUE(EngineTextureCache::get().getTextureForKey(kBackdrop));
    player.screenshot("date_card_prepared");

    // Shown, they are written as if they had been drawn here.
    player.wait(kUntilWritten);
    EXPECT_TRUE(hasFile(Cast::Imani));
    EXPECT_TRUE(hasFile(kPlayerId));
}

TEST_F(DateCard, OneOnAWayNotTakenLeavesNothingBehind) {
    // "Date" jumps to 10 and from there to 30, passing over "Here"; "Stay" jumps to 20, so the
    // date card is never reached. Neither option leads to "Never".
    openScript(R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Date?",
                    "options": [{"text": "Date", "next": 10}, {"text": "Stay", "next": 20}]},
                   {"type": "narration", "text": "Never"},
                   {"type": "start_date", "id": 10, "characterId": 5001, "maxPoints": 8, "next": 30},
                   {"type": "narration", "id": 20, "text": "Here"}, {"type": "narration", "id": 30, "text": "Done"}])");
    readUntilChoice();
    forgetPortraits();
    // The choice is still open here: the card is prepared before it is known whether the story
    // will come to it.
    player.step(kFramesToPrepare);
    ASSERT_TRUE(season().getCastState(Cast::Imani));
    ASSERT_TRUE(season().getCastState(kPlayerId));
    EXPECT_TRUE(EngineTextureCache::get().getTextureForKey(kBackdrop));
    EXPECT_TRUE(isDrawnAhead(kPlayerId));
    // Without these the checks after the choice could pass simply because nothing had been
    // prepared.
    ASSERT_TRUE(isDrawnAhead(Cast::Imani));
    ASSERT_TRUE(EngineTextureCache::get().getTextureForKey(kBackdrop));

    choose("Stay");
    readUntil("Here");
    EXPECT_FALSE(isDrawnAhead(Cast::Imani));
    EXPECT_FALSE(isDrawnAhead(kPlayerId));
    EXPECT_FALSE(EngineTextureCache::get().getTextureForKey(kBackdrop));
    // The other test finds its files after this same wait, so their absence here means that none
    // were written.
    player.wait(kUntilWritten);
    EXPECT_FALSE(hasFile(Cast::Imani));
    EXPECT_FALSE(hasFile(kPlayerId));
}

}  // namespace
