/*
 * Takes whole chapters through reading, leaving, relaunching and ending, and checks what the
 * season, the saves and the server hold afterwards. Scripts are swapped on disk or in mid-season
 * to see how far a changed chapter throws the reader back. Prize money serves as the ledger: a
 * season starts with 50000 and scripts subtract known amounts, so the balance tells which spans
 * were undone, kept or counted twice. Helpers bring the season to a known point, and their order
 * matters, since a script must be replaced before the relaunch that should meet it.
 */
#include <filesystem>
#include <thread>

#include "core/app/AppPaths.h"
#include "core/app/ApplicationShell.h"
#include "core/wire/OrbProtocol.h"
#include "model/cast/PlayerCastState.h"
#include "model/relationships/DateState.h"
#include "model/save/SaveFormat.h"
#include "model/save/SaveGameController.h"
#include "model/save/SaveReason.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/CreateObject.h"
#include "reading/screen/ConversationMenu.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"
#include "support/NotificationLog.h"
#include "support/ReadingTest.h"
#include "ui/sound/SoundNotifications.h"

namespace {

constexpr int kSecondChapter = Sample::kFirstChapter + 1;

/// Two editions of one script, between which an id has moved.
constexpr const char* kFirstEdition = R"([{"type": "narration", "text": "Opening"},
    {"type": "update_prize_money", "amount": -1000}, {"type": "add_checkpoint"},
    {"type": "narration", "id": 1, "text": "Middle"}, {"type": "narration", "text": "Close"}])";
// Id 1 stands at index 3 in the first edition and at index 0 here. A position saved under the
// first edition therefore no longer fits, and the chapter has to start over. This edition costs
// nothing, so a restart leaves the balance as it was restored.
constexpr const char* kSecondEdition = R"([{"type": "narration", "id": 1, "text": "New opening"},
    {"type": "narration", "text": "New close"}])";

class ReadingFlow : public ReadingTest {
protected:
    void goHome() {
        player.wait(1);
        player.tap("homeButton");
        // A failed ASSERT returns from this helper only; the calling test still goes on.
        ASSERT_FALSE(reader().isActive());
    }

    /// Finishes a first chapter that costs 500, and stops in the middle of the second, which has cost 1000 by then.
    void readIntoTheSecondChapter() {
        // The second chapter's script is put in place while the first is being opened, well before
        // the reader gets to it. The balance on return is 50000 - 500 - 1000 = 48500.
        openScript(R"([{"type": "update_prize_money", "amount": -500}, {"type": "narration", "text": "First"}])",
                   [this](GameState&) { replaceScript(kSecondChapter, kFirstEdition); });
        readToEnd();
        reader().readNextChapter();
        readUntil("Middle");
    }

    void relaunchWithSecondEdition(int chapterId) {
        replaceScript(chapterId, kSecondEdition);
        relaunch();
    }

    /// With the local one gone, the server's save of the first chapter is the newer.
    static void loseLocalChapterSave() {
        // Removing a file that does not exist returns false, so this also proves that the local
        // save had been written.
        ASSERT_TRUE(
            std::filesystem::remove(SaveGameController::getChapterSavePath(Sample::kSeason, Sample::kFirstChapter)));
    }

    void expectOneRestart() {
        readUntil("New opening");
        readLine();
        // After the restart the new position has to be saved under the new script. If the change
        // were still noticed here, the chapter would begin at "New opening" again instead of
        // resuming one line later.
        relaunch();
        waitForTurn();
        EXPECT_TRUE(player.sees("New close"));
    }
};

