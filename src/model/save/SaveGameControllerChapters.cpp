/*
 * Turns a chapter's snapshot into a record with a digest and a time, and keeps that record in one
 * local file and on the server. Digests decide whether anything has to be written or sent, and
 * times only decide which of two different saves wins. An answer from the server is compared with
 * the local file, and the winner goes back through the ordinary saving path, which brings the
 * lagging side up to date. While the server's saves are being fetched to be kept aside, awaited
 * answers are stored as raw files instead, and the caller hears the combined outcome after the
 * last one.
 */
#include <algorithm>
#include <filesystem>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/identity/OrbDataManager.h"
#include "core/threads/ThreadController.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelServer.h"
#include "model/records/SeasonProfile.h"
#include "model/save/ChapterSaveState.h"
#include "model/save/SaveFormat.h"
#include "model/save/SetAside.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/FileAccess.h"

using namespace SaveFormat;

namespace {

/// Of the reasons why the chapter saves are not all kept, the one that the player can set right is told first.
WriteOutcome graverOf(WriteOutcome kept, WriteOutcome next) {
    // `Written` and `Failed` give way to a later problem, while any other outcome stays. So
    // `Failed` followed by `Written` remains `Failed`, and a more telling reason is not
    // overwritten by a later `Failed`.
    const bool isUntold = kept == WriteOutcome::Written || kept == WriteOutcome::Failed;
    return isUntold && next != WriteOutcome::Written ? next : kept;
}

// A record that cannot be compressed gives an empty payload, and then nothing is sent.
void uploadChapterSave(const SavegameInfo& save, int conversationId) {
    const std::string payload = SaveGameController::compressSavegame(joinRecord(save));
    if (!payload.empty())
        ModelServer::get().sendConversationSavegame(payload, save.hash, conversationId, save.timestamp);
}

}  // namespace

// Upload and local write are decided separately, so a failure of one does not hold back the other.
// A null snapshot, or one that cannot be encoded, changes nothing.
void SaveGameController::saveChapterState(const ChapterSaveState* snapshot, int seasonId, int conversationId) {
    std::string json = snapshot ? encodeChapterSave(*snapshot) : std::string();
    if (json.empty()) return;
    // Braced initialisers run from left to right, so the digest is taken before `json` is moved
    // from. The order of the fields matters here.
    const SavegameInfo save{getHash(json, false), std::move(json), newRecordTime()};

    if (save.hash != OrbDataManager::getChapterSaveStateUploadedHashAndTimestamp(conversationId).first) {
        uploadChapterSave(save, conversationId);
    }
    const std::string path = getChapterSavePath(seasonId, conversationId);
    // An older snapshot still waiting for this path must go first, or a later retry would write it
    // over this newer one.
    pendingChapterSaves.erase(path);
    // A missing or damaged file yields an empty digest, which differs from the new one, so the
    // record is written.
    if (save.hash != readHashFromLocalChapterSave(path) && !writeRecord(path, save)) pendingChapterSaves[path] = save;
}

std::string SaveGameController::encodeChapterSave(const ChapterSaveState& snapshot) {
    Encoder encoder;
    // The flag is up only while the controller encodes itself, and the snapshot is then added
    // under its own key. Since the digest covers the whole text, it can change although the
    // snapshot has not.
    encodingChapterSave = true;
    encoder.encodeData(*this);
    encodingChapterSave = false;
    encoder.add(snapshot, kChapterSaveStateKey);
    return encoder.createString().value_or(std::string());
}

// Entries leave the map only once they are on the disk; the others stay for the next try. Nothing
// is uploaded here.
void SaveGameController::writePendingChapterSaves() {
    std::erase_if(pendingChapterSaves, [](const auto& pending) {
        const auto& [path, save] = pending;
        // The record gets a new time because a file changed later than its record's time counts as
        // edited. Made at 100 and written at 160 with the old time, it would be read back with
        // time 0 and lose to a differing server save of time 50.
        return createDirectories(std::string(directoryOf(path))) &&
               writeRecord(path, {save.hash, save.data, newRecordTime()});
    });
}

