#include "model/save/SaveGameController.h"

#include <algorithm>

#include "core/app/ApplicationShell.h"
#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/publisher/PalvexController.h"
#include "core/time/OrbTime.h"
#include "model/data/Parameters.h"
#include "model/host/ModelScreens.h"
#include "model/host/ModelServer.h"
#include "model/save/SaveFormat.h"
#include "model/state/GameState.h"
#include "platform/scene/EngineScheduler.h"

namespace {

constexpr const char* kTimerKey = "periodicSave";
constexpr float kShortestTimerInterval = 60;
constexpr float kFirstTimerDelay = 10;
/// In seconds. A record's time is rounded, and must not fall behind that of its own upload.
constexpr double kProvisionalLead = 0.001;
/// A member of the save's root beside the game state, which earlier releases pass over.
constexpr const char* kTakenOverFromKey = "takenOverFrom";
/// Enough for a game that goes round several devices; a device that has sat out more switches than this is rescued.
constexpr std::size_t kTakenOverFromKept = 16;

void refreshOpenChapter() {
    ModelScreens& screens = ModelScreens::get();
    if (GameState::get()->isReading && screens.getActiveSeasonId() > 0) screens.refreshReadingState();
}

std::string jsonOf(const Serializable& root) {
    Encoder encoder;
    encoder.encodeData(root);
    return encoder.createString().value_or(std::string());
}

}  // namespace

SaveGameController::~SaveGameController() {
    unscheduleSaving();
}

void SaveGameController::save(const std::string& reason, bool force, bool immediate) {
    if (!GameState::get() || (!force && !ApplicationShell::get().isGameStarted())) return;
    refreshOpenChapter();
    writePendingChapterSaves();
    forgetFailedWrite();
    writeFailures->tellPlayer();

    std::string json = jsonOf(*this);
    if (json.empty()) return;
    const SavegameInfo state{getHash(json, true), std::move(json), SaveFormat::newRecordTime()};

    const bool uploaded = state.hash != lastUploadHash && isUploadDue(immediate) &&
                          uploadSaveToServer(SaveFormat::joinRecord(state), state.hash, reason, state.timestamp);
    const bool isNew = state.hash != lastSaveHash;
    if (isNew) SaveFormat::tellSaveSetOut(state);
    const bool written = isNew && writeToOlderCopy(state);

    if (uploaded) {
        lastUploadHash = state.hash;
        uploadUnanswered = true;
    }
    if (written) lastSaveHash = state.hash;
    if (uploaded || written) writeLastSaveHashes();
    if (isNew) tellWhenThrough(state);
}

void SaveGameController::saveProvisionally() {
    const std::optional<SavegameInfo> last = loadLocalSaveGameInfo();
    if (!GameState::get() || !last || last->timestamp == 0) return;
    refreshOpenChapter();
    writePendingChapterSaves();

    std::string json = jsonOf(*this);
    if (json.empty()) return;
    const SavegameInfo state{getHash(json, true), std::move(json), last->timestamp + kProvisionalLead};
    if (state.hash == lastSaveHash) return;
    SaveFormat::tellSaveSetOut(state);
    if (amendNewerCopy(state)) {
        lastSaveHash = state.hash;
        writeLastSaveHashes();
    }
    tellWhenThrough(state);
}

bool SaveGameController::isUploadDue(bool immediate) const {
    return immediate || nextUploadTime < OrbTime::currentTimeLocal();
}

bool SaveGameController::uploadSaveToServer(const std::string& record, const std::string& digest,
                                            const std::string& reason, double time) {
    nextUploadTime = OrbTime::currentTimeLocal() + intForKey(Parameters::getParameters(), "saveUploadInterval");
    return sendRecord(record, digest, reason, time);
}

bool SaveGameController::sendRecord(const std::string& record, const std::string& digest, const std::string& reason,
                                    double time) {
    const std::string payload = compressSavegame(record);
    return !payload.empty() && ModelServer::get().sendSavegame(payload, digest, reason, time);
}

void SaveGameController::onUploadLost(const std::string& digest) {
    if (digest != lastUploadHash) return;

    lastUploadHash.clear();
    uploadUnanswered = false;
    writeLastSaveHashes();
}

void SaveGameController::onUploadArrived(const std::string& digest) {
    if (digest != lastUploadHash || !uploadUnanswered) return;

    uploadUnanswered = false;
    writeLastSaveHashes();
}