TEST_F(ReadingFlow, TheEndOfAChapterIsRecordedAndSaved) {
    const NotificationLog log{kNotificationStartReading, kNotificationChapterWillStart, kNotificationStoryEnter,
                              kNotificationConversationEnded};
    openScript(R"([{"type": "note", "key": "kept", "text": "yes", "save": true}, {"type": "note", "key": "passing"},
                   {"type": "narration", "text": "The end"}])");
    readToEnd();
    EXPECT_THAT(log.names(), testing::ElementsAre(kNotificationStartReading, kNotificationChapterWillStart,
                                                  kNotificationStoryEnter, kNotificationConversationEnded));

    player.step();
    // The game is killed rather than closed, so what the next launch finds must have been saved
    // when the chapter ended.
    kill();
    launch();
    EXPECT_FALSE(reader().isActive());
    EXPECT_TRUE(state().isConversationPassed(Sample::kFirstChapter));
    EXPECT_EQ(state().chaptersRead, 1);
    EXPECT_EQ(season().conversationIndex, 1);
    EXPECT_THAT(season().conversations, testing::IsEmpty());
    EXPECT_EQ(season().notes["kept"], "yes");
    EXPECT_FALSE(season().notes.contains("passing"));
    EXPECT_TRUE(server.store().getChapter(Sample::kFirstChapter));
}

TEST_F(ReadingFlow, TheHomeButtonPausesAndTheChapterGoesOnFromThere) {
    openScript(R"([{"type": "narration", "text": "One"}, {"type": "scene", "location": 700, "convId": 13},
                   {"type": "narration", "text": "Two"}, {"type": "narration", "text": "Three"}])");
    readUntil("Two");
    // The position is copied now because the layer is gone once the reader is home.
    const EngineVec2 camera = GameScene::get()->getCurrentLayer()->getPosition();
    goHome();
    EXPECT_FALSE(state().isReading);
    EXPECT_EQ(GameScene::get()->getCurrentLayer(), nullptr);

    reader().setupStoryReadingFrameDelayed(Sample::kSeason);
    player.waitUntil(isLineWaiting);
    EXPECT_TRUE(player.sees("Two"));
    EXPECT_EQ(GameScene::get()->getCurrentLayer()->getPlaceId(), Sample::kDeck);
    EXPECT_NEAR(GameScene::get()->getCurrentLayer()->getPositionX(), camera.x, 0.1);
    readUntil("Three");
}

TEST_F(ReadingFlow, AFreshInstallReadsTheFirstChapterWithoutAPlayer) {
    launch();
    // The chapter's loading screen comes first.
    player.waitUntil(isReading);
    EXPECT_EQ(engine().getConversationId(), Sample::kFirstChapter);
    EXPECT_THAT(season().getAchievements(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(reader().isFastForwardEnabled());
}

TEST_F(ReadingFlow, TheChapterGoesOnAfterTheBackgroundAndAfterAReload) {
    openScript(R"([{"type": "narration", "text": "One"}, {"type": "narration", "text": "Two"},
                   {"type": "start_effect", "effectName": "Dreaming"}, {"type": "update_prize_money", "amount": -100},
                   {"type": "narration", "text": "Three"}])");
    readUntil("Two");
    enterBackground();
    returnToForeground();
    waitForTurn();
    EXPECT_TRUE(player.sees("Two"));

    // In the middle of the effect's entrance.
    player.tapAt(kPage);
    // The tap starts the effect, so the reload comes between two lines, with the payment still
    // ahead or just made. The balance of 49900 at the end shows that 100 was paid exactly once.
    enterBackground();
    ApplicationShell::get().reloadGame();
    returnToForeground();
    readUntil("Three");
    EXPECT_EQ(season().prizeMoney, 49900);
}

TEST_F(ReadingFlow, ALaunchInWhichNothingIsDoneInsideAChapterChangesNoSave) {
    openChapter();
    readLine();
    // The first launch hears the answer to the last upload, which its close could not.
    const auto digests = [file = AppPaths::get().rootPath + SaveFormat::kHashesFile] {
        std::string both = readWholeFile(file).value_or(std::string());
        // The mark is taken off so that a file whose upload is unanswered compares equal to the
        // same file after the answer.
        if (both.ends_with(SaveFormat::kUnansweredMark)) both.pop_back();
        return both;
    };
    close();
    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        const std::string before = digests();
        // The loop variable hides the method of the same name, so the call needs the explicit
        // object.
        this->launch();
        waitForTurn();
        close();
        EXPECT_EQ(digests(), before) << "the stage is back where it was saved, to the bit";
    }
}

