/*
 * Checks the snapshots that are kept for each chapter: writing and uploading them, choosing
 * between the local and the server's copy, and restarting a season from them. The fixture saves a
 * chapter with a chosen pot, puts the resulting upload into the table by which the server's copies
 * are known, and hands payloads back as if the server had answered. The pot then tells which copy
 * is on the disk. The fixture also serves as the analytics host, to catch what a restart reports.
 */
#include <filesystem>

#include "core/app/AppPaths.h"
#include "core/identity/OrbDataManager.h"
#include "model/achievements/Achievement.h"
#include "model/cast/CharacterState.h"
#include "model/host/ModelAnalytics.h"
#include "model/save/ChapterSaveState.h"
#include "model/season/ConversationState.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineDictionary.h"
#include "support/GameStateTest.h"
#include "support/NotificationLog.h"

using namespace testing;

namespace {

// The tests share the single chapter kChapter, its file and the log of refreshes. The base
// ModelAnalytics is private, so the fixture installs itself from within, and both restart
// callbacks write to the same field, which holds the latest report.
class ChapterSaves : public GameStateTest, ModelAnalytics {
protected:
    using enum ChapterSaveComparison;
    static constexpr int kChapter = Sample::kFirstChapter;

    ChapterSaves() { install(this); }
    void seasonRestarted(const EngineValueMap& values) override { reported = values; }
    void chapterRestarted(const EngineValueMap& values) override { reported = values; }

    /// Saves the first chapter with a pot by which it can be known, and gives what was uploaded.
    FakeModelServer::Upload saveWithPot(int prizeMoney) {
        // Each save gets a later time than the one before, which the comparisons of newer and
        // older rest on.
        clock.advance(10);
        game.saves->saveChapterState(ChapterSaveState::createFullResetState(prizeMoney), Sample::kSeason, kChapter);
        // When the save uploads nothing, this is the upload before it, so at least one must have
        // been made.
        return server.chapterSaves.back();
    }
    static void putInServerTable(const FakeModelServer::Upload& upload) {
        EngineDictionary* row = EngineDictionary::create();
        row->setObject(upload.conversationId, "conversation_id");
        row->setObject(upload.digest, "hash");
        row->setObject(JsonNumber::create(upload.time), "timestamp");
        // The table is made anew with one row, so a second call forgets the upload that the first
        // one put in.
        OrbDataManager::chapterSaveStateTable = EngineArray::create();
        OrbDataManager::chapterSaveStateTable->addObject(row);
    }
    bool receive(const std::string& payload, const std::string& udid = SampleGame::kUdid, bool ok = true) {
        game.saves->onServerChapterStateReceived(udid, payload, kChapter, ok);
        // The refresh posted for this answer carries whether the copy was taken over. It is read
        // from the end of the log, so an answer that posted nothing would show the result of an
        // earlier one.
        return refreshes.lastObject<EngineBool>()->getValue();
    }
    static ChapterSaveComparison comparison() {
        return SaveGameController::compareServerTableAndLocalChapterState(Sample::kSeason, kChapter);
    }
    static int localPot() {
        const ChapterSaveState* local = SaveGameController::loadLocalChapterSaveState(Sample::kSeason, kChapter);
        // -1 stands for no readable snapshot, which no pot in these tests can be mistaken for.
        return local ? local->prizeMoney : -1;
    }

