/*
 * Runs scripts through the reading screen and checks its widgets: meters, counters, hint, panels,
 * dates, status cards and banners. A test may first adjust the saved state through the hook given
 * to openScript, then makes its picks and compares texts, node sizes, timings and pictures with
 * the points that end up saved. What lasts a few frames is gathered by per-frame hooks into shared
 * records, which are judged at the end. Nodes whose last state matters are held by managed
 * pointers taken before the pick that makes them leave. Helpers at the top turn screenshots into
 * contrast values and single nodes into pictures.
 */
#include "menus/tutorials/TutorialMenu.h"
#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/prompts/TutorialController.h"
#include "model/season/SeasonState.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/text/EngineLabel.h"
#include "reading/banners/InGameNotificationController.h"
#include "reading/bubbles/SpeechChoice.h"
#include "reading/dates/DateMeter.h"
#include "reading/dates/DateOverlays.h"
#include "reading/overlays/EventOverlays.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/widgets/CharacterInfo.h"
#include "reading/widgets/ChooseNPCMenu.h"
#include "reading/widgets/Counters.h"
#include "reading/widgets/HintBubble.h"
#include "reading/widgets/PersonalityMeter.h"
#include "reading/widgets/RelationshipMeter.h"
#include "reading/widgets/WidgetParts.h"
#include "support/ReadingTest.h"

namespace {

/// How well a text of `ink` reads on `ground`, from 1 to 21.
double contrastOf(const EngineColor3B& ink, const EngineColor4B& ground) {
    // Drops the ground's alpha. The leading :: reaches the function outside this namespace;
    // without it the name would be found here first, as this very function.
    return ::contrastOf(ink, EngineColor3B{ground.r, ground.g, ground.b});
}

/// How well the label reads in `picture`: its letters as drawn, which is the colour nearest to its own within its text,
/// against what is drawn just beside them, on the side where they read worst.
double contrastAround(const EngineLabel& label, const EngineImage& picture) {
    // World y grows upwards while the picture's rows count from the top, so y is turned over: in a
    // picture 100 rows high, y 30 is read from row 70. One world unit is taken as one pixel.
    const auto pixelAt = [&picture](EngineVec2 point) {
        return picture.getPixel(static_cast<int>(point.x), picture.getHeight() - static_cast<int>(point.y));
    };
    // The squared distance is enough, since the values are merely compared with each other.
    const auto distance = [](const EngineColor4B& drawn, const EngineColor3B& colour) {
        const auto square = [](int difference) { return difference * difference; };
        return square(drawn.r - colour.r) + square(drawn.g - colour.g) + square(drawn.b - colour.b);
    };
    const EngineVec2 middle = label.convertToWorldSpace(label.getContentSize().center());
    const EngineSize text = label.getTextSize();
    const EngineColor3B colour = label.getDisplayedColor();
    // The middle may fall between two letters, so it is just a starting value. The scan replaces
    // it with whatever drawn pixel comes closest to the label's colour, which skips the blended
    // edges of the letters.
    EngineColor4B ink = pixelAt(middle);
    for (float x = middle.x - text.width / 2; x < middle.x + text.width / 2; ++x) {
        for (float y = middle.y - text.height / 2; y < middle.y + text.height / 2; ++y) {
            const EngineColor4B drawn = pixelAt({x, y});
            if (distance(drawn, colour) < distance(ink, colour)) ink = drawn;
        }
    }

    // Starts at the top of the scale, so the first side that is measured can only lower it or
    // leave it.
    double lowest = 21;
    // The four samples lie 6 units outside the text's box: for a text 100 wide, the side ones are
    // 56 from its middle.
    for (const EngineVec2 step : {EngineVec2{text.width / 2 + 6, 0}, EngineVec2{-text.width / 2 - 6, 0},
                                  EngineVec2{0, text.height / 2 + 6}, EngineVec2{0, -text.height / 2 - 6}}) {
        const EngineColor4B ground = pixelAt(middle + step);
        lowest = std::min(lowest, contrastOf(EngineColor3B{ink.r, ink.g, ink.b}, ground));
    }
    return lowest;
}

/// What the node alone draws where it stands, in a picture of the screen's size whose first row is the top.
EngineImage drawnAlone(EngineNode& node, const EngineImage& screen) {
    // Two points give the placement: the node's origin, and a point one unit along its x axis. If
    // they land at x 200 and 201.5, the scale is 1.5. This holds for a node that is not rotated
    // and is scaled alike both ways.
    const EngineVec2 corner = node.convertToWorldSpace({});
    const float scale = node.convertToWorldSpace({1, 0}).x - corner.x;
    const EngineRenderTexture* drawn =
        node.renderToTextureTransform(EngineSize(screen.getWidth(), screen.getHeight()), corner, scale, 0);
    // A node that yields no texture gives an empty picture, so a caller should check the size
    // before reading pixels.
    return drawn ? drawn->readImage() : EngineImage(0, 0);
}

// The inherited constructors let a derived fixture pass another screen size, as the tablet one
// does.
class Widgets : public ReadingTest {
protected:
    using ReadingTest::ReadingTest;

    // Returns the seconds waited, so it also measures how long a widget stays. One that has not
    // come up yet counts as gone: wait for it first when the time matters.
    template <class Widget>
    float waitUntilGone() {
        return player.waitUntil([this] { return !player.find<Widget>(); });
    }
    // The node must exist. The width is its own, before any scale.
    float widthOf(std::string_view name) { return player.find(name)->getContentSize().width; }
    /// From 5 points the date's 8 lift Imani over her first status's limit of 10, and the tap brings its closing card.
    void closeTheDateThatLiftsImaniOverHerFirstStatus();
};

// "Yes" moves both meters and "No" moves neither, so one script serves the tests of a gain and of
// none.
constexpr char kBothMeters[] = R"([
    {"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [
        {"text": "Yes", "gainRelationshipPoints": 5, "personality": {"type": 2, "points": 40}},
        {"text": "No"}]},
    {"type": "narration", "text": "Good."}])";

