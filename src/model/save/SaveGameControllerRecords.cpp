/*
 * Decrypts stored saves into records, splits records into their parts, digests their JSON and
 * packs them for transfer as text. A record is a first line, with a digest and a number, and then
 * JSON from the first brace on. getSavegameData returns an empty string when the file cannot be
 * read or no key opens it, and updateSavegameInfo refuses that empty record. Neither compares the
 * stored digest with one from getHash.
 */
#include <algorithm>

#include "core/app/AppSettings.h"
#include "core/crypto/Base64.h"
#include "core/crypto/Cipher.h"
#include "core/crypto/Digests.h"
#include "core/identity/OrbDataManager.h"
#include "core/json/JsonUtils.h"
#include "model/save/SaveArchive.h"
#include "model/save/SaveGameController.h"
#include "platform/base/Numbers.h"
#include "platform/files/FileAccess.h"

namespace encryption = veskutils::encryption;

namespace {

constexpr std::size_t kDigestLength = 40;
constexpr std::string_view kStartCountMember = R"("sessionNumAll":)";

}  // namespace

std::string SaveGameController::getHash(std::string_view json, bool filtered) {
    const std::string& key = AppSettings::get().saveDigestKey;
    return filtered ? encryption::sha1(generateFilteredStringForHash(json), key) : encryption::sha1(json, key);
}

// Cuts the count with its trailing comma, so {"sessionNumAll":7,"a":1} becomes {"a":1}, and saves
// that differ only in that count share a digest. Without the member, start is npos, the search for
// the comma fails too, and the text stays whole.
std::string SaveGameController::generateFilteredStringForHash(std::string_view json) {
    const std::size_t start = json.find(kStartCountMember);
    const std::size_t comma = json.find(',', start);
    std::string filtered(json);
    if (comma != std::string_view::npos) filtered.erase(start, comma + 1 - start);
    return filtered;
}

std::string SaveGameController::getEncryptionKey() {
    const std::string& username = OrbDataManager::getUsername();
    return username.empty() ? AppSettings::get().defaultSaveKey : username;
}

bool SaveGameController::isSavegameValid(const std::string& record) {
    const std::size_t jsonStart = record.find('{');
    return jsonStart != std::string::npos && veskutils::json::isValid(record.substr(jsonStart));
}

std::string SaveGameController::getSavegameData(const std::string& path) {
    return getSavegameData(path, getEncryptionKey());
}

std::string SaveGameController::getSavegameData(const std::string& path, const std::string& playerKey) {
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return {};
    // The default key opens what was written before the server had named the player.
    for (const std::string& key : {playerKey, AppSettings::get().defaultSaveKey}) {
        // A key is judged by its result: text without valid JSON from its first brace on means
        // that the next key is tried.
        if (std::string record = encryption::decrypt(*bytes, key); isSavegameValid(record)) return record;
    }
    return {};
}

bool SaveGameController::updateSavegameInfo(const std::string& record, SavegameInfo& info) {
    const std::size_t lineEnd = record.find('\n');
    const std::size_t jsonStart = record.find('{');
    if (lineEnd == std::string::npos || jsonStart == std::string::npos) return false;

    const std::string_view line(record.data(), lineEnd);
    // A line of 45 characters gives 40 of digest and 5 to parse. One of 10 is all digest, where
    // substr from 40 would throw.
    const std::size_t digestEnd = std::min(kDigestLength, line.size());
    info = {std::string(line.substr(0, digestEnd)), record.substr(jsonStart), parseDouble(line.substr(digestEnd))};
    return true;
}

std::string SaveGameController::compressSavegame(const std::string& record) {
    return encryption::base64Encode(zipSaveRecord(record));
}

std::string SaveGameController::extractSavegame(const std::string& payload) {
    return unzipSaveRecord(encryption::base64Decode(payload));
}

std::string SaveGameController::decompressSavegame(const std::string& zipPath) {
    return unzipSaveRecord(readWholeFile(zipPath).value_or(std::string()));
}
