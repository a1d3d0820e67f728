#include "model/save/SaveFormat.h"

#include "core/app/AppPaths.h"
#include "core/codec/Decoder.h"
#include "core/crypto/Cipher.h"
#include "core/time/OrbTime.h"
#include "platform/base/Numbers.h"
#include "platform/files/FileAccess.h"

namespace SaveFormat {
namespace {

/// A file that is newer than its record counts as edited, so the record leaves time for the write.
constexpr double kSecondsAllowedForWriting = 2;

/// Empty unless a test has put one in place.
CopyWrite& replacedCopyWrite() {
    static CopyWrite write;
    return write;
}

SaveSetOut& saveSetOutWatch() {
    static SaveSetOut watch;
    return watch;
}

SaveSetOut& saveThroughWatch() {
    static SaveSetOut watch;
    return watch;
}

}  // namespace

std::string pathInPlayerFolder(std::string_view name) {
    std::string path = AppPaths::get().rootPath;
    if (!path.empty()) path += name;
    return path;
}

double newRecordTime() {
    return OrbTime::currentTimeLocal() + kSecondsAllowedForWriting;
}

std::string joinRecord(const SavegameInfo& save) {
    return save.hash + formatFixed(save.timestamp) + '\n' + save.data;
}

bool writeRecord(const std::string& path, const SavegameInfo& save) {
    return writeFileSafely(path,
                           veskutils::encryption::encrypt(joinRecord(save), SaveGameController::getEncryptionKey()));
}

WriteOutcome writeRecord(const std::string& path, const SavegameInfo& save, const std::string& key) {
    const std::string bytes = veskutils::encryption::encrypt(joinRecord(save), key);
    // A file later than its record counts as edited, and loses the time that ranks it against the server's save.
    const std::optional<double> editTime =
        save.timestamp > 0 ? std::optional(save.timestamp - kSecondsAllowedForWriting) : std::nullopt;
    const CopyWrite& replaced = replacedCopyWrite();
    return replaced ? replaced(path, bytes, editTime) : writeFileSafelyTellingWhy(path, bytes, editTime);
}

void replaceCopyWrite(CopyWrite write) {
    replacedCopyWrite() = std::move(write);
}

void watchSavesSetOut(SaveSetOut watch) {
    saveSetOutWatch() = std::move(watch);
}

void tellSaveSetOut(const SavegameInfo& save) {
    if (const SaveSetOut& watch = saveSetOutWatch()) watch(save);
}

void watchSavesThrough(SaveSetOut watch) {
    saveThroughWatch() = std::move(watch);
}

bool isWatchingSavesThrough() {
    return static_cast<bool>(saveThroughWatch());
}

void tellSaveThrough(const SavegameInfo& save) {
    if (const SaveSetOut& watch = saveThroughWatch()) watch(save);
}

bool enterRootObject(Decoder& decoder, const char* key) {
    if (!decoder.getEncoded(key)) return false;
    if (decoder.isAtObject()) return true;
    decoder.popData();
    return false;
}

}  // namespace SaveFormat
