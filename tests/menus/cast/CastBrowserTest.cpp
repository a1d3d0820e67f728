/*
 * Drives the cast browser from the home screen with simulated taps, drags and the back key, then
 * checks the page in the centre, the events sent and the screen left on top. SetUp launches a
 * season with known points, interests and sign; open() enters the browser by a name on the shelf,
 * and swipe() turns its pages. The text and width helpers read from whichever cell is in the
 * centre, so they are meant for pages at rest. Pages count from the player at 0, then Imani 1,
 * Mateo 2, Juno 3 and Fergus 4.
 */
#include "menus/cast/CastPreviewCell.h"
#include "menus/cast/CastPreviewMenu.h"
#include "model/cast/PlayerCastState.h"
#include "model/records/CharacterProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/text/EngineLabel.h"
#include "support/HomeTest.h"

namespace {

class CastBrowser : public HomeTest {
protected:
    static constexpr int kRewardDress = 1700000;
    static constexpr EngineVec2 kOnCard{375, 800};
    static constexpr EngineVec2 kAboveCard{375, 1260};

    void SetUp() override {
        launchHome(1, [](SeasonState& begun) {
            // These points decide the labels checked below: Imani's 24 read as a love status of
            // "Smitten", Juno's 7 as a friendship status of "Pals".
            begun.getCharacterState(Cast::Imani)->relationshipPoints = 24;
            begun.getCharacterState(Cast::Juno)->relationshipPoints = 7;
            PlayerCastState& robin = *begun.getPlayerCastState();
            robin.personalityPoints = {{PersonalityType::Sweet, 20}, {PersonalityType::Naughty, 7}};
            robin.interestsIds = {42001, 42003};
            robin.astrologySignProfileId = 41005;
        });
    }

    void open(std::string_view name) {
        player.tapText(name);
        settle();
    }
    // A negative dx leads to the next page and a positive one to the page before. The wait
    // afterwards gives the page time to come to rest, which expectPageAtRest() relies on.
    void swipe(float dx, EngineVec2 from = kOnCard) {
        player.drag(from, from + EngineVec2{dx, 0}, 0.15f);
        player.wait(0.3f);
    }