TEST_F(Widgets, BothMetersShowThePicksGainAndLeave) {
    openScript(kBothMeters, [](GameState& game) {
        CharacterState& imani = *game.getCharacterStateForSeason(Sample::kSeason, Cast::Imani);
        imani.relationshipPoints = 8;
        imani.relationshipPointsType = RelationshipPointsType::Default;
    });
    readUntilChoice();
    // The meter is fetched before the pick, as its percentage is read later while the status card
    // is up.
    const AutoManagedPtr meter = player.find<RelationshipMeter>();
    // The pick gives points of personality type 2, so this bar must grow. Its starting width also
    // stands for the untouched bar 0 in the comparison below.
    const float emptyBar = widthOf("barProgress_2");
    EXPECT_FALSE(reader().canHeadshotsBeVisible());
    player.screenshot("meters");

    player.tapText("Yes");
    player.wait(1.1f);
    player.screenshot("meters_flight");
    player.waitFor<RelationshipStatusChangeOverlay>();
    // The 8 points set above and the 5 gained make 13, and 13/30 is 43.3 percent.
    EXPECT_NEAR(meter->getPercentage(), 43.3, 0.1);
    EXPECT_GT(widthOf("barProgress_2"), emptyBar + 10);
    EXPECT_EQ(widthOf("barProgress_0"), emptyBar);
    player.wait(0.7f);
    player.screenshot("meters_status");

    waitUntilGone<RelationshipMeter>();
    waitUntilGone<PersonalityMeter>();
    EXPECT_EQ(pointsWith(Cast::Imani), 13);
    // Headshots are held back while the meters are up and are allowed again once both have gone.
    EXPECT_TRUE(reader().canHeadshotsBeVisible());
}

TEST_F(Widgets, ALossShrinksTheBar) {
    openScript(
        R"([{"type": "choice", "relationshipInterestId": 5001, "text": "Well?",
                    "options": [{"text": "Never", "gainRelationshipPoints": -3}]},
                   {"type": "narration", "text": "Oh."}])",
        [](GameState& game) { game.getCharacterStateForSeason(Sample::kSeason, Cast::Imani)->relationshipPoints = 8; });
    readUntilChoice();
    // The bar is held because its final width is read after the meter that contains it has left.
    const AutoManagedPtr bar = player.find("progress");
    const float before = bar->getContentSize().width;
    player.tapText("Never");
    player.waitForText("-3");
    // A loss carries its own sign, so the badge must not put a plus in front of it.
    EXPECT_FALSE(player.sees("+-3"));
    waitUntilGone<RelationshipMeter>();
    // 8 points less 3 leaves 5, so the bar ends at five eighths of its first width.
    EXPECT_NEAR(bar->getContentSize().width, before * 5 / 8, 1);
    EXPECT_EQ(pointsWith(Cast::Imani), 5);
}

// The first status reaches up to 10 points, the second up to 20. The choices come one after the other, while the meters
// of the one before are still up.
TEST_F(Widgets, EachChoiceHasMetersOfItsOwnAndAStatusIsGreetedOnlyOnTheWayUp) {
    // From 8 points the picks lead to 13, 8 and 13 again. The limit of 10 is passed upwards twice,
    // but the second time the status has been greeted before, so just the first pick brings a
    // card.
    openScript(
        R"([
        {"type": "choice", "relationshipInterestId": 5001, "text": "First?",
         "options": [{"text": "Closer", "gainRelationshipPoints": 5, "personality": {"type": 0, "points": 10}}]},
        {"type": "choice", "relationshipInterestId": 5001, "text": "Then?",
         "options": [{"text": "Apart", "gainRelationshipPoints": -5, "personality": {"type": 2, "points": 10}}]},
        {"type": "choice", "relationshipInterestId": 5001, "text": "And now?",
         "options": [{"text": "Closer again", "gainRelationshipPoints": 5, "personality": {"type": 0, "points": 10}}]},
        {"type": "narration", "text": "Done."}])",
        [](GameState& game) { game.getCharacterStateForSeason(Sample::kSeason, Cast::Imani)->relationshipPoints = 8; });
    const auto pickAndSeeIfGreeted = [this](std::string_view option, std::string_view badge) {
        readUntilChoice();
        const AutoManagedPtr meter = player.find<RelationshipMeter>();
        const AutoManagedPtr personality = player.find<PersonalityMeter>();
        // The meters of the choice before may still be on screen. Those found here must be
        // unspent, which shows that this choice got its own pair.
        EXPECT_TRUE(meter && !meter->isSpent()) << option;
        EXPECT_TRUE(personality && !personality->isSpent()) << option;
        player.tapText(option);
        player.waitForText(badge);
        bool greeted = false;
        player.waitUntil([&] {
            // The result is latched on every poll, so a card that comes and goes before the meters
            // have left still counts.
            greeted = greeted || player.find<RelationshipStatusChangeOverlay>();
            return !meter->isRunning() && !personality->isRunning();
        });
        // The card is waited out before returning, or the next pick would see it and count it as
        // its own greeting.
        player.waitUntil([this] { return !player.find<RelationshipStatusChangeOverlay>(); });
        return greeted;
    };
    EXPECT_TRUE(pickAndSeeIfGreeted("Closer", "+5"));
    EXPECT_FALSE(pickAndSeeIfGreeted("Apart", "-5"));
    EXPECT_FALSE(pickAndSeeIfGreeted("Closer again", "+5"));
    readUntil("Done.");
    EXPECT_EQ(pointsWith(Cast::Imani), 13);
}

