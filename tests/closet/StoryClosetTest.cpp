/*
 * Plays the closet through a scripted player: a story script offers looks, cells are tapped, and
 * reading on to "Dressed." takes the story past the closet. What was worn is then compared with
 * the looks that the season, the bonus conversation or the character on stage holds, and with the
 * recorded events and breadcrumbs. Several cases note the clothes before reading on, because it is
 * moving on in the story that stores the new look. Others open the player's own closet, which is
 * left by its exit button, by saving or by the back key.
 */
#include "ClosetTest.h"
#include "closet/popups/AstrologySignPopup.h"
#include "closet/popups/InterestsPopup.h"
#include "core/device/JavaClasses.h"
#include "menus/tutorials/TutorialMenu.h"
#include "model/achievements/Achievement.h"
#include "model/prompts/TutorialController.h"
#include "reading/screen/ConversationMenu.h"
#include "support/NotificationLog.h"

namespace {

using testing::ElementsAre;

// Options are tapped by their position in these lists, counted from 0, so option 1 of the outfits
// is 1600510. Reordering the ids changes what the cases below put on.
constexpr const char* kEveningWear = R"("character": 0, "characterLookDomain": 0, "looks": {"f": {
    "outfits": [1600530, 1600510, 1600540], "hairstyles": [27358, 27361], "earrings": [31000, 31001],
    "sunglasses": [31500], "opticalGlasses": [31400]}})";

class StoryCloset : public ClosetTest {
protected:
    // Each cell carries its item id as its tag, so the tags in cell order give the options as they
    // are laid out, duplicates included.
    std::vector<int> shownOptions() {
        std::vector<int> ids;
        for (const EngineNode* cell : cells()) ids.push_back(cell->getTag());
        return ids;
    }
};

TEST_F(StoryCloset, WhatItOfferedIsNewInThePlayersOwnClosetOnce) {
    openStoryCloset(kEveningWear);
    EXPECT_THAT(closet().getChoices().getVisibleTabs(),
                ElementsAre(ClosetTabs::Hair, ClosetTabs::MakeUp, ClosetTabs::Outfits, ClosetTabs::Accessories));
    openTab(ClosetTabs::Outfits);
    tapOption(1);
    player.screenshot("closet_story");
    // Inside the story no option carries the mark; it first shows up in the player's own closet.
    EXPECT_FALSE(player.sees("NEW"));
    readUntil("Dressed.");
    EXPECT_EQ(eventsNamed("appearance").at(0)["Category"].asString(), "mid story");
    goHome();

    openOwnCloset();
    // The own closet leaves ClosetMenu::get() null even while it is open, so its closing is
    // checked with player.find instead.
    EXPECT_FALSE(ClosetMenu::get());
    EXPECT_FALSE(player.find("tab_0"));
    openTab(ClosetTabs::Outfits);
    player.screenshot("closet_own");
    // The outfit picked in the story, 1600510, now leads the list, ahead of the two that were
    // offered but not taken.
    EXPECT_THAT(shownOptions(), ElementsAre(1600510, 1600540, 1600530));
    EXPECT_TRUE(player.sees("NEW"));
    player.wait(1);
    player.tap("exitButton");
    player.wait(1);
    EXPECT_FALSE(player.find<ClosetMenu>());

    // The first visit used up the mark, so the same clothes come without it.
    openOwnCloset();
    openTab(ClosetTabs::Outfits);
    EXPECT_FALSE(player.sees("NEW"));
}

TEST_F(StoryCloset, SavingThePlayersOwnWithoutAChangeChangesNothing) {
    openCreation();
    // Choices are made in several tabs first, so that a save which lost or rewrote one of them
    // would show in the comparison below.
    tapOption(2);
    openTab(ClosetTabs::Accessories);
    tapOption(1);
    openTab(ClosetTabs::MakeUp);
    for (const int subCategory : {0, 1, 2}) {
        openSubCategory(subCategory);
        tapOption(2);
        if (player.find("applyButton")) touch("applyButton");
    }
    readUntil("Lantern Cove");
    goHome();

    const auto look = contentsOf(*season().getCurrentPlayerLook());
    // The log starts once the creation is over, so changes made there are not counted. Three saves
    // in a row must then add no notification.
    const NotificationLog log({"lookChanged"});
    for (int visit = 0; visit < 3; ++visit) {
        openOwnCloset();
        saveCloset();
        EXPECT_EQ(contentsOf(*season().getCurrentPlayerLook()), look);
    }
    EXPECT_THAT(log.names(), testing::IsEmpty());
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
}