/// A node that notes the thread on which it ends.
class EndingWitness : public EngineNode {
public:
    // The optional belongs to the test and is held by reference, so it has to outlive the node. It
    // stays empty until the destructor runs.
    explicit EndingWitness(std::optional<std::thread::id>& endedOn) : endedOn(endedOn) {}
    ~EndingWitness() override { endedOn = std::this_thread::get_id(); }

private:
    std::optional<std::thread::id>& endedOn;
};

// The save that a reload loads on a worker replaces the chapter's engine, whose reading screen holds nodes and
// textures of the GL thread.
TEST_F(ReadingFlow, AReloadEndsTheOldReadingScreenOnTheGLThread) {
    openScript(R"([{"type": "narration", "text": "One"}, {"type": "narration", "text": "Two"}])");
    readUntil("One");
    std::optional<std::thread::id> endedOn;
    // The witness is handed to the old reading screen as a child, so it ends together with that
    // screen and its destructor reports the thread on which this happened.
    engine().getMenu()->addChild(makeAutoreleased<EndingWitness>(endedOn));

    enterBackground();
    ApplicationShell::get().reloadGame();
    returnToForeground();
    readUntil("Two");
    // This has to be an ASSERT, since reading an empty optional in the next check would be
    // undefined.
    ASSERT_TRUE(endedOn.has_value()) << "the old reading screen is still there";
    EXPECT_EQ(*endedOn, std::this_thread::get_id());
}

TEST_F(ReadingFlow, WhileACheckpointIsSetTheChapterResumesThere) {
    openScript(
        R"([{"type": "narration", "text": "Before"}, {"type": "move_camera", "convId": 13}, {"type": "add_checkpoint"},
                   {"type": "narration", "text": "First"}, {"type": "scene", "location": 653},
                   {"type": "note", "key": "laps", "text": "1"}, {"type": "narration", "text": "Second"},
                   {"type": "remove_checkpoint"}, {"type": "narration", "text": "After"}])");
    readUntil("First");
    const float cameraX = GameScene::get()->getCurrentLayer()->getPositionX();
    for (int visit = 0; visit < 2; ++visit) {
        readUntil("Second");
        // The note lies after the checkpoint, so going back there has to undo it as well. If it
        // were kept, reading the span again on the second visit would make it 2.
        EXPECT_EQ(note("laps"), "1");
        relaunch();
        waitForTurn();
        EXPECT_TRUE(player.sees("First"));
        // The scene change to another place also lies after the checkpoint and has to be undone
        // together with the camera.
        EXPECT_EQ(GameScene::get()->getCurrentLayer()->getPlaceId(), Sample::kTerrace);
        EXPECT_NEAR(GameScene::get()->getCurrentLayer()->getPositionX(), cameraX, 0.1);
    }
    readUntil("After");
    relaunch();
    waitForTurn();
    EXPECT_TRUE(player.sees("After"));
}