// For season 3 and conversation 12 the path ends in "3/3_12_ChapterSave.sav". It is empty when the
// player's folder gives no path.
std::string SaveGameController::getChapterSavePath(int seasonId, int conversationId) {
    const std::string season = std::to_string(seasonId);
    const std::string folder = pathInPlayerFolder(kChapterSavesFolder + season + '/');
    if (folder.empty()) return {};
    createDirectories(folder);
    return folder + season + '_' + std::to_string(conversationId) + "_ChapterSave.sav";
}

std::string SaveGameController::readHashFromLocalChapterSave(const std::string& path) {
    // A chapter save has a single copy, hence no second path. `true` skips the check for a game
    // state and keeps the count of starts in a recomputed digest, as `saveChapterState` does.
    return getLocalSavegameInfo(true, path, {}).value_or(SavegameInfo()).hash;
}

std::optional<SavegameInfo> SaveGameController::loadLocalChapterSavegameInfo(int seasonId, int conversationId) {
    return getLocalSavegameInfo(true, getChapterSavePath(seasonId, conversationId), {});
}

ChapterSaveState* SaveGameController::loadLocalChapterSaveState(int seasonId, int conversationId) {
    const std::optional<SavegameInfo> local = loadLocalChapterSavegameInfo(seasonId, conversationId);
    return local ? loadChapterSaveState(local->data) : nullptr;
}

ChapterSaveState* SaveGameController::loadChapterSaveState(const std::string& json) {
    Decoder decoder;
    decoder.loadFromString(json);
    return getChapterSaveState(decoder);
}

ChapterSaveState* SaveGameController::getChapterSaveState(Decoder& decoder) {
    // Text without a snapshot under this key gives null before any object is made.
    if (!enterRootObject(decoder, kChapterSaveStateKey)) return nullptr;
    auto* snapshot = makeAutoreleased<ChapterSaveState>();
    decoder.decodeData(*snapshot);
    return snapshot;
}

ChapterSaveState* SaveGameController::getNewerChapterState(const SavegameInfo& server, int seasonId,
                                                           int conversationId) {
    // Without a readable local save the digest is empty and the time 0, so a server save with a
    // digest and a positive time wins.
    const SavegameInfo local = loadLocalChapterSavegameInfo(seasonId, conversationId).value_or(SavegameInfo());
    switch (compareChapterStates(server.hash, server.timestamp, local.hash, local.timestamp)) {
        case ChapterSaveComparison::ServerNewer: return loadChapterSaveState(server.data);
        case ChapterSaveComparison::LocalNewer: return loadChapterSaveState(local.data);
        // Equal saves, or none on either side, leave nothing to take over, so null here does not
        // mean an error.
        default: return nullptr;
    }
}

// Sets the digest and time noted for the last upload against the local file, without asking the
// server.
ChapterSaveComparison SaveGameController::compareServerTableAndLocalChapterState(int seasonId, int conversationId) {
    const auto [serverDigest, serverTime] = OrbDataManager::getChapterSaveStateUploadedHashAndTimestamp(conversationId);
    const SavegameInfo local = loadLocalChapterSavegameInfo(seasonId, conversationId).value_or(SavegameInfo());
    return compareChapterStates(serverDigest, serverTime, local.hash, local.timestamp);
}

ChapterSaveComparison SaveGameController::compareChapterStates(const std::string& serverDigest, double serverTime,
                                                               const std::string& localDigest, double localTime) {
    using enum ChapterSaveComparison;
    // Equal digests settle it whatever the times say. With different digests, 200 against 100
    // gives `ServerNewer`, while 100 against 100 gives `LocalNewer`, so a tie keeps the local
    // save.
    if (serverDigest == localDigest) return localDigest.empty() ? NoSave : Same;
    return serverTime > localTime ? ServerNewer : LocalNewer;
}

void SaveGameController::requestChapterSave(int conversationId) {
    // Raised before the request, so that an answer arriving during the call would still lower it.
    waitingForChapterSave = true;
    ModelServer::get().requestConversationSave(conversationId);
}

void SaveGameController::onServerChapterStateReceived(const std::string& udid, const std::string& payload,
                                                      int conversationId, bool ok) {
    // This must come before the ordinary handling, which could write the server's snapshot into
    // the chapter saves. Answers taken here post no notification.
    if (keeping && keeping->awaited.contains(conversationId)) {
        return keepServerChapterSave(udid, payload, conversationId);
    }
    waitingForChapterSave = false;
    const bool isUsable = ok && conversationId > 0 && udid == OrbDataManager::getUdid();
    const bool refreshed = isUsable && adoptServerChapterSave(payload, conversationId);
    EngineNotificationCenter::get().postNotification(kNotificationChapterSaveRefreshUI, EngineBool::create(refreshed));
}

