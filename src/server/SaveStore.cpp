/*
 * Keeps uploads as packed records in files, one folder for each user id. Main saves and chapter
 * saves share the same reading, writing and erasing, and differ only in their path. A write first
 * reads the stored record to compare request times, so two writers on one path could undo that
 * order.
 */
#include "server/SaveStore.h"

#include <filesystem>

#include "core/time/OrbTime.h"
#include "platform/base/Numbers.h"
#include "platform/files/FileAccess.h"
#include "server/Messages.h"

namespace {

constexpr const char* kUdidCharacters = "0123456789abcdefghijklmnopqrstuvwxyz-";
constexpr const char* kSaveName = "game.save";
constexpr const char* kChaptersFolder = "chapters/";
/// A client reckons the server's time from a message that took a while to reach it.
constexpr double kClockToleranceSeconds = 5;

// A file that is absent, cut short or lacking one of the four values counts as no save, so the
// next upload replaces it.
std::optional<StoredSave> read(const std::string& path) {
    const veskwire::variant record = unpack(readWholeFile(path).value_or(""));
    StoredSave save;
    const bool isWhole = record["payload"].get(save.payload) && record["hash"].get(save.hash) &&
                         record["timestamp"].get(save.timestamp) && record["requestTime"].get(save.requestTime);
    return isWhole ? std::optional(std::move(save)) : std::nullopt;
}

bool writeUnlessOlder(const std::string& path, const StoredSave& save) {
    const std::optional<StoredSave> stored = read(path);
    // A dropped upload still gives true, since the disk did not fail. With 100 stored, a request
    // time of 90 is dropped, while 100 or more is written. A stored time in the future gives way
    // to any upload, or it would block saving until the clock caught up.
    if (stored && save.requestTime < stored->requestTime && !stored->liesInTheFuture()) return true;

    const veskwire::variant::object record{{"payload", save.payload},
                                           {"hash", save.hash},
                                           {"timestamp", save.timestamp},
                                           {"requestTime", save.requestTime}};
    // The folder is made here, at the first write; `open` touches no disk.
    return createDirectories(std::string(directoryOf(path))) && writeFileSafely(path, pack(record));
}

// Removing a file that does not exist is no error, so erasing twice gives true both times.
bool erase(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

}  // namespace

bool StoredSave::liesInTheFuture() const {
    // At a local time of 1000, a request time of 1005 still passes as present and 1006 lies in the
    // future.
    return requestTime > OrbTime::currentTimeLocal() + kClockToleranceSeconds;
}

std::optional<SaveStore> SaveStore::open(const std::string& root, const std::string& udid) {
    if (udid.empty() || udid.find_first_not_of(kUdidCharacters) != std::string::npos) return {};
    // The root "saves" and the id "ab-1" give "saves/ab-1/". The methods append names to the
    // folder directly, so it must end in a slash.
    return SaveStore(withTrailingSlash(root) + udid + '/');
}

std::optional<StoredSave> SaveStore::getSave() const {
    return read(folder + kSaveName);
}

bool SaveStore::putSave(const StoredSave& save) const {
    return writeUnlessOlder(folder + kSaveName, save);
}

bool SaveStore::removeSave() const {
    return erase(folder + kSaveName);
}

std::optional<StoredSave> SaveStore::getChapter(int conversationId) const {
    return read(chapterPath(conversationId));
}

std::map<int, StoredSave> SaveStore::getChapters() const {
    std::map<int, StoredSave> chapters;
    std::error_code noFolder;
    // Without a chapters folder the error code is set and the loop has nothing to visit, so a user
    // with no chapters gets an empty map.
    for (const auto& file : std::filesystem::directory_iterator(folder + kChaptersFolder, noFolder)) {
        // The id comes back from the file name that `chapterPath` made, such as 12 from "12.save".
        // Files that hold no whole record are left out.
        const int conversationId = parseInt(file.path().filename().native());
        if (auto save = getChapter(conversationId)) chapters[conversationId] = std::move(*save);
    }
    return chapters;
}

bool SaveStore::putChapter(int conversationId, const StoredSave& save) const {
    return writeUnlessOlder(chapterPath(conversationId), save);
}

bool SaveStore::removeChapter(int conversationId) const {
    return erase(chapterPath(conversationId));
}

std::string SaveStore::chapterPath(int conversationId) const {
    return folder + kChaptersFolder + std::to_string(conversationId) + ".save";
}
