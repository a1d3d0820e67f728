/*
 * Replays seasons and chapters from the restart screen and checks what comes back: the chapter
 * opened, the money and the relationship points. The base fixture opens the screen by taps and
 * reads its logged answers. The derived one first plays a chapter, so that a real save exists both
 * on the phone and on the fake server, and the tests then remove one copy or the other, or make
 * the server fail. The last test covers the separate new game popup and whom it notifies.
 */
#include <filesystem>

#include "menus/restart/NewGamePopup.h"
#include "menus/restart/ResetSeasonMenu.h"
#include "model/relationships/RelationshipController.h"
#include "model/save/SaveGameController.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "support/HomeTest.h"
#include "support/Json.h"

namespace {

class ResetSeason : public HomeTest {
protected:
    /// From the home screen, by the season browser's restart button.
    void openByTaps() {
        tapAndSettle("tab_1");
        player.tap("restartButton");
        player.waitFor<ResetSeasonMenu>();
        settle();
    }
    // An empty entry confirms whatever is selected already. The closing settle lets a popup finish
    // opening, so tests that check the wait itself tap the button directly instead.
    void confirm(std::string_view entry = {}) {
        if (!entry.empty()) player.tapText(entry);
        player.tap("confirmRestartBtn");
        settle();
    }
    /// The last answer given on the screen itself, as episode and chapter.
    std::pair<int, int> lastAnswer() {
        // Later events overwrite earlier ones, so the last match wins. Popups opened on top log
        // under the same event name, and the ObjectName check keeps their answers out. Without a
        // match both numbers come out as -1.
        std::string answer;
        for (const EngineValueMap& event : eventsNamed("popUpAnswered")) {
            if (stringForKey(event, "ObjectName") == "Replay Season") answer = stringForKey(event, "Answer");
        }
        const EngineValueMap parts = jsonMap(answer);
        return {intForKey(parts, "Episode", -1), intForKey(parts, "Chapter", -1)};
    }
};

TEST_F(ResetSeason, ListsTheReachedChaptersByEpisodeAndSelectsOnlyThose) {
    launchHome(4);
    openByTaps();
    player.screenshot("restart_list");
    for (const char* text : {"Replay season 1", "Episode 1", "Chapter 2", "Chapter 3", "Episode 2", "Chapter 4"})
        EXPECT_TRUE(player.sees(text)) << text;
    EXPECT_FALSE(player.sees("No chapters to restart"));

    // The later chapters lie outside the visible part of the list until it is dragged.
    player.drag({375, 500}, {375, 900});
    settle();
    player.screenshot("restart_list_scrolled");
    for (const char* text : {"Chapter 5", "Chapter 6 (not reached)", "Episode 3"})
        EXPECT_TRUE(player.sees(text)) << text;
    EXPECT_FALSE(player.sees("Chapter 7"));

    player.tapText("Chapter 6 (not reached)");
    // Tapping a chapter that was not reached must leave the selection alone, so this still
    // confirms the replay of the whole season, which answers 0 and 0.
    confirm();
    EXPECT_TRUE(player.sees("Are you sure you want to replay the season?"));
    EXPECT_EQ(lastAnswer(), std::pair(0, 0));
    player.tapText("No");
    settle();
    ASSERT_EQ(topScreen(), MenuType::ResetSeasonMenu);

    // No chapter save was written on the way here.
    confirm("Chapter 5");
    EXPECT_TRUE(player.sees("Sorry!"));
    EXPECT_EQ(lastAnswer(), std::pair(1, 2));
}

TEST_F(ResetSeason, BeforeTheSecondChapterOffersOnlyTheReplay) {
    launchHome(0);
    openByTaps();
    player.screenshot("restart_nothing_yet");
    EXPECT_TRUE(player.sees("No chapters to restart, yet!"));
    EXPECT_TRUE(player.sees("Episode 2") && player.sees("Episode 3"));
    EXPECT_FALSE(player.sees("Chapter 2"));

    // The answer to the reading screen's request for a chapter save.
    EngineNotificationCenter::get().postNotification(kNotificationChapterSaveRefreshUI, EngineBool::create(false));
    // This screen has asked for no save itself, so a failed answer must not raise its apology.
    settle();
    EXPECT_FALSE(player.sees("Sorry!"));

    player.tapAt({375, 200});
    settle();
    EXPECT_EQ(topScreen(), MenuType::SeasonPreviewMenu);
}

class Restart : public ResetSeason {
protected:
    /// Chapter 1 costs 100 and wins 3 points with Imani, chapter 2 costs 20 and wins 5 more; the player is at home
    /// before chapter 3.
    void SetUp() override {
        openScript(R"([{"type": "update_prize_money", "amount": -100},
                       {"type": "choice", "relationshipInterestId": 5001, "text": "Well?",
                        "options": [{"text": "Yes", "gainRelationshipPoints": 3}]},
                       {"type": "narration", "text": "One."}])");
        readToEnd();
        // Taken before chapter 2's points are added, as this is the value that a restart of
        // chapter 2 must return to.
        pointsAfterChapterOne = pointsWith(Cast::Imani);
        // Chapter 2 is not read but written straight into the state, with its cost, its points and
        // the step to the next chapter. That is why no save exists from which chapter 3 could
        // start.
        state().setConversationPassed(Sample::kFirstChapter + 1);
        season().updatePrizeMoney(-20);
        RelationshipController::get()->addRelationshipPoints(Sample::kSeason, Cast::Imani, 5);
        season().advanceToNext(Sample::kFirstChapter + 1);
        player.pressBackKey();
        settle();
        openByTaps();
    }
    /// The game learns at launch which chapter saves the server has.
    void loseLocalSave() {
        // The save stored under the first chapter is the state in which chapter 2 begins. Just the
        // local file goes; the server keeps its copy, and the comparison below proves that the
        // relaunch has noticed it.
        std::filesystem::remove(SaveGameController::getChapterSavePath(Sample::kSeason, Sample::kFirstChapter));
        relaunch();
        settle();
        openByTaps();
        ASSERT_EQ(SaveGameController::compareServerTableAndLocalChapterState(Sample::kSeason, Sample::kFirstChapter),
                  ChapterSaveComparison::ServerNewer);
    }
    void expectChapterTwoAsItWas() {
        player.tapText("Yes");
        player.waitUntil([] { return isReading(); });
        EXPECT_EQ(reader().getChapterIndex(), 1);
        // 50000 less the 100 of chapter 1. Were chapter 2's 20 still taken off, this would be
        // 49880.
        EXPECT_EQ(season().prizeMoney, 49900);
        EXPECT_EQ(pointsWith(Cast::Imani), pointsAfterChapterOne);
    }

