#include <algorithm>
#include <filesystem>
#include <tuple>

#include "core/codec/Decoder.h"
#include "core/device/IosFunctions.h"
#include "core/files/Files.h"
#include "core/identity/OrbDataManager.h"
#include "core/text/StringUtils.h"
#include "core/threads/ThreadController.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelServer.h"
#include "model/records/SeasonProfile.h"
#include "model/save/SaveFormat.h"
#include "model/save/SetAside.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/FileAccess.h"

using namespace SaveFormat;
using namespace SetAside;

namespace {

bool holdsGameState(const std::string& json) {
    Decoder decoder;
    decoder.loadFromString(json);
    return enterRootObject(decoder, kGameStateKey);
}

/// A save file as it lies on the disk.
struct SaveFile {
    static SaveFile read(const std::string& path, bool isMainSave = true) {
        return read(path, SaveGameController::getEncryptionKey(), isMainSave);
    }
    static SaveFile read(const std::string& path, const std::string& key, bool isMainSave = true) {
        SavegameInfo info;
        const bool isWhole =
            SaveGameController::updateSavegameInfo(SaveGameController::getSavegameData(path, key), info) &&
            (!isMainSave || holdsGameState(info.data));
        return {path, veskutils::file::lastEditTime(path), isWhole ? std::optional(std::move(info)) : std::nullopt};
    }

    /// File times count in whole seconds, so the records' own times settle a tie.
    bool isOlderThan(const SaveFile& other) const {
        if (!save || !other.save) return !save && other.save;
        return std::tie(editTime, save->timestamp) < std::tie(other.editTime, other.save->timestamp);
    }

    std::string path;
    double editTime;
    /// Nothing when the file is missing or damaged.
    std::optional<SavegameInfo> save;
};

struct TwoCopies {
    static TwoCopies read(const std::string& a, const std::string& b) {
        return read(a, b, SaveGameController::getEncryptionKey());
    }
    static TwoCopies read(const std::string& a, const std::string& b, const std::string& key) {
        SaveFile first = SaveFile::read(a, key);
        SaveFile second = SaveFile::read(b, key);
        // With nothing on the disk the first file is written first; of two equal copies it is the one that is kept.
        if (!first.save || first.isOlderThan(second)) return {std::move(first), std::move(second)};
        return {std::move(second), std::move(first)};
    }
    static TwoCopies ofPlayer() { return read(pathInPlayerFolder(kFirstCopy), pathInPlayerFolder(kSecondCopy)); }

    SaveFile older;
    SaveFile newer;
};

/// A file that was changed after its record was made is vouched for by neither its digest nor its time.
std::optional<SavegameInfo> checkedForEdits(SaveFile file, bool filtered) {
    std::optional<SavegameInfo>& save = file.save;
    if (save && save->timestamp > 0 && file.editTime > save->timestamp) {
        std::string digest = SaveGameController::getHash(save->data, filtered);
        if (digest != save->hash) EngineNotificationCenter::get().postNotification(kNotificationSavegameAltered);
        save->hash = std::move(digest);
        save->timestamp = 0;
    }
    return std::move(save);
}

/// After the device's clock has been set back, the previous save would look newer than the one just written.
void keepOlderThan(const SaveFile& previous, const SaveFile& latest) {
    if (previous.isOlderThan(latest)) return;
    std::error_code error;
    const auto latestTime = std::filesystem::last_write_time(latest.path, error);
    if (!error) std::filesystem::last_write_time(previous.path, latestTime - std::chrono::seconds(1), error);
}

/// Puts the save that was read in the place of the copy that could not be, which is set aside first. That copy
/// becomes the older of two alike, so that the one that was read is still the last to go.
void replaceUnreadableCopy(const TwoCopies& copies, const SavegameInfo& save) {
    const std::string& path = copies.older.path;
    if (copies.older.save || !mayHoldAnything(path)) return;
    if (setUnreadableCopyAside(path) == WriteOutcome::Written && writeRecord(path, save)) {
        keepOlderThan(SaveFile::read(path), copies.newer);
    }
}

}  // namespace