// The bar takes two seconds to reach the second status's limit, and the next pick falls back over it meanwhile.
TEST_F(Widgets, AStatusReachedIsGreetedThoughThePickAfterItFallsBackBeforeTheCardComes) {
    // The picks add 30 and then take 25, which leaves the 5 points checked at the end. The first
    // passes the limits of 10 and 20, and the second falls back under both.
    openScript(
        R"([
        {"type": "choice", "relationshipInterestId": 5001, "text": "First?",
         "options": [{"text": "Closer", "gainRelationshipPoints": 30}]},
        {"type": "choice", "relationshipInterestId": 5001, "text": "Then?",
         "options": [{"text": "Apart", "gainRelationshipPoints": -25}]},
        {"type": "narration", "text": "Done."}])",
        [](GameState& game) {
            game.getCharacterStateForSeason(Sample::kSeason, Cast::Imani)->relationshipPointsType =
                RelationshipPointsType::Default;
        });
    readUntilChoice();
    player.tapText("Closer");
    readUntilChoice();
    player.tapText("Apart");
    // The card must not be up yet. Otherwise it would have come before the fall, and the test
    // would not cover the case it is for.
    ASSERT_EQ(player.find<RelationshipStatusChangeOverlay>(), nullptr);
    player.waitFor<RelationshipStatusChangeOverlay>();
    readUntil("Done.");
    EXPECT_EQ(pointsWith(Cast::Imani), 5);
}

TEST_F(Widgets, ThePlayersPanelShowsAJobOnceOneIsNoted) {
    // The panel is hidden and shown again around the note, so the second showing has to take the
    // job into account.
    openScript(R"([{"type": "show_character_info", "characterId": 0}, {"type": "narration", "text": "Idle."},
                   {"type": "hide_character_info"}, {"type": "note", "key": "job", "text": "baker"},
                   {"type": "show_character_info", "characterId": 0}, {"type": "narration", "text": "Busy."}])");
    readUntil("Idle.");
    player.screenshot("info_player");
    EXPECT_TRUE(player.sees("ADA"));
    EXPECT_EQ(player.find("characterOccupation"), nullptr);
    EXPECT_EQ(player.find("characterInfo")->getPositionY(), 65);

    // The job is noted in lower case and shown with a capital. Its row replaces the one for age
    // and country, and the panel stands 30 units higher, at 95 instead of 65.
    readUntil("Busy.");
    player.screenshot("info_player_job");
    EXPECT_TRUE(player.sees("Baker"));
    EXPECT_EQ(player.find("characterAgeAndCountry"), nullptr);
    EXPECT_EQ(player.find("characterInfo")->getPositionY(), 95);
}

TEST_F(Widgets, MetersWithoutAGainLeaveAtOnce) {
    openScript(kBothMeters);
    readUntilChoice();
    player.tapText("No");
    EXPECT_LT(waitUntilGone<RelationshipMeter>(), 0.2);
    // This wait starts when the other meter has gone, so the personality meter may take a little
    // longer in all than the 0.5 s allowed here.
    EXPECT_LT(waitUntilGone<PersonalityMeter>(), 0.5);
}

TEST_F(Widgets, AMeterWaitsForItsTutorialAndNotForOneThatWasDropped) {
    openScript(kBothMeters, [](GameState& game) { game.tutorialController->resetAllTutorials(); });
    player.waitFor<TutorialMenu>();
    // Two seconds give the relationship meter the chance to come too early, while its tutorial is
    // still up. The personality meter is not held back by that tutorial.
    player.wait(2);
    EXPECT_EQ(player.find<RelationshipMeter>(), nullptr);
    EXPECT_NE(player.find<PersonalityMeter>(), nullptr);

    // The tap dismisses the tutorial, which is what the relationship meter was waiting for.
    player.tapAt(kPage);
    player.waitFor<RelationshipMeter>();
}

TEST_F(Widgets, TheHintTheCountersAndThePanelComeBackAfterARestart) {
    // The counts can be followed through the script: 1,000 less 300 is 700, and 1800 seconds off
    // 12:00 is 11:30. The last reduction is larger than what remains, and the counter must stop at
    // 00:00.
    openScript(R"([{"type": "show_prize_money"}, {"type": "start_sex_ban_counter"},
                   {"type": "show_hint_bubble", "text": "A hint for [playerName], long enough to need three rows of the panel that it is shown in."},
                   {"type": "show_character_info", "character": 5002, "characterId": 5002},
                   {"type": "narration", "text": "All up."},
                   {"type": "hide_hint_bubble"}, {"type": "hide_character_info"},
                   {"type": "reduce_sex_ban_counter", "reduction": 1800},
                   {"type": "update_prize_money", "amount": -300},
                   {"type": "narration", "text": "Less."},
                   {"type": "reduce_sex_ban_counter", "reduction": 99999},
                   {"type": "narration", "text": "Over."}])",
               [](GameState& game) { game.getSeasonState(Sample::kSeason)->prizeMoney = 1000; });
    readUntil("All up.");
    relaunch();
    // The widgets were put up by instructions before this line, so after the relaunch they must be
    // rebuilt from the saved state.
    readUntil("All up.");
    player.wait(2);
    for (const char* text : {"$ 1,000", "12:00", "A hint for Ada", "MATEO"}) EXPECT_TRUE(player.sees(text)) << text;
    player.screenshot("widgets");

    readUntil("Less.");
    player.waitForText("$ 700");
    player.waitForText("11:30");
    // The prize money leaves by itself once it has shown the new sum. By then the hint and the
    // panel must be gone as well.
    waitUntilGone<PrizeMoney>();
    EXPECT_EQ(player.find<HintBubble>(), nullptr);
    EXPECT_EQ(player.find<CharacterInfo>(), nullptr);
    EXPECT_EQ(season().prizeMoney, 700);

    readUntil("Over.");
    player.waitForText("00:00");
    waitUntilGone<SexBanCounter>();
}