TEST_F(StoryCloset, OptionalItemsComeOffAndEyewearIsExclusive) {
    openStoryCloset(kEveningWear);
    openTab(ClosetTabs::Outfits);
    tapOption(0);
    EXPECT_EQ(markedOption(), 1600530);

    openTab(ClosetTabs::Accessories);
    tapOption(0);
    EXPECT_TRUE(worn().containsLookType(ChangeLookType::Earrings));
    // A second tap on the worn earrings takes them off, unlike a tap on another option, which
    // would swap them.
    tapOption(0);
    EXPECT_FALSE(worn().containsLookType(ChangeLookType::Earrings));
    // Sunglasses go on first and optical glasses second. Both cannot be worn together, so the
    // later choice pushes out the earlier one.
    for (const int eyewear : {1, 2}) {
        openSubCategory(eyewear);
        tapOption(0);
    }
    EXPECT_FALSE(worn().containsLookType(ChangeLookType::Sunglasses));
    EXPECT_TRUE(worn().containsLookType(ChangeLookType::OpticalGlasses));
}

TEST_F(StoryCloset, ACharacterIsDressedForItsDomainAlone) {
    openScript(R"([{"type": "enter", "character": 5001, "to": 2},
                   {"type": "closet", "character": 5001, "characterLookDomain": 1, "looks": {"f": {"outfits": [1700010]}}},
                   {"type": "narration", "text": "Dressed."}])");
    // Read before the closet is up, since the character's look changes once the story goes on.
    const auto ownClothes = season().getLookForCast(Cast::Imani)->itemIds;
    player.waitFor<ClosetMenu>();
    player.screenshot("closet_character");
    // Nothing has been tapped, yet the closet already wears something it offers, which is why this
    // differs from the character's own clothes.
    const auto picked = worn().itemIds;
    readUntil("Dressed.");

    EXPECT_NE(picked, ownClothes);
    EXPECT_EQ(engine().getMenu()->getActor(Cast::Imani)->getLook()->itemIds, picked);
    // Clothes chosen for another character do not enter the player's collection.
    EXPECT_THAT(season().collectedLooks, testing::IsEmpty());
    // The choice lasts for the chapter; dropping the chapter look brings the character's own
    // clothes back.
    season().resetCharactersChapterLook();
    EXPECT_EQ(season().getLookForCast(Cast::Imani)->itemIds, ownClothes);
}

TEST_F(StoryCloset, ALookForADateIsReportedAsOneAndSparesTheSeasons) {
    openStoryCloset(R"("character": 0, "characterLookDomain": 2, "looks": {"f": {"outfits": [1600530]}})");
    // The closet is open here, but its preview has not reached the season yet, so this still reads
    // the old clothes.
    const auto ownClothes = season().getCurrentPlayerLook()->itemIds;
    const auto picked = worn().itemIds;
    ASSERT_NE(picked, ownClothes);
    readUntil("Dressed.");
    EXPECT_EQ(eventsNamed("appearance").at(0)["Category"].asString(), "date");
    EXPECT_EQ(season().getCurrentPlayerLook()->itemIds, picked);
    // The current look has moved to the date clothes while the entry of the Season domain keeps
    // the old ones.
    EXPECT_EQ(season().getPlayerCastState()->looks.at(CharacterDataDomain::Season)->itemIds, ownClothes);
}

TEST_F(StoryCloset, InABonusConversationTheLookIsKeptForThatConversationAlone) {
    // The bonus script has to be replaced during setup, although it is not played until the main
    // conversation has been left.
    openScript(R"([{"type": "narration", "text": "Hello."}])", [this](GameState&) {
        replaceScript(Sample::kBonusConversation, R"([{"type": "enter", "character": 0, "to": 2},
            {"type": "closet", "character": 0, "looks": {"f": {"outfits": [1600530]}}},
            {"type": "narration", "text": "Dressed."}])");
    });
    waitForTurn();
    goHome();
    const auto ownClothes = season().getCurrentPlayerLook()->itemIds;

    reader().setupBonusReading(Sample::kSeason, Sample::kBonusConversation);
    const auto picked = worn().itemIds;
    ASSERT_NE(picked, ownClothes);
    readUntil("Dressed.");
    const PlayerLook* kept = state().getBonusLookForCast(Sample::kBonusConversation, kPlayerId);
    // An assertion rather than an expectation, because the pointer is dereferenced next.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->itemIds, picked);
    EXPECT_EQ(engine().getMenu()->getActor(kPlayerId)->getLook()->itemIds, picked);
    goHome();
    // Back home the season's look is as before; the choice stays filed under the bonus
    // conversation's id.
    EXPECT_EQ(season().getCurrentPlayerLook()->itemIds, ownClothes);
}

