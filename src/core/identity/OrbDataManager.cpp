/*
 * Holds the installation's identity as static state, with the id, country and language also
 * written to the settings store. Setters update the store and the copy in memory together, and the
 * country and language getters fall back to the store while their copy is empty. The table of
 * uploaded chapter saves is searched and pruned by conversation id, and reset() returns the
 * memory, but not the store, to its starting state.
 */
#include "core/identity/OrbDataManager.h"

#include <algorithm>

#include "core/device/IosFunctions.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/EngineSettingsStore.h"

namespace {

constexpr const char* kUdidKey = "kUserDefaultOrbUdid";
constexpr const char* kCountryCodeKey = "kUserDefaultOrbCountryCode";
constexpr const char* kLanguageKey = "kUserDefaultOrbLanguage";

void remember(std::string& copy, const char* key, const std::string& value) {
    EngineSettingsStore::get().setStringForKey(key, value);
    copy = value;
}

std::string recall(const std::string& copy, const char* key) {
    // The stored value is not copied back, so the store is read on each call until the setter has
    // run with a text that is not empty.
    return copy.empty() ? EngineSettingsStore::get().getStringForKey(key) : copy;
}

int conversationIdOf(const EngineDictionary& entry) {
    return entry.intForKey("conversation_id");
}

}  // namespace

std::string OrbDataManager::username;
std::string OrbDataManager::connectionIdentifier;
std::string OrbDataManager::latestVersion;
std::string OrbDataManager::workerVersion;
AutoManagedPtr<EngineArray> OrbDataManager::chapterSaveStateTable;
// reset() repeats these starting values, so a change here or a new field needs the same change
// there.
int OrbDataManager::platform = kAndroidPlatform;
int OrbDataManager::debugLevel = 0;
std::string OrbDataManager::udid;
std::string OrbDataManager::deviceId;
std::string OrbDataManager::countryCode;
std::string OrbDataManager::languageCode;
bool OrbDataManager::blacklisted = false;
std::string OrbDataManager::blacklistReason;

void OrbDataManager::setUdid(const std::string& id) {
    remember(udid, kUdidKey, id);
    // Nothing else in this class fills deviceId, so communication headers leave it out until an id
    // has been set.
    deviceId = IosFunctions::getUniqueDeviceIdentifier();
}

std::string OrbDataManager::getCountryCode() {
    return recall(countryCode, kCountryCodeKey);
}

void OrbDataManager::setCountryCode(const std::string& code) {
    remember(countryCode, kCountryCodeKey, code);
}

std::string OrbDataManager::getLanguage() {
    return recall(languageCode, kLanguageKey);
}

void OrbDataManager::setLanguage(const std::string& code) {
    remember(languageCode, kLanguageKey, code);
}

std::pair<std::string, double> OrbDataManager::getChapterSaveStateUploadedHashAndTimestamp(int conversationId) {
    if (!chapterSaveStateTable) return {};
    for (EngineRef* object : *chapterSaveStateTable) {
        // Entries that are not dictionaries are passed over, and the first match wins.
        const auto* entry = dynamic_cast<EngineDictionary*>(object);
        if (entry && conversationIdOf(*entry) == conversationId) {
            return {entry->stringForKey("hash"), entry->doubleForKey("timestamp")};
        }
    }
    return {};
}

void OrbDataManager::removeChapterSaveStateTableConversations(const std::vector<int>& conversationIds) {
    if (!chapterSaveStateTable) return;
    // Runs from the last index down because a removal shifts the later entries: with 3 entries the
    // order is 2, 1, 0, and removing 1 moves only the entry already looked at. All matching
    // entries go, not just the first.
    for (std::size_t index = chapterSaveStateTable->count(); index-- > 0;) {
        const auto* entry = chapterSaveStateTable->objectAtIndex<EngineDictionary>(index);
        if (entry && std::ranges::count(conversationIds, conversationIdOf(*entry)) > 0) {
            chapterSaveStateTable->removeObjectAtIndex(index);
        }
    }
}

void OrbDataManager::reset() {
    // The stored country and language survive this, so their getters can still find them
    // afterwards.
    for (std::string* text : {&username, &connectionIdentifier, &latestVersion, &workerVersion, &udid, &deviceId,
                              &countryCode, &languageCode, &blacklistReason}) {
        text->clear();
    }
    chapterSaveStateTable.reset();
    platform = kAndroidPlatform;
    debugLevel = 0;
    blacklisted = false;
}