    int pointsAfterChapterOne = 0;
};

TEST_F(Restart, FromAChapterBringsBackItsMoneyAndPoints) {
    player.tapText("Chapter 2");
    player.screenshot("restart");
    confirm();
    EXPECT_TRUE(player.sees("Restart Chapter"));
    player.screenshot("restart_confirm");
    expectChapterTwoAsItWas();
}

TEST_F(Restart, FetchesTheServersCopyOfASaveThatIsGone) {
    loseLocalSave();
    confirm("Chapter 2");
    expectChapterTwoAsItWas();
    EXPECT_EQ(server.count(OrbRequestType::ConversationSaveDownload), 1);
}

TEST_F(Restart, SendsAChapterSaveThatOnlyThisPhoneHasOncePerRun) {
    // Removed before the relaunch, so that the game learns at launch that the server lacks this
    // save.
    server.store().removeChapter(Sample::kFirstChapter);
    relaunch();
    settle();
    openByTaps();
    // Requests made during the launch must not count towards the upload checked below.
    server.forgetRequests();
    // The first round sends the save, and the second must find that done. Answering No keeps the
    // game at its present point, so both rounds start alike.
    for (int round = 0; round < 2; ++round) {
        confirm("Chapter 2");
        player.tapText("No");
        settle();
    }
    EXPECT_EQ(server.count(OrbRequestType::ConversationSaveUpload), 1);
    ASSERT_TRUE(server.store().getChapter(Sample::kFirstChapter));
    confirm();
    expectChapterTwoAsItWas();
}

