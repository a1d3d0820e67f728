/*
 * Turns the JSON files of design data into records. loadLocal reads the files and hands the parsed
 * arrays to load, which builds the records, keeps the arrays for the digests, works out the
 * released chapters and only then marks the store as loaded. An entry with variants yields at most
 * one record, which is listed only if the chosen variant is active. unload drops the records but
 * keeps the arrays and hashes.
 */
#include <algorithm>

#include "core/app/AppPaths.h"
#include "core/app/AppSettings.h"
#include "core/crypto/Digests.h"
#include "core/device/IosFunctions.h"
#include "core/json/JsonConverter.h"
#include "core/threads/ThreadController.h"
#include "model/data/DesignDataFile.h"
#include "model/data/GameProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/ValueAccessors.h"

namespace {

constexpr const char* kVariantsKey = "_variants";

std::string fileNameOf(const std::string& kind) {
    return kind + ".json";
}

bool hasScalar(const EngineValueMap& record, std::string_view key) {
    return valueForKey(record, key).isScalar();
}

}  // namespace

void GameProfile::load() {
    runOnThread(ThreadController::kLoadingWorker, [this] { loadLocal(); });
}

void GameProfile::loadLocal() {
    EngineValueMap kinds = readJson();
    // Checked after the reads, since a pause that starts halfway leaves the rest of the files
    // empty.
    if (!DesignDataFile::isReadingSuspended()) load(std::move(kinds), false);
}

EngineValueMap GameProfile::readJson() {
    EngineValueMap kinds;
    fileHashes = makeManaged<EngineDictionary>();
    for (const auto& [kind, creator] : constructorMap) {
        DesignDataFile file = DesignDataFile::read(fileNameOf(kind), EngineValue::Type::Vector);
        fileHashes->setObject(veskutils::encryption::md5(file.text), kind);
        // A file that could not be read is entered too, with a value that is no array, which is
        // how wasKindRead tells it from an empty one.
        kinds.emplace(kind, std::move(file.value));
    }
    return kinds;
}

void GameProfile::load(EngineValueMap kinds, bool merge) {
    loadTypes(kinds);

    if (merge) {
        // loadTypes leaves the records of a kind with an empty array as they were, so its old
        // array must stay in the digest too. The map's merge adds only keys that are absent, so a
        // new array wins over the old one.
        std::erase_if(kinds, [](const auto& kind) { return kind.second.asValueVector().empty(); });
        kinds.merge(rawProfiles);
    }
    rawProfiles = std::move(kinds);
    if (!rawProfiles.empty()) {
        profilesHash = veskutils::encryption::sha1(JsonConverter::strFromValueMap(rawProfiles, true),
                                                   AppSettings::get().profilesDigestKey);
    }

    postLoadProfileUpdate();
    // Set after the rest, so a thread that sees isLoaded finds the records and hashes in place.
    loaded = true;
    // The job captures nothing, so it may run after the store is gone.
    runOnGLThread([] { EngineNotificationCenter::get().postNotification(kLoadedNotification); });
}

void GameProfile::loadTypes(const EngineValueMap& kinds) {
    for (const auto& [kind, records] : kinds) {
        const auto creator = constructorMap.find(kind);
        if (creator == constructorMap.end() || records.asValueVector().empty()) continue;

        // Pointers to the kind's old records end here, while kinds that are not in the map keep
        // theirs.
        profilesById[kind].clear();
        profileLists[kind].clear();
        ownedProfiles[kind].clear();
        for (const EngineValue& record : records.asValueVector()) {
            if (record.isMap()) loadProfileVariant(record.asValueMap(), creator->second, kind);
        }
    }
}

void GameProfile::loadProfileVariant(const EngineValueMap& record, Creator create, const std::string& kind) {
    if (!record.contains(kVariantsKey)) {
        loadProfile(record, create, kind, isVariantActive(intForKey(record, Profile::kVariantIdKey)));
        return;
    }

    std::vector<const EngineValueMap*> variants;
    std::vector<int> ids;
    for (const EngineValue& variant : valueVectorForKey(record, kVariantsKey)) {
        if (!hasScalar(variant.asValueMap(), Profile::kVariantIdKey)) continue;
        variants.push_back(&variant.asValueMap());
        ids.push_back(intForKey(variant.asValueMap(), Profile::kVariantIdKey));
    }
    if (ids.empty() || !hasScalar(record, Profile::kIdKey)) return;

    const auto [bestId, isListed] = getBestVariantId(ids);
    EngineValueMap chosen = *variants[std::ranges::find(ids, bestId) - ids.begin()];
    // Of the outer entry only the id is carried over, replacing one the variant may have.
    chosen[Profile::kIdKey] = intForKey(record, Profile::kIdKey);
    loadProfile(chosen, create, kind, isListed);
}

std::pair<int, bool> GameProfile::getBestVariantId(const std::vector<int>& ids) {
    // With ids 3, 0 and 2 this gives 0 and true; with 3 and 2 it gives 2 and false, so that record
    // can be found by id but is not listed.
    const auto active = std::ranges::find_if(ids, isVariantActive);
    return active != ids.end() ? std::pair(*active, true) : std::pair(std::ranges::min(ids), false);
}

void GameProfile::loadProfile(const EngineValueMap& record, Creator create, const std::string& kind, bool isListed) {
    Profile* profile = ownedProfiles[kind].emplace_back(create(record)).get();
    profilesById[kind][profile->profileId] = profile;
    if (isListed) profileLists[kind].push_back(profile);
}

void GameProfile::postLoadProfileUpdate() {
    const auto isUpcoming = [this](int conversationId) {
        const ConversationProfile* conversation = getConversationWithId(conversationId);
        return conversation && conversation->isUpcoming();
    };
    for (SeasonProfile* season : getAllSeasons()) {
        const std::vector<int>& chapters = season->conversations;
        // The position of the first upcoming chapter is the count before it: if the second of
        // three is upcoming the count is 1, whatever the third is, and with none upcoming it is 3.
        // An id without a conversation does not end the count.
        season->releasedChapterCount = static_cast<int>(std::ranges::find_if(chapters, isUpcoming) - chapters.begin());
    }
}

void GameProfile::unload() {
    profileLists.clear();
    profilesById.clear();
    ownedProfiles.clear();
    loaded = false;
    requestDownloadCheck();
}

bool GameProfile::wasKindRead(std::string_view kind) const {
    // rawProfiles outlives unload, so loaded has to be asked as well.
    return loaded && valueForKey(rawProfiles, kind).isVector();
}

void GameProfile::createSha1Hashes() {
    fileHashes = makeManaged<EngineDictionary>();
    for (const auto& [kind, records] : rawProfiles) {
        fileHashes->setObject(veskutils::encryption::md5(JsonConverter::strFromKeyValue(kind.c_str(), records, true)),
                              kind);
    }
}

void GameProfile::clearServerProfiles() const {
    const std::string folder = AppPaths::get().profilesPath;
    if (folder.empty()) return;
    for (const auto& [kind, creator] : constructorMap) IosFunctions::removeFileOrDirectory(folder + fileNameOf(kind));
}
