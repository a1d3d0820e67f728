/*
 * Loads the downloads list and keeps it as a map from category to items by id, with a digest of
 * the whole list. A load runs on the calling thread or, after its inputs are gathered there, on
 * the loading worker. Readers get a shared pointer to a finished map, which a load replaces and
 * does not change, so they can go on using it without a lock. The mutex guards the exchange of
 * that pointer and the digest.
 */
#include "backend/downloads/DownloadsProfile.h"

#include "core/crypto/Digests.h"
#include "core/device/IosFunctions.h"
#include "core/files/Files.h"
#include "core/json/JsonConverter.h"
#include "core/json/JsonUtils.h"
#include "core/threads/ThreadController.h"
#include "model/data/DesignDataFile.h"
#include "model/data/Parameters.h"
#include "model/localization/LocalizationController.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Numbers.h"
#include "platform/base/ValueAccessors.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/EngineSettingsStore.h"

namespace {

constexpr const char* kUsingNewListKey = "kUsingNewDownloadsPlistType";

EngineValueMap readList(const std::string& path) {
    return veskutils::json::toEngineValue(veskutils::file::readAll(path)).asValueMap();
}

}  // namespace

DownloadsProfile::DownloadsProfile() {
    EngineSettingsStore& settings = EngineSettingsStore::get();
    if (settings.getBoolForKey(kUsingNewListKey)) return;

    // The player is not known yet, and until then the paths of `AppPaths` are empty.
    IosFunctions::removeFileOrDirectory(EngineFileUtils::get().getWritablePath() + "JsonFormat/" + fileName);
    settings.setBoolForKey(kUsingNewListKey, true);
}

DownloadsProfile::~DownloadsProfile() {
    // A background load holds a bare pointer to this object, so it has to end first.
    waitForThread(ThreadController::kLoadingWorker);
}

EngineValueMap DownloadsProfile::readJson() {
    EngineFileUtils& files = EngineFileUtils::get();
    // Without this, a path remembered from before could hide a list that was downloaded since. If
    // the list found is empty or unreadable as a map, the one in the default resource folder is
    // used.
    files.removeCachedEntry(fileName);
    EngineValueMap list = readList(fileName);
    if (list.empty()) list = readList(files.getDefaultResourceRootPath() + fileName);
    return list;
}

void DownloadsProfile::loadLocal() {
    if (!DesignDataFile::isReadingSuspended()) load(readJson());
}

void DownloadsProfile::loadLocalInBackground() {
    if (DesignDataFile::isReadingSuspended()) return;

    // The prefix belongs to the GL thread, so it is updated before the hand-over. The list and the
    // variant are also read here, as captures, and the worker gets its own copies.
    DownloadFileDataOrb::updatePrefix();
    runOnThread(ThreadController::kLoadingWorker,
                [this, list = readJson(), variantId = getDownloadVariantId()] { loadVariant(list, variantId); });
}

void DownloadsProfile::load(const EngineValueMap& list) {
    DownloadFileDataOrb::updatePrefix();
    loadVariant(list, getDownloadVariantId());
}

void DownloadsProfile::loadVariant(const EngineValueMap& list, int variantId) {
    // Digest and map are in place before the flag and the notification, so whoever reacts to those
    // finds the new list.
    updateHash(list);
    updateDownloadsMap(list, variantId);
    loaded = true;
    runOnGLThread([] { EngineNotificationCenter::get().postNotification(kLoadedNotification); });
}

void DownloadsProfile::updateHash(const EngineValueMap& list) {
    // Hashes the list written out again as JSON, not the bytes of the file, and does so outside
    // the lock.
    std::string digest = veskutils::encryption::md5(JsonConverter::strFromValueMap(list, true));
    const std::scoped_lock lock(mutex);
    hash = std::move(digest);
}

void DownloadsProfile::updateDownloadsMap(const EngineValueMap& list, int variantId) {
    const std::string variant = std::to_string(variantId);
    // Starts from a copy, so categories that the new list lacks are kept. With A and B loaded, a
    // list that holds just B rebuilds B and leaves A as it was.
    auto updated = std::make_shared<DownloadsMap>(*getDownloadsMap());
    for (const auto& [category, entries] : list) {
        auto& items = (*updated)[category];
        items.clear();
        for (const auto& [key, value] : entries.asValueMap()) {
            // Keys that are not numbers are skipped, and if two keys read as the same id the first
            // one stays.
            if (int id = 0; NumberScanner(key).read(id)) items.try_emplace(id, id, variant, value);
        }
    }
    const std::scoped_lock lock(mutex);
    downloadsMap = std::move(updated);
}

void DownloadsProfile::unload() {
    // The map and digest stay readable; only the flag is lowered before a new check is requested.
    loaded = false;
    requestDownloadCheck();
}

std::shared_ptr<const DownloadsProfile::DownloadsMap> DownloadsProfile::getDownloadsMap() const {
    const std::scoped_lock lock(mutex);
    return downloadsMap;
}

std::string DownloadsProfile::getHash() const {
    const std::scoped_lock lock(mutex);
    return hash;
}

int DownloadsProfile::getDownloadVariantId() {
    const LocalizationController* localization = LocalizationController::get();
    const LanguageProfile* language = localization ? localization->getLanguageProfile() : nullptr;
    // The language's variant comes first, then the parameter, then 0.
    return language ? language->downloadVariantId : intForKey(Parameters::getParameters(), "downloadVariantId", 0);
}
