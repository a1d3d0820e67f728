#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/downloads/DownloadItem.h"
#include "core/app/Current.h"

/// The downloads list: every download item by category and id. A load may run on the loading worker while others read,
/// because readers get a snapshot; everything else belongs to the GL thread.
class DownloadsProfile : public Current<DownloadsProfile> {
public:
    using DownloadsMap = std::map<std::string, std::unordered_map<int, DownloadItemDataOrb>>;

    static constexpr const char* fileName = "downloads.json";
    /// Posted on the GL thread after every load.
    static constexpr const char* kLoadedNotification = "ba39d4f8-4d74-45be-ac0f-c3af1843ccac";

    /// Once for each installation, deletes an updated list, which may be of an older format.
    DownloadsProfile();
    /// Waits for a load that is under way.
    ~DownloadsProfile();

    /// An updated list that is unusable gives way to the shipped one, and that to an empty one.
    static EngineValueMap readJson();
    /// Neither loads nor posts anything while the director is paused, since files then read as empty.
    void loadLocal();
    /// Reads here, and loads on the loading worker.
    void loadLocalInBackground();
    /// Categories that `list` lacks stay as they were.
    void load(const EngineValueMap& list);
    /// The items stay, but the next loading reads the list and checks the files again.
    void unload();

    bool isLoaded() const { return loaded; }
    /// Any thread. Never null.
    std::shared_ptr<const DownloadsMap> getDownloadsMap() const;
    /// The MD5 of the list as compact JSON with sorted keys.
    std::string getHash() const;
    static int getDownloadVariantId();

private:
    void loadVariant(const EngineValueMap& list, int variantId);
    void updateHash(const EngineValueMap& list);
    void updateDownloadsMap(const EngineValueMap& list, int variantId);

    mutable std::mutex mutex;
    std::shared_ptr<const DownloadsMap> downloadsMap = std::make_shared<DownloadsMap>();
    std::string hash;
    std::atomic<bool> loaded = false;
};