// A screen that is resumed while up follows the saved state, not what it showed before.
TEST_F(Widgets, AResumedScreenDropsAnEndedBanAndRedrawsItsMeter) {
    openScript(
        R"([{"type": "start_sex_ban_counter"},
                   {"type": "choice", "relationshipInterestId": 5001, "text": "Well?",
                    "options": [{"text": "Yes", "gainRelationshipPoints": 5}]},
                   {"type": "narration", "text": "Good."}])",
        [](GameState& game) { game.getCharacterStateForSeason(Sample::kSeason, Cast::Imani)->relationshipPoints = 8; });
    readUntilChoice();
    // The counter and the meter must both be up beforehand, or their later states would say
    // nothing about the resume.
    ASSERT_NE(player.find<SexBanCounter>(), nullptr);
    const AutoManagedPtr meter = player.find<RelationshipMeter>();
    ASSERT_NE(meter, nullptr);
    const float before = meter->getPercentage();

    // The state is changed directly, with no instruction that would tell the widgets. Resuming the
    // open screen has to pick up both changes.
    season().deactivateSexBanCounter();
    season().getCharacterState(Cast::Imani)->relationshipPoints = 16;
    engine().getMenu()->resumeConversationMenu();

    EXPECT_EQ(player.find<SexBanCounter>(), nullptr);
    // The points went from 8 to 16, so the percentage doubles. It is read without any wait, as the
    // redraw must not depend on an animation.
    EXPECT_NEAR(meter->getPercentage(), 2 * before, 0.1);
}

TEST_F(Widgets, ThePickOfACharacterDecidesTheBranchAndTheLoveInterest) {
    openScript(
        R"([{"type": "choose_npc", "description": "Who walks with you along the beach tonight?", "saveLoveInterest": true, "options": [
                       {"characterId": 5001}, {"characterId": 5002, "next": 9}, {"characterId": 5003}, {"characterId": 5004}, {"characterId": 77}]},
                   {"type": "narration", "text": "Not him."},
                   {"id": 9, "type": "narration", "text": "Him."}])");
    // Five options give four cells: the entry with id 77 gets none.
    EXPECT_EQ(player.waitFor<ChooseNPCMenu>()->getCells().size(), 4);
    // Nobody is picked yet, so this tap must not close the menu; the taps on names that follow
    // need it open.
    player.tap("selectButton");
    player.tapText("Juno");
    // The later tap replaces the earlier one. The final pick decides both the jump to instruction
    // 9, past "Not him.", and the saved love interest.
    player.tapText("Mateo");
    player.screenshot("choose_npc");
    player.tap("selectButton");
    player.waitForText("Him.");
    EXPECT_FALSE(player.sees("Not him."));
    EXPECT_EQ(season().loveInterestId, Cast::Mateo);
}

// The two picks are worth 6 and 5, but the date is limited to 8, so its counter reads +6 and then
// +8, not +11.
constexpr char kDate[] = R"([
    {"type": "start_date", "characterId": 5001, "maxPoints": 8},
    {"type": "choice", "relationshipInterestId": 5001, "text": "First?", "options": [{"text": "Six", "gainRelationshipPoints": 6}]},
    {"type": "choice", "relationshipInterestId": 5001, "text": "Second?", "options": [{"text": "Five", "gainRelationshipPoints": 5}]},
    {"type": "narration", "text": "Home."}, {"type": "end_date"}, {"type": "narration", "text": "After."}])";

// Returns just after the tap that leaves "Home." and starts the date's end, with the points not
// yet paid. Paid in full they make 5 + 8 = 13, past the limit of 10. Callers go on from the
// closing card.
void Widgets::closeTheDateThatLiftsImaniOverHerFirstStatus() {
    openScript(kDate, [](GameState& game) {
        CharacterState& imani = *game.getCharacterStateForSeason(Sample::kSeason, Cast::Imani);
        imani.relationshipPoints = 5;
        imani.relationshipPointsType = RelationshipPointsType::Default;
    });
    choose("Six");
    choose("Five");
    player.waitForText("+8");
    player.wait(0.5f);
    player.tapAt(kPage);
}

