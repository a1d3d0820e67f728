/*
 * Answers lookups in the loaded design data through two indexes: one by kind and id, which also
 * reaches inactive records, and one by kind that lists the active ones in file order. The typed
 * getters filter or cast what these give. The records belong to the store, so a pointer handed out
 * ends with the next unload or with a reload of its kind.
 */
#include "model/data/GameProfile.h"

#include "core/threads/ThreadController.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "model/records/SeasonProfile.h"
#include "platform/base/EngineDictionary.h"

GameProfile::GameProfile() : fileHashes(makeManaged<EngineDictionary>()) {
    createConstructorMap();
}

GameProfile::~GameProfile() {
    // A queued load holds a bare pointer to this store, so the worker has to finish before the
    // records go.
    waitForThread(ThreadController::kLoadingWorker);
    unload();
}

Profile* GameProfile::getProfile(int id, std::string_view kind) const {
    const auto records = profilesById.find(kind);
    if (records == profilesById.end()) return nullptr;
    const auto record = records->second.find(id);
    return record != records->second.end() ? record->second : nullptr;
}

const std::vector<Profile*>& GameProfile::getProfiles(std::string_view kind) const {
    // Returned by reference, so it has to outlive the call.
    static const std::vector<Profile*> none;
    const auto list = profileLists.find(kind);
    return list != profileLists.end() ? list->second : none;
}

ConversationProfile* GameProfile::getConversationWithId(int id) const {
    // The constructor table builds nothing but ConversationProfile under this kind, so the cast
    // needs no check.
    return static_cast<ConversationProfile*>(getProfile(id, ProfileKind::kConversations));
}

std::vector<SeasonProfile*> GameProfile::getAllSeasons() const {
    return listOf<SeasonProfile>(ProfileKind::kSeasons);
}

std::vector<CharacterProfile*> GameProfile::getAllCharacters() const {
    return listOf<CharacterProfile>(ProfileKind::kCharacters);
}

std::vector<InterestProfile*> GameProfile::getPlayerChoiceInterests() const {
    auto interests = listOf<InterestProfile>(ProfileKind::kInterests);
    std::erase_if(interests, [](const InterestProfile* interest) { return !interest->playerChoice; });
    return interests;
}

int GameProfile::getAccessoriesProfileIdByItemId(int itemId) const {
    for (const auto* accessory : listOf<CharacterLookProfile>(ProfileKind::kAccessories)) {
        if (accessory->look->getAllItems().contains(itemId)) return accessory->profileId;
    }
    return 0;
}

std::vector<CharacterColorProfile*> GameProfile::getColorPickerColors(const std::vector<Profile*>& colors) {
    std::vector<CharacterColorProfile*> offered;
    for (Profile* record : colors) {
        // Records of another type, and null entries, are dropped by the cast.
        auto* color = dynamic_cast<CharacterColorProfile*>(record);
        if (color && color->colorPickerEnabled) offered.push_back(color);
    }
    return offered;
}