    const std::string file = playerFile("ChapterSaves/100002/100002_7001_ChapterSave.sav");
    NotificationLog refreshes{kNotificationChapterSaveRefreshUI};
    EngineValueMap reported;
};

TEST_F(ChapterSaves, ASnapshotIsWrittenOnceAndUploadedUntilTheServersTableHasIt) {
    EXPECT_EQ(comparison(), NoSave);
    const auto upload = saveWithPot(500);
    // Only the end is compared, because the text begins with a digest and a time that are not the
    // subject here.
    EXPECT_THAT(
        SaveGameController::extractSavegame(upload.payload),
        EndsWith(R"({"__class__":"ChapterSaveGame","ChapterSaveState":{"__class__":"ChapterSaveState",)"
                 R"("episodeIndex":0,"conversationIndex":0,"notes":{},"numberOfConversationsRead":0,"cast":{},)"
                 R"("prizeMoney":500,"loveInterestId":0,"watchesEnabledState":0,"currentSeasonEndIndex":-1}})"));
    EXPECT_EQ(comparison(), LocalNewer);

    const std::string written = data.read(file);
    // The same state, saved 10 seconds later, leaves the file's bytes alone but goes up again,
    // since the server's table does not list it yet. Once the table does, the third save uploads
    // nothing, which leaves two uploads.
    saveWithPot(500);
    putInServerTable(upload);
    saveWithPot(500);
    EXPECT_THAT(server.chapterSaves, SizeIs(2));
    EXPECT_EQ(data.read(file), written);
    EXPECT_EQ(comparison(), Same);
}

TEST_F(ChapterSaves, AFailedWriteIsTriedAgainByTheNextSave) {
    // A plain file where the folder should be makes the write fail, whoever runs the test.
    data.write(playerFile("ChapterSaves"), "a file in the folder's place");
    saveWithPot(500);
    std::filesystem::remove(data.path(playerFile("ChapterSaves")));
    EXPECT_EQ(localPot(), -1);

    // This save names no chapter, so the snapshot can only come from what the failed write left to
    // be done.
    game.saves->save(SaveReason::kTimer);
    EXPECT_EQ(localPot(), 500);
}

TEST_F(ChapterSaves, ANewerServerCopyReplacesTheLocalOneAndAnOlderIsReplacedByIt) {
    const auto older = saveWithPot(100);
    const std::string olderFile = data.read(file);
    // The file's time is kept with its bytes, because writing them back later would make the old
    // copy look new.
    const auto olderTime = std::filesystem::last_write_time(data.path(file));
    const auto newer = saveWithPot(200);

    putInServerTable(older);
    EXPECT_EQ(comparison(), LocalNewer);
    // The older copy is refused, and the local one is uploaded again in reply: the third upload
    // has the digest of the second.
    EXPECT_FALSE(receive(older.payload));
    EXPECT_EQ(localPot(), 200);
    EXPECT_THAT(server.chapterSaves, ElementsAre(_, _, Field(&FakeModelServer::Upload::digest, newer.digest)));

    // Puts the first snapshot back as it was on the disk, with its own time, so that the server
    // now holds the newer one.
    std::filesystem::last_write_time(data.write(file, olderFile), olderTime);
    putInServerTable(newer);
    EXPECT_EQ(comparison(), ServerNewer);
    EXPECT_TRUE(receive(newer.payload));
    EXPECT_EQ(localPot(), 200);
}

TEST_F(ChapterSaves, ABadAnswerOrNoneChangesNothingAndStillEndsTheWait) {
    const auto upload = saveWithPot(100);
    putInServerTable(upload);
    data.write(file, "damaged");
    // The payload itself is good here and in the next call; first the player is wrong, then the
    // request has failed. The last two calls have the right player but no archive, and an archive
    // without a chapter's state.
    EXPECT_FALSE(receive(upload.payload, "somebody else"));
    EXPECT_FALSE(receive(upload.payload, SampleGame::kUdid, false));
    EXPECT_FALSE(receive("no archive"));
    EXPECT_FALSE(receive(SaveGameController::compressSavegame("digest\n{}")));
    EXPECT_EQ(data.read(file), "damaged");

    game.saves->requestChapterSave(kChapter);
    EXPECT_TRUE(game.saves->isWaitingForChapterSave());
    // The four refreshes come from the four answers above. The request adds its own only with the
    // next frame, which also ends the wait.
    EXPECT_THAT(refreshes.names(), SizeIs(4));
    runFrame();
    EXPECT_FALSE(game.saves->isWaitingForChapterSave());
    EXPECT_THAT(refreshes.names(), SizeIs(5));
}

TEST_F(ChapterSaves, AChapterRestartsFromTheLocalOrTheServersSaveOfTheOneBefore) {
    game.playSeason();
    SeasonState& season = *game.season();
    season.addConversationState(ConversationState::create(season.getConversationId()));

    // Chapter 4 starts from the snapshot of chapter 3, the state at that chapter's end, so the
    // index becomes 3. The bonus conversation is kept, while the one added above is gone.
    season.resetSeasonFromChapter(4);
    EXPECT_EQ(season.conversationIndex, 3);
    EXPECT_EQ(season.prizeMoney, 47000);
    EXPECT_EQ(season.getCharacterState(Cast::Imani)->relationshipPoints, 9);
    EXPECT_EQ(season.timeUntilSexBan, std::nullopt);
    EXPECT_EQ(season.currentSeasonEndIndex, SeasonState::kNoEnding);
    EXPECT_THAT(season.conversations, ElementsAre(Key(Sample::kBonusConversation)));
    EXPECT_THAT(season.chaptersSavedThisSession, ElementsAre(kChapter, kChapter + 1, kChapter + 2));
    EXPECT_THAT(season.newItems, SizeIs(6));
    EXPECT_THAT(
        reported,
        IsSupersetOf(EngineValueMap{
            {"EpisodeNum", 3}, {"ChapterNum", 1}, {"TargetEpisodeNum", 2}, {"TargetChapterIdentifier", kChapter + 3}}));

    // Chapter 2 needs the snapshot of the first chapter. Without it the season must stay where it
    // is, at index 3, instead of being half reset.
    std::filesystem::remove(data.path(file));
    season.resetSeasonFromChapter(2);
    EXPECT_EQ(season.conversationIndex, 3) << "there is no save to restart from";

    // The first upload of the played season is that of the first chapter, so receiving it brings
    // back the file removed above.
    putInServerTable(server.chapterSaves.front());
    EXPECT_EQ(comparison(), ServerNewer);
    EXPECT_TRUE(receive(server.chapterSaves.front().payload));
    season.resetSeasonFromChapter(2);
    EXPECT_EQ(season.conversationIndex, 1);
    EXPECT_EQ(season.prizeMoney, 49000);

    // The first chapter's own save holds the start of the second, so it is no way back to the first.
    season.resetSeasonFromChapter(1);
    EXPECT_EQ(season.conversationIndex, 0);
    EXPECT_EQ(season.prizeMoney, 50000);
}

TEST_F(ChapterSaves, AReplayForgetsThePlaythroughAndKeepsWhatWasEarned) {
    const NotificationLog resets{kNotificationStoryReseted};
    game.playSeason();
    SeasonState& season = *game.season();
    // Set by hand, to show below that a replay keeps images.
    season.newImages = {7};

    season.resetSeason();
    EXPECT_EQ(season.conversationIndex + season.numberOfConversationsRead + season.loveInterestId, 0);
    EXPECT_EQ(season.prizeMoney, 50000);
    EXPECT_THAT(season.notes, ElementsAre(Pair("prizeMoney", "50,000")));
    EXPECT_EQ(season.getPlayerCastState(), nullptr);
    EXPECT_EQ(season.getCharacterState(Cast::Imani)->relationshipPoints, 0);
    EXPECT_TRUE(season.conversations.empty() && season.conversationsWithCheckpoint.empty());
    EXPECT_TRUE(season.collectedLooks.empty() && season.newItems.empty() && game.state->bonusLooks.empty());

    // From here on come the things that outlast a replay: achievements, endings, images and the
    // chapter's file on the disk.
    EXPECT_EQ(season.getAchievement(40001)->currentCount, 6);
    EXPECT_THAT(season.allSeasonEndData, SizeIs(1));
    EXPECT_THAT(season.newImages, ElementsAre(7));
    EXPECT_TRUE(data.holds(file));
    EXPECT_EQ(resets.lastObject<JsonNumber>()->intValue, Sample::kSeason);
    EXPECT_THAT(reported, SizeIs(4));
}

TEST_F(ChapterSaves, DeletingTheGameReachesTheSeasonFoldersAndTheServer) {
    putInServerTable(saveWithPot(100));
    game.saves->save(SaveReason::kEndStory);
    game.saves->deleteSavegame(AppPaths::get().rootPath);
    EXPECT_FALSE(SaveGameController::saveGameExists());
    // The table listed this chapter before the deletion, so NoSave shows that neither side counts
    // as having a copy any more.
    EXPECT_EQ(comparison(), NoSave);
    EXPECT_THAT(server.deletedChapters, Contains(kChapter));

    // A forced save after the deletion must write again, even though the state is the one saved
    // before it.
    game.saves->save(SaveReason::kNewGame, true, true);
    EXPECT_TRUE(SaveGameController::saveGameExists());
}

}  // namespace