TEST_F(Widgets, ADateCollectsPointsUpToItsLimitAndPaysThemInItsClosingCard) {
    openScript(kDate);
    player.waitFor("dateLogo");
    player.wait(1.4f);
    // The picture is taken once the logo has had 1.4 s to settle, and the contrast is measured in
    // that same picture. A ratio of 4.5 is the WCAG minimum for normal text.
    const EngineImage picture = player.screenshot("date_start");
    // The title is read against the heart.
    EXPECT_GE(contrastAround(*player.findText("It's a date"), picture), 4.5);

    choose("Six");
    player.wait(2.5f);
    EXPECT_TRUE(player.sees("+6"));
    // During a date the choice's points go into the heart, so no relationship meter comes up for
    // it.
    EXPECT_EQ(player.find<RelationshipMeter>(), nullptr);
    player.screenshot("date_meter");
    choose("Five");
    player.waitForText("+8");
    player.wait(0.5f);
    // The date holds all 8 points by now, but nothing is saved with the character until the
    // closing card pays them.
    EXPECT_EQ(pointsWith(Cast::Imani), 0);

    player.tapAt(kPage);
    ASSERT_NE(player.find<EndDateOverlay>(), nullptr);
    // A copy of the points flies from the heart's counter into the picture, while the counter stays in the heart and
    // counts down as the heart empties.
    struct ClosingCard {
        int framesWithoutCounter = 0;
        std::vector<std::string> counts;
        std::vector<float> fillAtEachCount;
        std::vector<EngineVec2> flight;
        EngineVec2 counterAtTakeOff;
        EngineVec2 picture;
    };
    // Shared with the hook by value, so the record stays valid for as long as the hook may run,
    // even if an assertion ends the test early.
    const auto seen = std::make_shared<ClosingCard>();
    player.afterEachFrame([this, seen] {
        // Frames before and after the closing card are left out, so a missing counter counts as an
        // error just while the card is up.
        if (!player.find<EndDateOverlay>()) return;
        const auto* counter = dynamic_cast<EngineLabel*>(player.find("currentPointsLabel"));
        if (!counter) return void(++seen->framesWithoutCounter);
        // A new entry is made when the text changes, which reduces the frames to the sequence of
        // counts, each with the fill's height at that moment.
        if (seen->counts.empty() || seen->counts.back() != counter->getString()) {
            seen->counts.push_back(counter->getString());
            seen->fillAtEachCount.push_back(player.find("fillNode")->getPositionY());
        }
        if (const EngineNode* copy = player.find("pointsLabel")) {
            // The take-off point is recorded once, in the first frame that has the copy. The
            // picture's place is read again in each later frame, so the end of the flight is
            // compared with where the picture was last seen.
            if (seen->flight.empty()) seen->counterAtTakeOff = worldPositionOf(*counter);
            seen->flight.push_back(worldPositionOf(*copy));
            if (RelationshipMeter* meter = player.find<RelationshipMeter>())
                seen->picture = meter->getAvatarWorldPosition();
        }
    });
    // The points are saved about 2.65 s after the card came up, with the count-down still to
    // follow.
    EXPECT_NEAR(player.waitUntil([] { return pointsWith(Cast::Imani) == 8; }), 2.65, 0.08);
    EXPECT_TRUE(player.sees("+8"));
    player.screenshot("date_end");
    player.wait(0.75f);
    player.screenshot("date_end_count_down");
    const auto* counter = static_cast<EngineLabel*>(player.find("currentPointsLabel"));
    ASSERT_NE(counter, nullptr);
    EXPECT_GT(counter->getDisplayedOpacity(), 0);
    // 0.75 s after the payment the count must be in its middle, between +5 and +3, and the counter
    // must still be visible.
    EXPECT_THAT(counter->getString(), testing::MatchesRegex("\\+[3-5]"));
    // The trace grows when the next instruction runs, so its length is noted here and the wait
    // ends with the card. The parts add up to about 2.65 + 0.75 + 2.75 = 6.15 s.
    const auto steps = engine().getTrace().size();
    EXPECT_NEAR(player.waitUntil([steps] { return engine().getTrace().size() > steps; }), 2.75, 0.08);
    readUntil("After.");
    EXPECT_EQ(player.find<DateMeter>(), nullptr);

    EXPECT_EQ(seen->framesWithoutCounter, 0);
    // The whole sequence is compared, so a skipped number or one shown twice with another in
    // between would fail.
    EXPECT_THAT(seen->counts, testing::ElementsAre("+8", "+7", "+6", "+5", "+4", "+3", "+2", "+1", "+0"));
    // The fill falls with every count.
    const auto& fill = seen->fillAtEachCount;
    // Looks for a neighbouring pair in which the first height is not above the second. Heights of
    // 40, 35, 35 would be caught at the last pair, so finding nothing means a fall at every count.
    EXPECT_TRUE(std::ranges::adjacent_find(fill, std::less_equal{}) == fill.end()) << testing::PrintToString(fill);
    // More than 30 frames must have been seen, so that the first and last positions below belong
    // to a real flight.
    ASSERT_GT(seen->flight.size(), 30U);
    EXPECT_LT(seen->flight.front().distance(seen->counterAtTakeOff), 1);
    // The landing may miss by a twentieth of the distance flown: 20 units for a way of 400.
    const float way = seen->counterAtTakeOff.distance(seen->picture);
    EXPECT_LT(seen->flight.back().distance(seen->picture), way / 20) << way;
}

