/*
 * Keeps settings in a map and mirrors it to a property list in the writable folder. Public calls
 * reach the map through loadedValues(), which reads the file again when its path has changed;
 * changes set hasUnwrittenChanges and end in write(). loadedValues() and write() expect the mutex
 * to be held, whereas set() locks it itself, so its callers must not.
 */
#include "platform/files/EngineSettingsStore.h"

#include "platform/base/ValueAccessors.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "platform/files/PropertyList.h"

namespace {

constexpr const char* kFileName = "preferences.plist";

}  // namespace

EngineSettingsStore& EngineSettingsStore::get() {
    static EngineSettingsStore store;
    return store;
}

std::string EngineSettingsStore::getStringForKey(std::string_view key, std::string fallback) {
    const std::lock_guard lock(mutex);
    return stringForKey(loadedValues(), key, std::move(fallback));
}

bool EngineSettingsStore::getBoolForKey(std::string_view key, bool fallback) {
    const std::lock_guard lock(mutex);
    return boolForKey(loadedValues(), key, fallback);
}

bool EngineSettingsStore::setStringForKey(std::string_view key, std::string_view value) {
    return set(key, value);
}
bool EngineSettingsStore::setBoolForKey(std::string_view key, bool value) {
    return set(key, value);
}

// Deleting an absent key marks no change, but write() still retries an earlier change that failed,
// and the result then tells of that one.
bool EngineSettingsStore::deleteValueForKey(std::string_view key) {
    const std::lock_guard lock(mutex);
    if (loadedValues().erase(std::string(key)) > 0) hasUnwrittenChanges = true;
    return write();
}

bool EngineSettingsStore::wipe() {
    const std::lock_guard lock(mutex);
    loadedValues().clear();
    hasUnwrittenChanges = true;
    return write();
}

/// The store follows the writable path, which the host sets after the store may first have been asked.
EngineValueMap& EngineSettingsStore::loadedValues() {
    const std::string folder = EngineFileUtils::get().getWritablePath();
    // Without a writable folder the path stays empty, like the initial filePath, so nothing is
    // read and writing fails.
    const std::string path = folder.empty() ? folder : folder + kFileName;
    if (path != filePath) {
        filePath = path;
        values = PropertyList::readValueMap(path);
        hasUnwrittenChanges = false;
    }
    return values;
}

bool EngineSettingsStore::set(std::string_view key, EngineValue value) {
    const std::lock_guard lock(mutex);
    EngineValue& stored = loadedValues()[std::string(key)];
    // Compared before the move below empties the value. Storing an equal value again causes no
    // write.
    if (stored != value) hasUnwrittenChanges = true;
    stored = std::move(value);
    return write();
}

bool EngineSettingsStore::write() {
    // The flag is cleared only by a successful write, so after a failure the next change or
    // deletion tries again with the whole map.
    if (hasUnwrittenChanges) hasUnwrittenChanges = !writeFileSafely(filePath, PropertyList::serialize(values));
    return !hasUnwrittenChanges;
}