std::optional<SavegameInfo> SaveGameController::loadLocalSaveGameInfo() {
    finishWriting();
    tidy(pathInPlayerFolder(""));
    const TwoCopies copies = TwoCopies::ofPlayer();
    std::optional<SavegameInfo> save = checkedForEdits(copies.newer, true);
    if (save) replaceUnreadableCopy(copies, *save);
    // What was last written is no longer there, so the same state must be written again.
    if (!save || save->hash != lastSaveHash) lastSaveHash.clear();
    return save;
}

std::optional<SavegameInfo> SaveGameController::getLocalSavegameInfo(bool unfiltered, const std::string& first,
                                                                     const std::string& second) {
    const bool isMainSave = !unfiltered;
    SaveFile file = SaveFile::read(first, isMainSave);
    if (!file.save) file = SaveFile::read(second, isMainSave);
    return checkedForEdits(std::move(file), isMainSave);
}

std::string SaveGameController::getSavegameFilename(bool forWriting) {
    if (SaveGameController* saves = get()) saves->finishWriting();
    return getFileName(forWriting, pathInPlayerFolder(kFirstCopy), pathInPlayerFolder(kSecondCopy));
}

std::string SaveGameController::getFileName(bool forWriting, const std::string& a, const std::string& b) {
    const TwoCopies copies = TwoCopies::read(a, b);
    return forWriting || !copies.newer.save ? copies.older.path : copies.newer.path;
}

// A save is made in a frame, which can't wait for the disk; the copy is written as soon as the write before it is.
bool SaveGameController::writeToOlderCopy(const SavegameInfo& save) {
    CopyToWrite copy{save, pathInPlayerFolder(kFirstCopy), pathInPlayerFolder(kSecondCopy), getEncryptionKey()};
    if (!ThreadController::get()) {
        const WriteOutcome outcome = writeToOlderCopyNow(copy);
        writeFailures->record(outcome);
        writeFailures->tellPlayer();
        return outcome == WriteOutcome::Written;
    }
    writer.write([copy = std::move(copy), failures = writeFailures] {
        const WriteOutcome outcome = writeToOlderCopyNow(copy);
        if (failures->record(outcome)) runOnGLThread([failures] { failures->tellPlayer(); });
    });
    return true;
}

// The writer makes its writes one after the other, in order, so this one comes after those of the save.
void SaveGameController::tellWhenThrough(const SavegameInfo& save) {
    if (SaveFormat::isWatchingSavesThrough()) writer.write([save] { SaveFormat::tellSaveThrough(save); });
}

void SaveGameController::forgetFailedWrite() {
    if (writeFailures->takeFailure()) lastSaveHash.clear();
}

WriteOutcome SaveGameController::writeToOlderCopyNow(const CopyToWrite& copy) {
    const auto [older, newer] = TwoCopies::read(copy.first, copy.second, copy.key);
    // What cannot be read today may hold a game that can be rescued.
    if (!older.save) {
        if (const WriteOutcome aside = setUnreadableCopyAside(older.path); aside != WriteOutcome::Written) return aside;
    }
    const WriteOutcome outcome = writeRecord(older.path, copy.save, copy.key);
    if (outcome == WriteOutcome::Written) keepOlderThan(newer, SaveFile::read(older.path, copy.key));
    return outcome;
}

WriteOutcome SaveGameController::setAsideCopiesOtherThan(const std::string& digest,
                                                         const std::vector<std::string>& takenOver) {
    finishWriting();
    const TwoCopies copies = TwoCopies::ofPlayer();
    std::vector<HeldCopy> held;
    for (const SaveFile* copy : {&copies.newer, &copies.older}) {
        if (copy->save) held.push_back({copy->path, getHash(copy->save->data, false), getHash(copy->save->data, true)});
    }
    return rescueCopies(pathInPlayerFolder(""), held, digest, takenOver);
}