bool SaveGameController::adoptServerChapterSave(const std::string& payload, int conversationId) {
    SavegameInfo server;
    if (!updateSavegameInfo(extractSavegame(payload), server)) return false;

    const int seasonId = getSeasonIdFromConversationId(conversationId);
    // The winner may be the local snapshot as well as the server's; null means that neither has to
    // be saved again.
    const ChapterSaveState* newer = getNewerChapterState(server, seasonId, conversationId);
    if (!newer) return false;
    // This writes the server's snapshot to the disk, or uploads the local one again.
    saveChapterState(newer, seasonId, conversationId);
    // Success is read back from the table and the disk, so a write that failed, or a digest the
    // table does not hold, gives false.
    return compareServerTableAndLocalChapterState(seasonId, conversationId) == ChapterSaveComparison::Same;
}

// The server is asked for every chapter of every season, as deleting them asks it to delete every one.
void SaveGameController::keepServerChapterSaves(std::function<void(WriteOutcome kept)> done) {
    keeping = ChapterSavesToKeep{{}, WriteOutcome::Written, std::move(done)};
    for (const SeasonProfile* season : GameProfile::all<SeasonProfile>()) {
        // As a set, it awaits a conversation once even if several seasons list it.
        keeping->awaited.insert(season->conversations.begin(), season->conversations.end());
    }
    if (keeping->awaited.empty()) {
        // With nothing to ask for, no answer would ever finish the fetch. The callback is handed
        // to a later frame, and `keeping` is cleared at once.
        return runOnGLThread([done = std::exchange(keeping, {})->done] { done(WriteOutcome::Written); });
    }
    // The loop runs over a copy, because an answer that came during a request would erase from
    // `awaited`, and the last one would clear `keeping` itself.
    for (const int conversationId : std::set(keeping->awaited))
        ModelServer::get().requestConversationSave(conversationId);
}

void SaveGameController::keepServerChapterSave(const std::string& udid, const std::string& payload,
                                               int conversationId) {
    keeping->kept = graverOf(keeping->kept, setServerChapterSaveAside(udid, payload, conversationId));
    keeping->awaited.erase(conversationId);
    if (!keeping->awaited.empty()) return;

    // `keeping` is emptied before the callback runs, so the callback may begin another fetch
    // without having it wiped out afterwards.
    ChapterSavesToKeep finished = *std::exchange(keeping, {});
    // A try that kept nothing leaves no empty folder behind.
    if (finished.kept != WriteOutcome::Written) SetAside::removeIfHoldingNoFile(setAsideFolder);
    finished.done(finished.kept);
}

// The server answers with this device's id, and where it holds no save of the chapter it says so with a failed status
// and no save (docs/protocol.md). A failure that the client reports itself, for a request that was refused, lost or
// timed out, carries no id and says nothing of what the server holds, so it keeps the new game from deleting anything.
WriteOutcome SaveGameController::setServerChapterSaveAside(const std::string& udid, const std::string& payload,
                                                           int conversationId) const {
    const bool isServersAnswer = !udid.empty() && udid == OrbDataManager::getUdid();
    // Without a folder chosen by `setSavegameAside` there is nowhere to keep anything, which
    // counts as a failure even if the server holds no save.
    if (!isServersAnswer || setAsideFolder.empty()) return WriteOutcome::Failed;
    if (payload.empty()) return WriteOutcome::Written;

    const std::string shelter = setAsideFolder + kServerChapterSavesFolder;
    std::error_code error;
    std::filesystem::create_directories(shelter, error);
    if (error) return writeOutcomeOf(error.value());
    // The payload is stored as it came, without being extracted or checked, so one that cannot be
    // read is kept too. Conversation 12 becomes "12.sav".
    return writeFileSafelyTellingWhy(shelter + std::to_string(conversationId) + ".sav", payload);
}

// The first season that lists the conversation wins.
int SaveGameController::getSeasonIdFromConversationId(int conversationId) {
    for (const SeasonProfile* season : GameProfile::all<SeasonProfile>()) {
        if (std::ranges::count(season->conversations, conversationId) > 0) return season->profileId;
    }
    return 0;
}
