#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Current.h"
#include "model/save/SaveReason.h"
#include "model/save/SaveWriter.h"
#include "model/save/WriteFailures.h"
#include "platform/base/EngineRef.h"
#include "platform/files/FileAccess.h"

class ChapterSaveState;

/// The three parts of a save record.
struct SavegameInfo {
    std::string hash;
    /// The JSON.
    std::string data;
    /// 0 when the record has none, or its file was changed after it had been written.
    double timestamp = 0;
};

/// How the local and the server's save of a chapter stand to each other.
enum class ChapterSaveComparison { NoSave = 0, Same = 1, ServerNewer = 2, LocalNewer = 3 };

/// Keeps the game state in two local files and on the server, and one small save for each finished chapter
/// (docs/saves.md). GL thread only, except that a worker may find and load a save while the GL thread waits for it.
class SaveGameController : public EngineRef, public Current<SaveGameController> {
public:
    ~SaveGameController() override;

    // Saving and loading

    /// Writes and uploads the state, each only if it has changed since. Unless `force`d, it does nothing before the
    /// game has started; unless `immediate`, an upload waits for the parameters' interval.
    void save(const std::string& reason, bool force = false, bool immediate = false);
    /// For play that the server has not been asked about yet: writes the state under the time of the last save, and
    /// uploads nothing, so that a later game from another device still wins.
    void saveProvisionally();
    /// True when the server client has accepted the record.
    bool uploadSaveToServer(const std::string& record, const std::string& digest, const std::string& reason,
                            double time);
    /// An accepted upload did not reach the server after all, so a later save offers that state again.
    void onUploadLost(const std::string& digest);
    /// The server's answer says that the upload arrived.
    void onUploadArrived(const std::string& digest);
    /// For a launch at which the server sent no save, and so holds this device's newest or one before it: uploads the
    /// newest once more when its upload was left unanswered. The answer to that settles the doubt.
    void sendUnansweredUploadAgain(const SavegameInfo& newest);
    void scheduleSaving();
    void unscheduleSaving();
    void authenticateAndSave(bool force, bool immediate);

    /// Each decodes into the current game state, which stays untouched when the result is false.
    bool load(const std::string& json);
    /// A save that this release writes otherwise, as after an upgrade, counts as one that the game was taken over from.
    bool loadLocal(const std::string& json);
    /// When it fails, the next save is uploaded in place of what the server holds, which is kept aside as it came.
    bool loadServer(const std::string& payload);
    /// Writes the state over both copies, as when a save from the server has taken the place of what either held. A
    /// copy that holds another save is set aside first, and while it cannot be, neither is written and the result
    /// says why: no game may go on over it. Otherwise it is `Written`, and a write that fails is told of as any other.
    [[nodiscard]] WriteOutcome writeBothCopies();
    bool loadSaveGame(Decoder& decoder);
    /// The result of the last load.
    bool isSaveLoaded() const { return saveLoaded; }

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;

    // Records

    /// `filtered` leaves the count of starts out.
    static std::string getHash(std::string_view json, bool filtered);
    static std::string generateFilteredStringForHash(std::string_view json);
    static std::string getEncryptionKey();
    static bool isSavegameValid(const std::string& record);
    /// Splits a record. When it cannot, the info stays as it was.
    static bool updateSavegameInfo(const std::string& record, SavegameInfo& info);
    /// Between a record and the text that travels to and from the server. Each is empty on failure.
    static std::string compressSavegame(const std::string& record);
    static std::string extractSavegame(const std::string& payload);
    static std::string decompressSavegame(const std::string& zipPath);

    // Files

    /// The newest whole copy; nothing when neither can be read. A copy that cannot be read is set aside, and the other
    /// is written in its place. What a set-aside that was cut off left beside the copies set aside is settled first.
    std::optional<SavegameInfo> loadLocalSaveGameInfo();
    /// `unfiltered` is for chapter saves. A main save must hold a game state to count.
    static std::optional<SavegameInfo> getLocalSavegameInfo(bool unfiltered, const std::string& first,
                                                            const std::string& second);
    /// The deciphered record; empty unless it is valid.
    static std::string getSavegameData(const std::string& path);
    static std::string getSavegameData(const std::string& path, const std::string& playerKey);
    /// For reading, the newer copy, and for writing the other. A copy that cannot be read counts as the older.
    static std::string getSavegameFilename(bool forWriting);
    static std::string getFileName(bool forWriting, const std::string& a, const std::string& b);
    static bool saveGameExists();
    /// Whether a save has been written in the player's folder, as the digests that it left tell, copy or none.
    static bool hasSavedHere();
    static bool createSaveDirectories();

    /// Reads and writes the digests of what was last written and uploaded.
    void updateLastSaveHashes();
    void writeLastSaveHashes();
    /// Returns once the copies and the digests are on the disk as the saves so far left them.
    void finishWriting() { writer.finish(); }

    /// Removes both copies and every chapter save, and asks the server to delete its chapter saves.
    void deleteSavegame(const std::string& folder);
    /// Moves both copies and the chapter saves, unharmed, into a folder under "SetAside/": the one that the last try
    /// of the same new game began, or a new one. Unless it is `Written`, some of them are still in place and must not
    /// be deleted, and the result says why.
    [[nodiscard]] WriteOutcome setSavegameAside(const std::string& folder);
    /// Fetches each chapter save that the server holds, as it comes, into the folder that the last `setSavegameAside`
    /// chose, and then calls `done`, in a later frame, with `Written` when every one of them is kept there, and else
    /// with why one is not. Until then no chapter save from the server is taken into the game.
    void keepServerChapterSaves(std::function<void(WriteOutcome kept)> done);