// Below the troughs of its waves the fill is one colour in every frame, as the waves speed while it rises and falls,
// and while the closing card fades it, where the strips that overlap must fade as one.
TEST_F(Widgets, TheHeartsFillShowsNoSeamBetweenItsWaves) {
    openScript(kDate);
    // Layout units below the fill's level where both waves cover it in full.
    constexpr float kBelowTroughs = 8;
    // Below this the picture's straight colour is too coarse to compare.
    constexpr int kFaintest = 40;
    struct Fill {
        int framesSeen = 0;
        int fadingFramesSeen = 0;
        std::vector<std::string> seams;
    };
    const auto seen = std::make_shared<Fill>();
    // The hook examines the fill in each frame on its own texture, so nothing drawn in front of it
    // can be taken for a seam.
    player.afterEachFrame([this, seen] {
        EngineNode* fill = player.find("fillNode");
        // The fill must stand at least 16 units high. With 8 of them skipped under its level, some
        // rows are then left to compare.
        if (!fill || fill->getPositionY() < 2 * kBelowTroughs) return;
        // What draws the fill, as it fades.
        EngineNode* drawing = fill->getParent();
        const int opacity = drawing->getDisplayedOpacity();
        if (opacity < kFaintest) return;
        const EngineSize area = drawing->getContentSize();
        const EngineRenderTexture* drawn = drawing->renderToTexture({}, area, EngineColor4F::CLEAR);
        // In a hook this ends the current frame's check and records a failure; the test itself
        // goes on.
        ASSERT_NE(drawn, nullptr);
        const EngineImage picture = drawn->readImage();
        // The fill's height counts from the bottom and the rows from the top. In an area 100 high
        // with the fill at 60, checking starts at row 40 + 8 = 48 and goes down to the last one.
        const int firstDeepRow = static_cast<int>(area.height - fill->getPositionY() + kBelowTroughs);
        // One pixel at the left edge serves as the reference for all the others. A difference of
        // up to 2 in a channel is allowed for rounding.
        const EngineColor4B colour = picture.getPixel(0, firstDeepRow);
        for (int y = firstDeepRow; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                const EngineColor4B other = picture.getPixel(x, y);
                if (std::max({std::abs(other.r - colour.r), std::abs(other.g - colour.g), std::abs(other.b - colour.b),
                              std::abs(other.a - colour.a)}) > 2) {
                    seen->seams.push_back(std::to_string(seen->framesSeen) + " at opacity " + std::to_string(opacity) +
                                          ": row " + std::to_string(y) + ", column " + std::to_string(x));
                    // Ends the outer loop as well, so a frame adds at most one entry and a long
                    // seam does not flood the message.
                    y = picture.getHeight();
                    break;
                }
            }
        }
        ++seen->framesSeen;
        if (opacity < EngineNode::kOpaque) ++seen->fadingFramesSeen;
    });
    choose("Six");
    choose("Five");
    player.waitForText("+8");
    player.wait(0.5f);
    player.tapAt(kPage);
    readUntil("After.");
    // An empty list of seams means something only if enough frames were examined, both in full
    // colour and while fading.
    EXPECT_GT(seen->framesSeen, 60);
    EXPECT_GT(seen->fadingFramesSeen, 10);
    EXPECT_THAT(seen->seams, testing::IsEmpty()) << seen->framesSeen;
}

// The fill reaches the heart's outline all round, up to the tops of both lobes, and the outline keeps it in.
TEST_F(Widgets, AtTheDatesMaximumTheFillTakesTheWholeHeart) {
    openScript(kDate);
    choose("Six");
    choose("Five");
    player.waitForText("+8");
    // Until the fill has arrived and the burst of hearts has gone.
    player.waitUntil([this] { return !player.find<TouchFilterLayer>(); });
    player.waitUntil([this] { return player.find("particleHolder")->getChildrenCount() == 0; });
    const EngineImage screen = player.screenshot("date_meter_full");

    // The heart's dark back, drawn first, gives its shape; its outline and counter are drawn over the fill.
    EngineNode* fillArea = player.find("progressNode");
    // The order of the children is relied on: the dark back is the first, and the outline comes
    // directly after the node that holds the fill. Reordering them would make this test compare
    // the wrong pictures.
    const auto& parts = player.find("heartNode")->getChildren();
    const auto behindOutline = std::ranges::find(parts, fillArea, &AutoManagedPtr<EngineNode>::get);
    ASSERT_NE(behindOutline, parts.end());
    const EngineImage shape = drawnAlone(*parts.front(), screen);
    const EngineImage outline = drawnAlone(**std::next(behindOutline), screen);
    const EngineImage counter = drawnAlone(*player.find("currentPointsLabel"), screen);
    const EngineImage liquid = drawnAlone(*fillArea, screen);
    // Guards the pixel loops below, because a node that could not be drawn gives a picture of size
    // 0.
    ASSERT_EQ(shape.getWidth(), screen.getWidth());
    const EngineColor3B fill = player.find("progress_0")->getDisplayedColor();

    const auto at = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    int inside = 0;
    std::vector<std::string> unfilled;
    std::vector<std::string> spilt;
    for (int y = 0; y < screen.getHeight(); ++y) {
        for (int x = 0; x < screen.getWidth(); ++x) {
            const bool inHeart = shape.getPixel(x, y).a != 0;
            const bool underOutline = outline.getPixel(x, y).a != 0;
            // Fill outside the heart's shape is spilt unless the outline lies there too, as the
            // outline hides it.
            if (liquid.getPixel(x, y).a != 0 && !inHeart && !underOutline) spilt.push_back(at(x, y));
            // Pixels under the outline or the counter show those and not the fill, so they are
            // left out of the comparison.
            if (!inHeart || underOutline || counter.getPixel(x, y).a != 0) continue;

            ++inside;
            const EngineColor4B drawn = screen.getPixel(x, y);
            // Compared with the fill's own colour in the finished screenshot, with the same
            // tolerance of 2 per channel as in the seam test.
            if (std::max({std::abs(drawn.r - fill.r), std::abs(drawn.g - fill.g), std::abs(drawn.b - fill.b)}) > 2)
                unfilled.push_back(at(x, y));
        }
    }
    // Makes sure that the shape was really found: with few or no pixels inside, the empty lists
    // below would prove nothing.
    EXPECT_GT(inside, 10000);
    EXPECT_THAT(unfilled, testing::IsEmpty()) << unfilled.size() << " of " << inside << " pixels";
    EXPECT_THAT(spilt, testing::IsEmpty()) << spilt.size() << " pixels";
}