// Whatever the next upload replaces may still be rescued by hand. Losing it costs nothing that could be read.
void SaveGameController::keepUnreadableServerCopy(const std::string& payload) {
    const std::string path = pathInPlayerFolder(kUnreadableServerCopy);
    if (payload.empty() || path.empty() || !createDirectories(std::string(directoryOf(path)))) return;
    std::ignore = writeFileSafely(path, payload);
}

/// The file keeps its time of change: one later than its record's would mark it as edited.
bool SaveGameController::amendNewerCopy(const SavegameInfo& save) {
    finishWriting();
    const std::string path = TwoCopies::ofPlayer().newer.path;
    const std::string draft = path + ".draft";
    std::error_code error;
    const auto editTime = std::filesystem::last_write_time(path, error);
    if (error || !writeRecord(draft, save)) return false;

    std::filesystem::last_write_time(draft, editTime, error);
    if (!error) std::filesystem::rename(draft, path, error);
    // Like any other write of a copy, the rename must outlast a loss of power.
    if (!error) flushToDisk(path);
    return !error;
}

bool SaveGameController::saveGameExists() {
    if (SaveGameController* saves = get()) saves->finishWriting();
    return veskutils::file::exists(pathInPlayerFolder(kFirstCopy)) ||
           veskutils::file::exists(pathInPlayerFolder(kSecondCopy));
}

bool SaveGameController::hasSavedHere() {
    return !readWholeFile(pathInPlayerFolder(kHashesFile)).value_or(std::string()).empty();
}

bool SaveGameController::createSaveDirectories() {
    return IosFunctions::createDirectory(pathInPlayerFolder(kChapterSavesFolder));
}

void SaveGameController::updateLastSaveHashes() {
    finishWriting();
    const std::vector<std::string> digests =
        split(readWholeFile(pathInPlayerFolder(kHashesFile)).value_or(std::string()), ' ');
    if (digests.size() != 2) return;
    lastSaveHash = veskutils::string::trim(digests.front());
    lastUploadHash = veskutils::string::trim(digests.back());
    uploadUnanswered = lastUploadHash.ends_with(kUnansweredMark);
    if (uploadUnanswered) lastUploadHash.pop_back();
}

void SaveGameController::writeLastSaveHashes() {
    std::string digests = lastSaveHash + ' ' + lastUploadHash;
    if (uploadUnanswered) digests += kUnansweredMark;
    // Losing this file costs only one needless write and upload.
    writer.write([path = pathInPlayerFolder(kHashesFile), digests = std::move(digests)] {
        veskutils::file::write(path, digests);
    });
}

void SaveGameController::forgetSaves() {
    finishWriting();
    lastSaveHash.clear();
    lastUploadHash.clear();
    uploadUnanswered = false;
    pendingChapterSaves.clear();
    takenOverFrom.clear();
}

void SaveGameController::deleteSavegame(const std::string& folder) {
    forgetSaves();
    IosFunctions::removeFileOrDirectory(folder + kFirstCopy);
    IosFunctions::removeFileOrDirectory(folder + kSecondCopy);
    IosFunctions::removeAllFilesInDirectory(folder + kChapterSavesFolder);

    for (const SeasonProfile* season : GameProfile::all<SeasonProfile>()) {
        ModelServer::get().requestConversationsSavesDeletion(season->conversations);
        OrbDataManager::removeChapterSaveStateTableConversations(season->conversations);
    }
}

WriteOutcome SaveGameController::setSavegameAside(const std::string& folder) {
    forgetSaves();
    constexpr std::array names{kFirstCopy, kSecondCopy, kChapterSavesFolder};
    setAsideFolder = newGameRescueFolder(folder, names);
    for (const char* name : names) {
        if (const WriteOutcome moved = moveAside(folder, name, setAsideFolder); moved != WriteOutcome::Written) {
            removeIfHoldingNoFile(setAsideFolder);
            return moved;
        }
    }
    createDirectories(folder + kChapterSavesFolder);
    return WriteOutcome::Written;
}