    CastPreviewMenu& browser() { return *player.waitFor<CastPreviewMenu>(0); }
    template <class T = EngineNode>
    T& onPage(std::string_view name) {
        return *browser().getCentreCell()->layoutNode<T>(name);
    }
    std::string textOf(std::string_view name) { return onPage<EngineLabel>(name).getString(); }
    float widthOf(std::string_view name) { return onPage(name).getContentSize().width; }
    // The index alone could already be right while the page is still sliding, so the page's centre
    // must also lie within half a unit of x 375.
    void expectPageAtRest(int index) {
        EXPECT_EQ(browser().getCurrentIndex(), index);
        EXPECT_NEAR(TestPlayer::centreOf(onPage("rootNode")).x, 375, 0.5f);
    }
};

TEST_F(CastBrowser, SwipesThroughEveryoneOnTheShelfAndStopsAtTheEnds) {
    open("Robin");
    player.screenshot("cast_player");
    EXPECT_EQ(textOf("playerName"), "Robin ");
    EXPECT_FLOAT_EQ(widthOf("barProgress_0"), widthOf("barFront_0") * 0.99f);
    EXPECT_FLOAT_EQ(widthOf("barProgress_1"), 28);
    // The player's page is the first, so a swipe back must spring back to index 0.
    swipe(300);
    expectPageAtRest(0);

    // The page number goes up after its check, so Imani is expected at 1 and Fergus at 4.
    for (int page = 1; const std::string name : {"Imani", "Mateo", "Juno", "Fergus"}) {
        swipe(-200);
        expectPageAtRest(page++);
        EXPECT_EQ(textOf("castName"), name + ' ');
        player.screenshot("cast_" + name);
    }
    swipe(-300);
    expectPageAtRest(4);
    swipe(200);
    EXPECT_EQ(textOf("castName"), "Juno ");
    EXPECT_EQ(textOf("statusLabel") + textOf("statusNameLabel"), "Friendship Status:Pals");
    // Opening Robin's page counts once, the four pages forward once each and the return to Juno
    // once, which makes 6. The two swipes against the ends add nothing.
    EXPECT_EQ(eventsNamed("viewProfile").size(), 6u);
}

TEST_F(CastBrowser, TellsSwipesFromShortDragsAndTaps) {
    open("Imani");
    EXPECT_EQ(textOf("statusLabel") + textOf("statusNameLabel"), "Love Status:Smitten");
    EXPECT_EQ(onPage("statusNameLabel").getColor(), EngineColor3B(255, 3, 110));

    // A drag of 100 is too short to turn the page, where 200 is enough in the test above.
    swipe(-100);
    expectPageAtRest(1);
    player.press(kOnCard);
    player.moveTo({100, 800});
    // The finger has moved 275 to the left, far enough for a swipe, but a cancelled touch must
    // still leave the page where it was.
    player.phone().touch(TouchPhase::Cancelled, {100, 800});
    player.wait(0.3f);
    expectPageAtRest(1);
    player.tapAt(kOnCard);
    settle();
    expectPageAtRest(1);

    player.tapAt(kAboveCard);
    settle();
    EXPECT_EQ(topScreen(), MenuType::Plain);
}

TEST_F(CastBrowser, IsReusedAndWorksAgainHoweverItWasClosed) {
    // The closings differ in when they strike: the second lets the opening finish first, the
    // others interrupt it, and the last clears the menus three steps after the back key has begun
    // to close the browser.
    const std::function<void()> closings[] = {
        [this] { player.pressBackKey(); },
        [this] {
            settle();
            player.tap("exitButton");
        },
        [] { EngineNotificationCenter::get().postNotification(kNotificationChapterWillStart); },
        [] { HudLayer::get()->clearAllMenus(); },
        [this] {
            player.pressBackKey();
            player.step(3);
            HudLayer::get()->clearAllMenus();
        }};

    open("Imani");
    const CastPreviewMenu* first = &browser();
    for (const auto& closeIt : closings) {
        // A round starts with the browser open from the line before the loop or from the previous
        // round, so it is closed properly before the closing under test is tried on a fresh
        // opening.
        player.pressBackKey();
        settle();
        player.tapText("Imani");
        closeIt();
        settle();
        ASSERT_EQ(topScreen(), MenuType::Plain);
        ASSERT_FALSE(TouchBlock::isScreenBlocked());
        EXPECT_EQ(player.find("galleryButton"), nullptr);

        open("Imani");
        // The same object returns, so opacity, hidden buttons or a position left over from an
        // interrupted closing would show in these checks.
        EXPECT_EQ(&browser(), first);
        EXPECT_EQ(browser().getCentreCell()->getOpacity(), 255);
        EXPECT_NE(player.find("galleryButton"), nullptr);
        swipe(-200);
        expectPageAtRest(2);
    }
}

TEST_F(CastBrowser, ThePlayersPageOpensTheClosetAndShowsTheNewLookAfterwards) {
    constexpr EngineVec2 kChestOnShelf{126, 250};
    constexpr EngineVec2 kChestOnPage{385, 800};
    // The look is compared by a single pixel on the figure's chest, once on the shelf and once on
    // the page, so the test notices whether the new outfit is really drawn.
    const EngineColor4B shelfBefore = player.pixel(kChestOnShelf);
    // The dress is collected before the browser opens, and the mark on the edit button is then
    // expected on the page.
    season().updateCollectedLook(kRewardDress, CharacterGender::Female, ChangeLookType::Outfit);
    open("Robin");
    const EngineColor4B pageBefore = player.pixel(kChestOnPage);
    EXPECT_TRUE(onPage("editNotificator").isVisible());

    tapAndSettle("editButton");
    EXPECT_EQ(topScreen(), MenuType::ClosetMenu);
    EXPECT_EQ(player.find("galleryButton"), nullptr);
    tapAndSettle("rightArrow");
    player.screenshot("cast_closet");
    saveCloset();
    settle();

    EXPECT_EQ(topScreen(), MenuType::CastPreviewMenu);
    EXPECT_NE(player.find("galleryButton"), nullptr);
    EXPECT_NE(player.pixel(kChestOnPage), pageBefore);
    player.screenshot("cast_new_look");
    tapAndSettle("exitButton");
    // The shelf's pixel is read after the browser has closed, in the same state in which the first
    // sample was taken.
    EXPECT_NE(player.pixel(kChestOnShelf), shelfBefore);
    player.screenshot("home_new_look");
}

TEST_F(CastBrowser, SkipsInterestsAndSignsThatItCannotShowAndForgetsAShrunkenRow) {
    CharacterProfile& imani = *GameProfile::find<CharacterProfile>(Cast::Imani);
    // The id 1 stands both among the interests and as the sign. The sign's part of the page must
    // then be hidden, and the row must still fill its third place.
    imani.interests = {1, 42001, 42004, 42005, 42009};
    imani.astrologySign = 1;
    // The long name makes the row too wide for its place, so the page has to scale it below 1.
    GameProfile::find<InterestProfile>(42001)->name = "Watching the stars from a very small boat";
    open("Imani");
    EXPECT_EQ(textOf("interestName_2"), "Dancing");
    EXPECT_FALSE(onPage("castAstrology").isVisible());
    EXPECT_LT(onPage("interests").getScale(), 1);

    // Three pages on, the same cell is in the centre.
    for (int i = 0; i < 3; ++i) swipe(-200);
    // From index 1, three swipes lead to Fergus at 4. The reused cell must have dropped Imani's
    // smaller scale and hidden sign.
    EXPECT_EQ(onPage("interests").getScale(), 1);
    EXPECT_TRUE(onPage("castAstrology").isVisible());
}

}  // namespace