TEST_F(ReadingFlow, WhatASpanSinceACheckpointScoredCountsOnceWhenItIsReadAgain) {
    openScript(R"([{"type": "start_date", "characterId": 5002, "maxPoints": 9}, {"type": "narration", "text": "Before"},
                   {"type": "add_checkpoint"},
                   {"type": "narration", "text": "First"}, {"type": "update_prize_money", "amount": -100},
                   {"type": "start_sex_ban_counter"}, {"type": "reduce_sex_ban_counter", "reduction": 60},
                   {"type": "choice", "relationshipInterestId": 5001, "text": "Well?", "options": [
                       {"text": "Yes", "gainRelationshipPoints": 3, "personality": {"type": 0, "points": 2}}]},
                   {"type": "choice", "relationshipInterestId": 5002, "text": "And?", "options": [
                       {"text": "Sure", "gainRelationshipPoints": 4}]},
                   {"type": "narration", "text": "Second"}, {"type": "remove_checkpoint"},
                   {"type": "narration", "text": "After"}])");
    readUntil("First");
    // The three baselines are taken after the checkpoint but before anything in the span has
    // scored, so the expected sums are the baseline plus one reading: 100 less money, 3 points
    // with one character and 2 for the personality.
    const int money = season().prizeMoney;
    const int points = pointsWith(Cast::Imani);
    const int sweet = season().getPlayerCastState()->personalityPoints[PersonalityType::Sweet];
    const auto expectScoredOnce = [&] {
        EXPECT_EQ(season().prizeMoney, money - 100);
        EXPECT_EQ(pointsWith(Cast::Imani), points + 3);
        EXPECT_EQ(season().getPlayerCastState()->personalityPoints[PersonalityType::Sweet], sweet + 2);
        ASSERT_TRUE(season().timeUntilSexBan.has_value());
        ASSERT_TRUE(season().getPlayerCastState()->dateState);
        EXPECT_EQ(season().getPlayerCastState()->dateState->datePoints, 4);
    };
    const auto readTheSpan = [this] {
        readUntilChoice();
        choose("Yes");
        readUntilChoice();
        choose("Sure");
        readUntil("Second");
    };
    readTheSpan();
    expectScoredOnce();
    // The ban counter is compared with its value after the first reading, because starting and
    // reducing it again must arrive at the same remainder.
    const int banLeft = *season().timeUntilSexBan;

    // The span is read again twice, first after an ordinary relaunch and then after a kill. Before
    // the kill a save is forced in the middle of the scored span, so that the saved totals already
    // contain what is about to be read again.
    for (const bool killed : {false, true}) {
        if (killed) {
            SaveGameController::get()->save(SaveReason::kTimer, true, true);
            kill();
            launch();
        } else {
            relaunch();
        }
        // While the chapter's loading screen shows, the reader is active and the chapter not yet open.
        player.waitUntil([] { return isReading() || !reader().isActive(); });
        // The launch after a kill may end outside the chapter, and then the test opens it itself.
        // Calling this while the chapter is already open would set it up twice.
        if (!isReading()) reader().setupStoryReading(Sample::kSeason);
        waitForTurn();
        EXPECT_TRUE(player.sees("First"));
        readTheSpan();
        expectScoredOnce();
        EXPECT_EQ(*season().timeUntilSexBan, banLeft);
    }
}

TEST_F(ReadingFlow, AChangedFirstChapterRestartsTheSeason) {
    openScript(kFirstEdition);
    readUntil("Middle");
    relaunchWithSecondEdition(Sample::kFirstChapter);
    waitForTurn();
    // The first chapter has no earlier one to go back to, so the 1000 already paid comes back and
    // the player's cast state is gone.
    EXPECT_EQ(season().prizeMoney, 50000);
    EXPECT_EQ(season().getPlayerCastState(), nullptr);
    expectOneRestart();
}

TEST_F(ReadingFlow, AChangedLaterChapterRewindsToTheEndOfTheOneBefore) {
    readIntoTheSecondChapter();
    relaunchWithSecondEdition(kSecondChapter);
    expectOneRestart();
    // Rewinding to the end of the first chapter keeps its cost of 500 and undoes the 1000 of the
    // second. The local chapter save is enough, so nothing is downloaded.
    EXPECT_EQ(season().prizeMoney, 49500);
    EXPECT_EQ(season().conversationIndex, 1);
    EXPECT_EQ(server.count(OrbRequestType::ConversationSaveDownload), 0);
}

TEST_F(ReadingFlow, TheRewindFetchesTheChapterSaveThatOnlyTheServerHas) {
    readIntoTheSecondChapter();
    loseLocalChapterSave();
    relaunchWithSecondEdition(kSecondChapter);
    expectOneRestart();
    EXPECT_EQ(season().prizeMoney, 49500);
    // The balance is the same as with a local save; the single download is the only difference.
    EXPECT_EQ(server.count(OrbRequestType::ConversationSaveDownload), 1);
}

