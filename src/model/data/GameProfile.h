#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Current.h"
#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"
#include "platform/base/AutoManagedPtr.h"

class ConversationProfile;
class EngineDictionary;
struct CharacterColorProfile;
struct CharacterProfile;
struct InterestProfile;
struct SeasonProfile;

/// The store of all design data: one JSON file for each kind of record (docs/design-data.md). A load may run on any
/// thread while nothing else uses the store; lookups belong to the GL thread.
///
///     const auto* imani = GameProfile::find<CharacterProfile>(5001);
///     for (auto* outfit : GameProfile::all<CharacterLookProfile>(ProfileKind::kOutfits)) ...
class GameProfile : public Current<GameProfile> {
public:
    /// Posted from a GL job after each load.
    static constexpr const char* kLoadedNotification = "NotificationGameProfilesLoaded";

    GameProfile();
    ~GameProfile();

    /// The current store's record, active or not. Null when there is no such record, or no store.
    template <class T>
    static T* find(int id, std::string_view kind = T::kKind) {
        return get() ? dynamic_cast<T*>(get()->getProfile(id, kind)) : nullptr;
    }
    /// The current store's active records, in the order of their file.
    template <class T>
    static std::vector<T*> all(std::string_view kind = T::kKind) {
        return get() ? get()->listOf<T>(kind) : std::vector<T*>();
    }

    /// A kind whose file cannot be read has no records. While the director is paused nothing is loaded or posted.
    void loadLocal();
    /// Queues `loadLocal` on the loading worker.
    void load();
    /// Builds the records of `kinds`, which holds an array for each. With `merge`, the other kinds stay in the digest.
    void load(EngineValueMap kinds, bool merge);
    /// Frees every record. No pointer to one may be used afterwards.
    void unload();
    bool isLoaded() const { return loaded; }
    /// False for a kind of which no file could be read, as against one that has no records.
    bool wasKindRead(std::string_view kind) const;

    Profile* getProfile(int id, std::string_view kind) const;
    /// The active records, in the order of their file.
    const std::vector<Profile*>& getProfiles(std::string_view kind) const;
    ConversationProfile* getConversationWithId(int id) const;
    std::vector<SeasonProfile*> getAllSeasons() const;
    std::vector<CharacterProfile*> getAllCharacters() const;
    std::vector<InterestProfile*> getPlayerChoiceInterests() const;
    /// The first accessory that holds the item, or 0.
    int getAccessoriesProfileIdByItemId(int itemId) const;
    /// Those of the colour records that the closet's picker offers.
    static std::vector<CharacterColorProfile*> getColorPickerColors(const std::vector<Profile*>& colors);

    /// The MD5 of each kind's file, as an `EngineString` under the kind's name. Never null.
    EngineDictionary* getFileHashes() const { return fileHashes; }
    /// The SHA-1 of the whole set; empty until the first load.
    const std::string& getProfilesHash() const { return profilesHash; }
    /// Digests each kind anew from what was parsed, and not from its file's bytes.
    void createSha1Hashes();
    /// Deletes every downloaded kind, so that the shipped ones are read again.
    void clearServerProfiles() const;

    /// Of the versions of a record: the one to build, and whether it is listed. `ids` must not be empty.
    static std::pair<int, bool> getBestVariantId(const std::vector<int>& ids);
    static bool isVariantActive(int variantId) { return variantId == 0; }

private:
    using Creator = std::unique_ptr<Profile> (*)(const EngineValueMap&);

    using IdMap = std::map<int, Profile*>;
    using ProfileList = std::vector<Profile*>;
    /// A kind's records themselves. One that a later record of the same id hides stays alive, since it may be listed.
    using OwnedProfiles = std::vector<std::unique_ptr<Profile>>;

    template <class T>
    static std::unique_ptr<Profile> newT(const EngineValueMap& record) {
        return std::make_unique<T>(record);
    }
    template <class T>
    std::vector<T*> listOf(std::string_view kind) const {
        std::vector<T*> records;
        for (Profile* record : getProfiles(kind)) {
            if (auto* typed = dynamic_cast<T*>(record)) records.push_back(typed);
        }
        return records;
    }

    void createConstructorMap();
    EngineValueMap readJson();
    void loadTypes(const EngineValueMap& kinds);
    void loadProfileVariant(const EngineValueMap& record, Creator create, const std::string& kind);
    /// Lists the record when `isListed`.
    void loadProfile(const EngineValueMap& record, Creator create, const std::string& kind, bool isListed);
    void postLoadProfileUpdate();

    /// Per kind, the records whose chosen version is active, in the order of their file.
    std::map<std::string, ProfileList, std::less<>> profileLists;
    /// Per kind, every record by its id.
    std::map<std::string, IdMap, std::less<>> profilesById;
    std::map<std::string, OwnedProfiles, std::less<>> ownedProfiles;
    std::map<std::string, Creator, std::less<>> constructorMap;
    /// Each kind's array as it was read, for the digests.
    EngineValueMap rawProfiles;
    AutoManagedPtr<EngineDictionary> fileHashes;
    std::string profilesHash;
    std::atomic<bool> loaded{false};
};
