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
    return writeRecord(path, save, SaveGameController::getEncryptionKey());
}

bool writeRecord(const std::string& path, const SavegameInfo& save, const std::string& key) {
    return writeFileSafely(path, veskutils::encryption::encrypt(joinRecord(save), key));
}

bool enterRootObject(Decoder& decoder, const char* key) {
    if (!decoder.getEncoded(key)) return false;
    if (decoder.isAtObject()) return true;
    decoder.popData();
    return false;
}

}  // namespace SaveFormat