TEST_F(ReadingFlow, WhenTheServerRefusesItIsAskedOnceAndOnlyTheChapterStartsOver) {
    readIntoTheSecondChapter();
    loseLocalChapterSave();
    server.answerWith(OrbRequestType::ConversationSaveDownload, OrbResponseType::ConversationSave);
    relaunchWithSecondEdition(kSecondChapter);
    expectOneRestart();
    // Without a chapter save there is no earlier state to return to. The second chapter begins
    // again, but its 1000 stays spent, so the balance is 48500 and not 49500. The count of 1 shows
    // that the refusal does not lead to another request.
    EXPECT_EQ(season().prizeMoney, 48500);
    EXPECT_EQ(server.count(OrbRequestType::ConversationSaveDownload), 1);
}

TEST_F(ReadingFlow, AChangedBonusConversationRestartsAloneAndEndsOnTheMainMenu) {
    readIntoTheSecondChapter();
    goHome();
    replaceScript(Sample::kBonusConversation, kFirstEdition);
    relaunch();
    reader().setupBonusReading(Sample::kSeason, Sample::kBonusConversation);
    readUntil("Middle");
    EXPECT_TRUE(chapter().isBonus);

    relaunchWithSecondEdition(Sample::kBonusConversation);
    expectOneRestart();
    readToEnd();
    EXPECT_TRUE(state().isMainMenuActivated);
    EXPECT_TRUE(state().isConversationPassed(Sample::kBonusConversation));
    EXPECT_FALSE(server.store().getChapter(Sample::kBonusConversation));
    // The balance was 48500 before the bonus conversation, whose first edition took another 1000.
    // Restarting it gives nothing back, and the new edition costs nothing, which leaves 47500. The
    // main story keeps its index and its half-read second chapter.
    EXPECT_EQ(season().prizeMoney, 47500);
    EXPECT_EQ(season().conversationIndex, 1);
    EXPECT_NE(season().getConversationState(kSecondChapter), nullptr);
}

TEST_F(ReadingFlow, ABonusConversationIsNewFromItsUnlockingUntilItIsSeen) {
    using Reader = StoryReadingController;
    launchToMainScreen();
    const int blocking = Reader::getBlockingConversationId(Sample::kBonusConversation, Cast::Imani);
    EXPECT_EQ(blocking, 7003);
    EXPECT_EQ(Reader::getBlockingConversationId(Sample::kBonusConversation, Cast::Fergus), 0);

    // Marking comes first while the conversation is still locked. It must leave no trace, or the
    // conversation would not count as new once the blocking one has been passed.
    Reader::markAvailableBonusConversationsAsSeen(Cast::Imani);
    EXPECT_FALSE(Reader::isBonusConversationUnlocked(Sample::kBonusConversation));
    EXPECT_FALSE(Reader::isNewBonusConversationAvailable(Cast::Imani));

    state().setConversationPassed(blocking);
    EXPECT_TRUE(Reader::isNewBonusConversationAvailable(Cast::Imani));
    Reader::markAvailableBonusConversationsAsSeen(Cast::Imani);
    EXPECT_FALSE(Reader::isNewBonusConversationAvailable(Cast::Imani));
    EXPECT_TRUE(Reader::isBonusConversationUnlocked(Sample::kBonusConversation));
}

TEST_F(ReadingFlow, TheDebugJumpCountsTheChaptersInBetween) {
    launchToMainScreen();
    // An index beyond the season's chapters is refused. The valid jump to index 1 opens the second
    // chapter and records the first as passed, although it was never read.
    EXPECT_FALSE(reader().setSeasonToConversationIndexAndRead(Sample::kSeason, 99));
    EXPECT_TRUE(reader().setSeasonToConversationIndexAndRead(Sample::kSeason, 1));
    waitForTurn();
    EXPECT_EQ(engine().getConversationId(), kSecondChapter);
    EXPECT_THAT(state().passedConversations, testing::ElementsAre(Sample::kFirstChapter));
}

TEST_F(ReadingFlow, WithoutALoadingScreenNothingCountsAsBeingRead) {
    launchToMainScreen();
    reader().startReading(404, Sample::kFirstChapter, 0);
    EXPECT_FALSE(reader().isActive());
}

}  // namespace