TEST_F(Restart, SaysSorryWithoutASaveAndCanStillReplayTheSeason) {
    confirm("Chapter 3");
    EXPECT_TRUE(player.sees("Sorry!"));
    player.screenshot("restart_sorry");
    player.tapText("OK");
    settle();

    confirm("Replay season 1");
    player.screenshot("restart_replay");
    player.tapText("Yes");
    player.waitUntil([] { return isReading(); });
    EXPECT_EQ(reader().getChapterIndex(), 0);
    // The full starting sum, with the costs of both chapters undone.
    EXPECT_EQ(season().prizeMoney, 50000);
}

TEST_F(Restart, SaysSorryAndTakesTouchesWhenTheServersCopyCannotBeHad) {
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"gone", [this] { server.goAway(); }},
        {"refusing",
         [this] {
             server.answerWith(OrbRequestType::ConversationSaveDownload, OrbResponseType::Error,
                               {{"status", OrbStatus::kFailed}});
         }},
        {"silent", [this] { server.ignore(OrbRequestType::ConversationSaveDownload); }},
    };
    for (const auto& [name, spoil] : failures) {
        SCOPED_TRACE(name);
        // Undoes the failure of the previous pass, since the relaunch in loseLocalSave needs a
        // working server to learn of its copy. The new failure may therefore start only after
        // that.
        server.behave();
        loseLocalSave();
        spoil();
        player.tapText("Chapter 2");
        player.tap("confirmRestartBtn");
        // Checked before any waiting: touches must be blocked from the moment the download starts.
        EXPECT_TRUE(TouchBlock::isScreenBlocked());
        // The wheel says so for as long as the wait lasts, and a refusal may have come already.
        player.wait(1);
        // Exactly one of the two may be on screen: the wheel while waiting, or the apology once
        // the request has failed.
        EXPECT_NE(player.find("loadingWheel") != nullptr, player.sees("Sorry!"));
        if (std::string_view(name) == "gone") {
            player.wait(25);
            EXPECT_TRUE(player.find("loadingWheel"));
            player.screenshot("restart_waiting");
        }
        // A lost connection is given up only after the client's attempts to reconnect.
        player.waitForText("Sorry!", 120);
        EXPECT_FALSE(TouchBlock::isScreenBlocked());
        EXPECT_FALSE(player.find("loadingWheel"));

        player.tapText("OK");
        settle();
        // After the failure the list must still take a selection and the confirmation must open
        // and close.
        confirm("Replay season 1");
        player.tapText("No");
        settle();
        EXPECT_EQ(topScreen(), MenuType::ResetSeasonMenu);
    }
}

TEST_F(HomeTest, TheNewGamePopupTellsOnlyOfAYes) {
    launchHome();
    int told = 0;
    // The handler captures told by reference, so it has to be removed before told goes out of
    // scope. Three answers are given below, by the cancel button, a tap outside and the confirm
    // button, and the total of 1 shows that the first two notify nobody.
    EngineNotificationCenter::get().addObserver(&told, kNotificationRestoreSaveMenusClosed, [&] { ++told; });
    const std::function<void()> answers[] = {[&] { player.tap("cancelBtn"); },
                                             [&] {
                                                 player.tapAt({375, 60});
                                             },
                                             [&] { player.tap("confirmBtn"); }};
    for (const auto& answer : answers) {
        HudLayer::get()->showMenu(NewGamePopup::create(), false);
        settle();
        EXPECT_TRUE(player.sees("New game"));
        player.screenshot("new_game");
        answer();
        settle();
        EXPECT_EQ(topScreen(), MenuType::Plain);
    }
    EngineNotificationCenter::get().removeAllObservers(&told);
    EXPECT_EQ(told, 1);
}

}  // namespace