    // Chapter saves

    /// Writes and uploads the snapshot, each only where another one is held.
    void saveChapterState(const ChapterSaveState* snapshot, int seasonId, int conversationId);
    /// Makes the season's folder if need be.
    static std::string getChapterSavePath(int seasonId, int conversationId);
    static std::string readHashFromLocalChapterSave(const std::string& path);
    static std::optional<SavegameInfo> loadLocalChapterSavegameInfo(int seasonId, int conversationId);
    /// These four give an autoreleased snapshot, or null.
    static ChapterSaveState* loadLocalChapterSaveState(int seasonId, int conversationId);
    static ChapterSaveState* loadChapterSaveState(const std::string& json);
    static ChapterSaveState* getChapterSaveState(Decoder& decoder);
    static ChapterSaveState* getNewerChapterState(const SavegameInfo& server, int seasonId, int conversationId);

    static ChapterSaveComparison compareServerTableAndLocalChapterState(int seasonId, int conversationId);
    static ChapterSaveComparison compareChapterStates(const std::string& serverDigest, double serverTime,
                                                      const std::string& localDigest, double localTime);
    /// `kNotificationChapterSaveRefreshUI` follows, whatever the server answers.
    void requestChapterSave(int conversationId);
    bool isWaitingForChapterSave() const { return waitingForChapterSave; }
    void onServerChapterStateReceived(const std::string& udid, const std::string& payload, int conversationId, bool ok);

    /// 0 when no season has the conversation.
    static int getSeasonIdFromConversationId(int conversationId);
    /// The saves of undone chapters stay, until those chapters end again.
    void deleteChapterSaves(int /*seasonId*/, const std::vector<int>& /*conversationIds*/) {}

private:
    bool isUploadDue(bool immediate) const;
    /// Keeps the digest, without its count of starts, among the saves that the game was taken over from.
    void takeOver(const std::string& digest);
    /// False when the copy could not be written; with workers, true, and a failure is learnt in a later frame.
    bool writeToOlderCopy(const SavegameInfo& save);
    /// Uploads the record as the game's save, whatever the interval between uploads.
    bool sendRecord(const std::string& record, const std::string& digest, const std::string& reason, double time);
    /// Tells a test that watches once the writer is through with the writes given so far, the save's among them.
    void tellWhenThrough(const SavegameInfo& save);
    /// Where and under which key a save is written, as they were when it was made.
    struct CopyToWrite {
        SavegameInfo save;
        std::string first;
        std::string second;
        std::string key;
    };
    static WriteOutcome writeToOlderCopyNow(const CopyToWrite& copy);
    /// After a write that failed on the worker, the next save writes a copy again, even if nothing has changed.
    void forgetFailedWrite();
    /// Sets aside each copy that holds a save other than the one with this whole digest, the count of starts and all,
    /// unless the newer copy's game is one that the save was taken over from. Unless it is `Written`, one could not be,
    /// and so still stands where a write would go.
    WriteOutcome setAsideCopiesOtherThan(const std::string& digest, const std::vector<std::string>& takenOver);
    static void keepUnreadableServerCopy(const std::string& payload);
    bool amendNewerCopy(const SavegameInfo& save);
    void forgetSaves();
    void writePendingChapterSaves();
    std::string encodeChapterSave(const ChapterSaveState& snapshot);
    bool adoptServerChapterSave(const std::string& payload, int conversationId);
    void keepServerChapterSave(const std::string& udid, const std::string& payload, int conversationId);
    /// `Written` once the server's answer about the chapter's save leaves nothing of it to keep that is not kept.
    WriteOutcome setServerChapterSaveAside(const std::string& udid, const std::string& payload,
                                           int conversationId) const;

    /// By the local clock.
    double nextUploadTime = 0;
    std::string lastSaveHash;
    std::string lastUploadHash;
    /// No answer has said yet that the upload of `lastUploadHash` arrived: from its sending until its answer, and on
    /// through the next launch where the client stopped, or the game was killed, before the answer came.
    bool uploadUnanswered = false;
    /// The chapter saves that could not be written, by path. Each `save` tries them again.
    std::map<std::string, SavegameInfo> pendingChapterSaves;
    bool saveLoaded = false;
    bool encodingChapterSave = false;
    bool waitingForChapterSave = false;
    /// The digests, apart from the count of starts, of the saves that this game was taken over from when it came from
    /// the server, the latest first and no more than a few: a device whose newer copy holds one of them went on here,
    /// and so loses nothing that this game lacks. Saved with the game.
    std::vector<std::string> takenOverFrom;
    /// Where the last `setSavegameAside` put what it moved, or would have.
    std::string setAsideFolder;
    /// The server's chapter saves that are being fetched to be kept aside.
    struct ChapterSavesToKeep {
        std::set<int> awaited;
        WriteOutcome kept = WriteOutcome::Written;
        std::function<void(WriteOutcome)> done;
    };
    std::optional<ChapterSavesToKeep> keeping;
    /// Kept by the worker; read by the next save too, so no job that may be dropped carries the news alone.
    std::shared_ptr<WriteFailures> writeFailures = std::make_shared<WriteFailures>();
    /// The copies and the digests are written on a worker.
    SaveWriter writer;
};