// From 5 points the date's 8 lift Imani over the first status's limit of 10, while its closing card hides the story.
TEST_F(Widgets, AStatusThatADateReachesIsGreetedWholeOnceItsClosingCardHasGone) {
    closeTheDateThatLiftsImaniOverHerFirstStatus();
    ASSERT_NE(player.find<EndDateOverlay>(), nullptr);
    // Counts the frames in which a status card and a date card are up together. A single one is
    // enough to fail the test.
    const auto framesUnderDateCard = std::make_shared<int>(0);
    player.afterEachFrame([this, framesUnderDateCard] {
        if (player.find<RelationshipStatusChangeOverlay>() && player.find<DateOverlay>()) ++*framesUnderDateCard;
    });
    const CharacterState& imani = *GameState::get()->getCharacterStateForSeason(Sample::kSeason, Cast::Imani);
    // Noted before the points are paid, so that the later comparison shows that the greeting was
    // recorded as seen.
    const int unseen = imani.lastRelationshipOverlaySeen;
    player.waitUntil([] { return pointsWith(Cast::Imani) == 13; });

    player.waitFor<RelationshipStatusChangeOverlay>();
    player.wait(1);
    const EngineImage picture = player.screenshot("date_status");
    const EngineLabel* status = player.findText("CRUSH");
    ASSERT_NE(status, nullptr);
    EXPECT_GE(contrastAround(*status, picture), 4.5);
    // One second of the card has already passed, so it is added to the rest. Together they must
    // come to the card's full 2.08 s.
    EXPECT_NEAR(1 + waitUntilGone<RelationshipStatusChangeOverlay>(), 2.08, 0.08);
    EXPECT_EQ(*framesUnderDateCard, 0);
    EXPECT_GT(imani.lastRelationshipOverlaySeen, unseen);
    readUntil("After.");
}

// The player leaves by the back key while the closing card is up, 0.3 s after the points have lifted Imani over the
// first status's limit, before its card has come.
TEST_F(Widgets, AStatusThatADateReachesIsGreetedOnceWholeWhenThePlayerLeftBeforeItsCardCame) {
    closeTheDateThatLiftsImaniOverHerFirstStatus();
    player.waitUntil([] { return pointsWith(Cast::Imani) == 13; });
    player.wait(0.3f);
    ASSERT_NE(player.find<EndDateOverlay>(), nullptr);
    player.pressBackKey();
    player.waitUntil([] { return !reader().isActive(); });
    // The card was still owed when the player left, so it must not have come up on the way out.
    EXPECT_EQ(player.find<RelationshipStatusChangeOverlay>(), nullptr);

    reader().continueReadingLastReadSeason();
    // The points were paid before leaving and are not paid again, so the card seen here has to
    // come from the debt kept with the chapter.
    player.waitFor<RelationshipStatusChangeOverlay>();
    player.wait(1);
    player.screenshot("date_status_after_leaving");
    EXPECT_TRUE(player.sees("CRUSH"));
    EXPECT_NEAR(1 + waitUntilGone<RelationshipStatusChangeOverlay>(), 2.08, 0.08);
    // Showing the card settles the debt; an entry left here would bring it back at the next
    // resume.
    EXPECT_THAT(chapter().statusCardsOwed, testing::IsEmpty());

    // Once greeted, it is not greeted again.
    player.pressBackKey();
    player.waitUntil([] { return !reader().isActive(); });
    // The frames are counted over the whole second resume and three more seconds, since a check at
    // the end could miss a card that came and went.
    const auto framesWithCard = std::make_shared<int>(0);
    player.afterEachFrame([this, framesWithCard] {
        if (player.find<RelationshipStatusChangeOverlay>()) ++*framesWithCard;
    });
    reader().continueReadingLastReadSeason();
    readUntil("After.");
    player.wait(3);
    EXPECT_EQ(*framesWithCard, 0);
}

// The status card plays when the date's opening card comes over it.
TEST_F(Widgets, AStatusCardThatADatesOpeningCardCoversPlaysWholeOnceThatHasGone) {
    // The 12 points pass the first limit of 10 and bring the card, which takes 2.08 s. The delay
    // of 1.5 s is there to let the date begin while it is still playing.
    openScript(R"([
        {"type": "choice", "relationshipInterestId": 5001, "text": "First?",
         "options": [{"text": "Closer", "gainRelationshipPoints": 12}]},
        {"type": "delay", "timeDelay": 1.5},
        {"type": "start_date", "characterId": 5001, "maxPoints": 8},
        {"type": "narration", "text": "Dating."}])",
               [](GameState& game) {
                   game.getCharacterStateForSeason(Sample::kSeason, Cast::Imani)->relationshipPointsType =
                       RelationshipPointsType::Default;
               });
    readUntilChoice();
    player.tapText("Closer");
    player.waitFor<RelationshipStatusChangeOverlay>();
    const auto framesUnderDateCard = std::make_shared<int>(0);
    player.afterEachFrame([this, framesUnderDateCard] {
        if (player.find<RelationshipStatusChangeOverlay>() && player.find<DateOverlay>()) ++*framesUnderDateCard;
    });
    player.waitFor<StartDateOverlay>();
    // The status card must give way as soon as the date's opening card is there, and not play on
    // beneath it.
    EXPECT_EQ(player.find<RelationshipStatusChangeOverlay>(), nullptr);

    player.waitUntil([this] { return !player.find<DateOverlay>(); });
    player.waitFor<RelationshipStatusChangeOverlay>();
    // The time is measured from the card's second appearance, so it must start over and not just
    // play what was left.
    EXPECT_NEAR(waitUntilGone<RelationshipStatusChangeOverlay>(), 2.08, 0.08);
    EXPECT_EQ(*framesUnderDateCard, 0);
    EXPECT_THAT(chapter().statusCardsOwed, testing::IsEmpty());
}

TEST_F(Widgets, LeavingWhileTheHeartFillsKeepsThePointsAndTheTouches) {
    openScript(kDate);
    readUntilChoice();
    waitUntilGone<InGameNotificationMenu>();
    player.tapText("Six");
    // The touch filter is up while the points move into the heart, so the back key falls in the
    // middle of that.
    player.waitFor<TouchFilterLayer>();
    player.pressBackKey();
    player.waitUntil([] { return !reader().isActive(); });

    reader().continueReadingLastReadSeason();
    // The 6 points must be in the heart again after the resume. The next pick then shows that
    // touches still work, and the total stops at the date's limit of 8.
    player.waitForText("+6");
    choose("Five");
    player.waitForText("+8");
}

