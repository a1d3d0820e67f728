#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/CharacterTypes.h"
#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"
#include "platform/base/AutoManagedPtr.h"

class PlayerLook;

/// The design record of one cast member, and the conversions of the enumerations in CharacterTypes.h. GL thread only.
struct CharacterProfile : LocalizedProfile {
    static constexpr const char* kKind = ProfileKind::kCharacters;

    explicit CharacterProfile(const EngineValueMap& record);
    /// For a temporary character whose look comes from elsewhere.
    CharacterProfile(const EngineValueMap& record, PlayerLook* look);

    void setLocalizedText(const EngineValueMap& localized) override;

    /// The default look itself: copy it before changing it.
    PlayerLook* getLook() const { return look; }
    /// The conversations that have requirements, in ascending order of their ids.
    std::vector<int> getAllBonusConversations() const;
    /// The position in `getAllBonusConversations()`, or -1.
    int getBonusConversationIndex(int conversationId) const;
    /// 0 outside the list.
    int getSeasonEndingProfileIdForIndex(int index) const;

    static CharacterGender getCharacterGenderFromText(std::string_view text);
    static PronounGender characterPronounGenderFromAbbreviation(std::string_view text);
    static PersonalityType getPersonalityTypeFromText(std::string_view text);
    static RelationshipPointsType getRelationshipPointsTypeFromText(std::string_view text);
    static std::string characterGenderToName(CharacterGender gender);
    static std::string characterPronounGenderToName(PronounGender pronouns);
    /// As shown to the player, in English: "She / Her".
    static std::string characterPronounGenderToText(PronounGender pronouns);
    static std::string personalityTypeToName(PersonalityType type);
    static std::string relationshipTypeToName(RelationshipType type);

    /// Sets "AstrologySign" and "Interests" to the untranslated names, for analytics.
    static void addPersonalityDataToMap(EngineValueMap& map, int astrologySignId, const std::set<int>& interestIds);

    std::string name;
    std::string description;
    std::string skeleton;
    std::string country;
    std::string occupation;
    int age;
    CharacterGender gender;
    PronounGender pronounGender;
    PersonalityType personalityType;
    RelationshipType relationshipType;
    RelationshipPointsType relationshipPointsType;
    AutoManagedPtr<PlayerLook> look;
    std::set<int> interests;
    int astrologySign;
    /// Both by conversation id.
    std::map<int, std::vector<int>> bonusRequirements;
    std::map<int, int> bonusCosts;
    /// A love interest's endings: with the prize, without it, and alone.
    std::vector<int> seasonEndings;
};