void SaveGameController::sendUnansweredUploadAgain(const SavegameInfo& newest) {
    if (!uploadUnanswered || newest.hash != lastUploadHash || newest.timestamp == 0) return;
    // Outside the interval between uploads, which is for new play.
    sendRecord(SaveFormat::joinRecord(newest), newest.hash, SaveReason::kUnansweredUpload, newest.timestamp);
}

void SaveGameController::scheduleSaving() {
    const float wanted = floatForKey(Parameters::getParameters(), "saveGameIntervalSeconds");
    const auto timing = ScheduleTiming::every(std::max(kShortestTimerInterval, wanted), kFirstTimerDelay);
    EngineScheduler::get().schedule(
        this, kTimerKey, [this](float) { authenticateAndSave(false, false); }, timing);
}

void SaveGameController::unscheduleSaving() {
    EngineScheduler::get().unschedule(this, kTimerKey);
}

void SaveGameController::authenticateAndSave(bool force, bool immediate) {
    save(SaveReason::kTimer, force, immediate);
    PalvexController::checkUserAuth();
}

bool SaveGameController::load(const std::string& json) {
    if (json.empty()) return false;
    Decoder decoder;
    decoder.loadFromString(json);
    return loadSaveGame(decoder);
}

// The other devices hold it as it was read, so the switch after the first save of an upgrade must not take it for a
// game that went on nowhere.
bool SaveGameController::loadLocal(const std::string& json) {
    if (!load(json)) return false;
    if (const std::string digest = getHash(json, true); digest != getHash(jsonOf(*this), true)) takeOver(digest);
    return true;
}

void SaveGameController::takeOver(const std::string& digest) {
    if (!takenOverFrom.empty() && takenOverFrom.front() == digest) return;
    takenOverFrom.insert(takenOverFrom.begin(), digest);
    if (takenOverFrom.size() > kTakenOverFromKept) takenOverFrom.resize(kTakenOverFromKept);
}

bool SaveGameController::loadSaveGame(Decoder& decoder) {
    saveLoaded = GameState::get() && SaveFormat::enterRootObject(decoder, SaveFormat::kGameStateKey);
    if (!saveLoaded) return false;
    decoder.decodeData(*GameState::get());
    // A save of an earlier release has none.
    takenOverFrom.clear();
    decoder.get(takenOverFrom, kTakenOverFromKey);
    if (takenOverFrom.size() > kTakenOverFromKept) takenOverFrom.resize(kTakenOverFromKept);
    return true;
}

bool SaveGameController::loadServer(const std::string& payload) {
    const std::string record = extractSavegame(payload);
    const std::size_t jsonStart = record.find('{');
    const std::string json = jsonStart != std::string::npos ? record.substr(jsonStart) : std::string();
    if (load(json)) {
        // The digest of the save as it came, as the device that made it holds it, whatever this release adds to it.
        takeOver(getHash(json, true));
        return true;
    }
    lastUploadHash.clear();
    keepUnreadableServerCopy(payload);
    return false;
}

WriteOutcome SaveGameController::writeBothCopies() {
    std::string json = GameState::get() ? jsonOf(*this) : std::string();
    if (json.empty()) return WriteOutcome::Written;
    const SavegameInfo state{getHash(json, true), std::move(json), SaveFormat::newRecordTime()};
    // The copies may hold a later game of this device, which a save from another one must not destroy.
    const WriteOutcome aside = setAsideCopiesOtherThan(getHash(state.data, false), takenOverFrom);
    if (aside != WriteOutcome::Written) return aside;
    SaveFormat::tellSaveSetOut(state);
    // Each write goes over the older copy, which the one before has just made the other. One that fails is told of,
    // and written again by the next save.
    if (writeToOlderCopy(state) && writeToOlderCopy(state)) {
        lastSaveHash = state.hash;
        writeLastSaveHashes();
    }
    tellWhenThrough(state);
    return WriteOutcome::Written;
}

const char* SaveGameController::encodeType() const {
    return encodingChapterSave ? "ChapterSaveGame" : "SaveGame";
}

void SaveGameController::encode(Encoder& encoder) const {
    if (encodingChapterSave) return;
    encoder.add(GameState::get(), SaveFormat::kGameStateKey);
    if (!takenOverFrom.empty()) encoder.add(takenOverFrom, kTakenOverFromKey);
}