TEST_F(StoryCloset, WonClothesComeSecondWithATrophyAfterTheTutorial) {
    openScript(R"([{"type": "closet", "looks": {"f": {"outfits": [1600530, 1600510]}}}])", [](GameState& game) {
        // Raising the level number to the level count makes the achievement fully won, which adds
        // its outfit to the offer.
        Achievement* sweetTalker = season().getAchievement(40002);
        sweetTalker->levelNum = sweetTalker->getLevelCount();
        game.tutorialController->resetAllTutorials();
    });
    auto* tutorial = player.waitFor<TutorialMenu>();
    // The tutorial holds the closet back: it opens after the tutorial has been closed.
    EXPECT_FALSE(ClosetMenu::get());
    tutorial->exitMenu();
    player.waitUntil([&] { return !player.find<TutorialMenu>(); });

    openTab(ClosetTabs::Outfits);
    player.screenshot("closet_won");
    // 1700000 is not in the script. It is slipped in behind the first scripted outfit, and its
    // cell is the one that bears the trophy.
    EXPECT_THAT(shownOptions(), ElementsAre(1600530, 1700000, 1600510));
    EXPECT_EQ(player.find("achievementIcon")->getParent()->getTag(), 1700000);
}

TEST_F(StoryCloset, OutsideItThePickersWriteIntoThePlayer) {
    openScript(R"([{"type": "narration", "text": "Hello."}])");
    waitForTurn();
    PlayerCastState* ada = season().getPlayerCastState();
    HudLayer::get()->showMenu(AstrologySignPopup::create(ada), true);
    // Both popups are requested before either is answered; the taps then finish the sign first and
    // the interests second.
    HudLayer::get()->showMenu(InterestsPopup::create(ada), true);
    for (const char* text : {"Virgo", "Continue", "Films", "Done"}) player.tapText(text);
    player.wait(1);

    EXPECT_EQ(ada->astrologySignProfileId, 41006);
    EXPECT_EQ(season().notes["astrologySignLowercase"], "virgo");
    // One interest was tapped but two are stored, so the other one was set without a tap here.
    EXPECT_THAT(ada->interestsIds, ElementsAre(42001, 42003));
}

TEST_F(StoryCloset, WithNothingValidToOfferItStillWorks) {
    openStoryCloset(R"("character": 5001, "looks": {"f": {"hairstyles": [7, 8], "outfits": []}})");
    EXPECT_THAT(cells(), testing::IsEmpty());
    // Each rejected id is followed by a comma, the last one too, so 7 and 8 give "7,8,".
    EXPECT_THAT(java().calls(JavaPalvex::leaveBreadcrumb), testing::Contains(std::tuple("Closet menu bad Ids: 7,8,")));
    touch("leftArrow");
    touch("rightArrow");
    readUntil("Dressed.");
}

TEST_F(StoryCloset, TheBackKeyDuringAnAnimationLeavesWithoutSavingAndTheGameHears) {
    openStoryCloset(kEveningWear);
    const auto before = contentsOf(*season().getCurrentPlayerLook());
    player.tap("rightArrow");
    // A precondition: had the animation already ended, leaving now would not show that the touch
    // block is released.
    ASSERT_TRUE(TouchBlock::isScreenBlocked());
    goHome();
    EXPECT_FALSE(player.find<ClosetMenu>());
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
    EXPECT_EQ(contentsOf(*season().getCurrentPlayerLook()), before);

    openOwnCloset();
    player.tap("createButton");
    player.tapText("Yes");
    // Long enough for the confirmed change to begin and short enough to still be within its
    // animation, as the next assertion verifies.
    player.wait(0.7F);
    ASSERT_TRUE(TouchBlock::isScreenBlocked());
    player.pressBackKey();
    EXPECT_FALSE(player.find<ClosetMenu>());
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
}

TEST_F(StoryCloset, ALongListIsBuiltAPageAtATime) {
    std::string freckles = "33000";
    // One 33000 and 499 times 33001 make 500 entries. Repeated ids are not merged, or the list
    // could not fill two pages.
    for (int more = 1; more < 500; ++more) freckles += ", 33001";
    openStoryCloset(R"("character": 0, "looks": {"f": {"freckles": [)" + freckles + "]}}");
    EXPECT_EQ(cells().size(), 12);

    player.drag({375, 150}, {375, 380});
    player.wait(1);
    // One drag adds one page of 12 cells, and the rest of the 500 stay unbuilt.
    EXPECT_EQ(cells().size(), 24);
    // 0 is neither of the offered ids, so no cell counts as marked.
    EXPECT_EQ(markedOption(), 0);
}

}  // namespace
