/*
 * Fills the table that ties each kind of record to the function that builds it. The table decides
 * more than types: readJson reads one file for each of its keys, loadTypes passes over a kind it
 * lacks, and clearServerProfiles deletes by the same keys.
 */
#include "model/achievements/AchievementProfile.h"
#include "model/data/GameProfile.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/LanguageProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "model/records/PlaceProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/records/TutorialProfile.h"

void GameProfile::createConstructorMap() {
    using namespace ProfileKind;
    constructorMap = {
        {kAchievements, newT<AchievementProfile>},
        {kAstrologySigns, newT<AstrologySignProfile>},
        {kCharacters, newT<CharacterProfile>},
        {kConversations, newT<ConversationProfile>},
        {kEpisodes, newT<EpisodeProfile>},
        {kInterests, newT<InterestProfile>},
        {kLanguages, newT<LanguageProfile>},
        {kPlaces, newT<PlaceProfile>},
        {kSeasonEndings, newT<SeasonEndingProfile>},
        {kSeasons, newT<SeasonProfile>},
        {kSlotToSkinColorMaps, newT<SlotSkinColorMappingProfile>},
        {kTutorials, newT<TutorialProfile>},
    };
    // These kinds share one record type, so the type alone cannot tell them apart and a lookup has
    // to name the kind.
    for (const char* kind : {kAccessories, kBodies, kFaces, kFacials, kHairstyles, kOutfits, kSkinFeatures, kTattoos}) {
        constructorMap.emplace(kind, newT<CharacterLookProfile>);
    }
    for (const char* kind : {kEyeColors, kEyebrowColors, kEyeshadowColors, kHairColors, kLipColors, kSkinColors}) {
        constructorMap.emplace(kind, newT<CharacterColorProfile>);
    }
}