TEST_F(Widgets, BannersWaitForTheChoiceAndItsMetersAndComeOneByOne) {
    openScript(kBothMeters);
    readUntilChoice();
    // Both banners are queued while the choice is open, and neither may come before the choice and
    // its meters are done.
    for (const char* title : {"First prize", "Second prize"}) {
        InGameNotificationController::get()->queueCollectNotification("star_trophy_gold.png", title, "Well done!",
                                                                      RewardType::Image);
    }
    choose("Yes");
    EXPECT_EQ(player.find<InGameNotificationMenu>(), nullptr);

    player.waitFor<InGameNotificationMenu>();
    EXPECT_EQ(player.find<RelationshipMeter>(), nullptr);
    EXPECT_EQ(player.find<PersonalityMeter>(), nullptr);
    // A managed pointer to this very banner is needed, as a search by type would also find the one
    // that follows it.
    const AutoManagedPtr first = player.find<InGameNotificationMenu>();
    player.tapAt(kPage);
    // The tap came just as the banner appeared and must not shorten it, so it stays for about 4.8
    // s.
    EXPECT_NEAR(player.waitUntil([&] { return !first->getParent(); }), 4.8, 0.12);

    player.waitForText("Second prize");
    player.wait(0.6f);
    player.screenshot("banner");
    const AutoManagedPtr second = player.find<InGameNotificationMenu>();
    // This time the banner has been up for more than 0.6 s, and the same tap sends it away within
    // 0.3 s.
    player.tapAt(kPage);
    EXPECT_LT(player.waitUntil([&] { return !second->getParent(); }), 0.3);
}

TEST_F(Widgets, ACompletedAchievementPutsUpItsBanner) {
    // The test queues no notification itself, so the banner must come from what the script does to
    // the prize money.
    openScript(R"([{"type": "narration", "text": "Ready."}, {"type": "update_prize_money", "amount": -99999999},
                   {"type": "narration", "text": "Broke."}])");
    readUntil("Broke.");
    player.waitFor<InGameNotificationMenu>();
}

class WidgetsOnATablet : public Widgets {
protected:
    WidgetsOnATablet() : Widgets({1536, 2048}) {}
};

TEST_F(WidgetsOnATablet, TheBarFillsItsShareAndTheHeartKeepsItsSize) {
    // One script brings up the widgets one after the other. Most stops just take a picture for the
    // eye; the checked values are the bar's share and the heart's scale.
    openScript(R"([{"type": "show_prize_money"}, {"type": "start_sex_ban_counter"},
                   {"type": "show_hint_bubble", "text": "A hint that is long enough to need more rows than its panel has room for at first."},
                   {"type": "show_character_info", "characterId": 5002}, {"type": "narration", "text": "All up."},
                   {"type": "hide_hint_bubble"}, {"type": "hide_character_info"},
                   {"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [
                       {"text": "Yes", "gainRelationshipPoints": 8, "personality": {"type": 2, "points": 40}}]},
                   {"type": "delay", "timeDelay": 4},
                   {"type": "choose_npc", "description": "Who?", "options": [{"characterId": 5001}, {"characterId": 5002}]},
                   {"type": "start_date", "characterId": 5001, "maxPoints": 8},
                   {"type": "choice", "relationshipInterestId": 5001, "text": "First?", "options": [{"text": "Six", "gainRelationshipPoints": 6}]},
                   {"type": "narration", "text": "Home."}, {"type": "end_date"},
                   {"type": "introduce_character", "characterId": 5002},
                   {"type": "show_overlay", "overlayType": 3, "character": 5003}, {"type": "narration", "text": "After."}])");
    // With a factor of 1 the screen would not be scaled and the size checks below would show
    // nothing.
    ASSERT_NE(LuxLayer::ipadRetinaScaleFactor, 1);
    readUntil("All up.");
    player.wait(2);
    player.screenshot("tablet_widgets");

    readUntilChoice();
    const AutoManagedPtr meter = player.find<RelationshipMeter>();
    // The bar and its meter are both held, because they are measured after the meter has left.
    const AutoManagedPtr bar = player.find("progress");
    const float track = bar->getParent()->getContentSize().width;
    player.tapText("Yes");
    player.wait(2.2f);
    player.screenshot("tablet_meters");
    waitUntilGone<RelationshipMeter>();
    // The bounding box includes the bar's own scale and is measured against the track around it. A
    // bar 160 wide in a track of 600 is 26.7 percent, and the meter must report the same share.
    EXPECT_NEAR(100 * bar->getBoundingBox().size.width / track, meter->getPercentage(), 0.5);

    player.tapText("Mateo");
    player.screenshot("tablet_choose_npc");
    player.tap("selectButton");
    player.waitFor("dateLogo");
    player.wait(1.4f);
    player.screenshot("tablet_date_start");
    choose("Six");
    player.wait(2.5f);
    player.screenshot("tablet_date_meter");

    waitUntilGone<InGameNotificationMenu>();
    // The scale is noted before the closing card takes the heart over, and must be the same again
    // two seconds into it.
    const float heartScale = player.find("heartNode")->getScale();
    player.tapAt(kPage);
    player.waitFor<EndDateOverlay>();
    player.wait(2);
    player.screenshot("tablet_date_end");
    EXPECT_FLOAT_EQ(player.find("heartNode")->getScale(), heartScale);

    player.waitFor("characterNameBig");
    player.wait(4);
    player.screenshot("tablet_introduction");
    player.waitFor("modelHolder");
    player.wait(1.5f);
    player.screenshot("tablet_highlight");
    // Reaching the last line shows that the overlays before it have all let the story go on at
    // this screen size.
    readUntil("After.");
}

}  // namespace
