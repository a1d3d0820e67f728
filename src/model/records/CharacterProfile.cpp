/*
 * Reads one cast member's record and converts its enumerations from text and back. The constructor
 * converts each field once, then fills the bonus conversations and season endings that the index
 * getters serve later. The conversions from text accept anything and fall back to a fixed value
 * rather than fail. setLocalizedText() can later replace four of the texts, while the enumerations
 * keep the values that the constructor gave them.
 */
#include "model/records/CharacterProfile.h"

#include "model/data/GameProfile.h"
#include "model/data/ValueLists.h"
#include "model/looks/PlayerLook.h"
#include "model/records/PersonalityProfiles.h"
#include "platform/base/Numbers.h"

namespace {

// The match is exact and case-sensitive: "Friend" gives None.
RelationshipType relationshipTypeFromText(std::string_view text) {
    if (text == "friend") return RelationshipType::Friend;
    if (text == "loveInterest") return RelationshipType::LoveInterest;
    return RelationshipType::None;
}

// An id without a record gives an empty name instead of a null dereference.
template <class Record>
std::string rawNameOf(int id) {
    const Record* record = GameProfile::find<Record>(id);
    return record ? record->rawName : std::string();
}

}  // namespace

CharacterProfile::CharacterProfile(const EngineValueMap& record)
    : CharacterProfile(record, makeManaged<PlayerLook>(valueMapForKey(record, "look"))) {}

// Holds the passed look itself, so changes made through another pointer to it show here too. It
// must not be null where getLook() is used without a check, as insertItemsOf() in
// ConversationProfile.cpp does.
CharacterProfile::CharacterProfile(const EngineValueMap& record, PlayerLook* look)
    : LocalizedProfile(record),
      name(stringForKey(record, "name")),
      description(stringForKey(record, "description")),
      skeleton(stringForKey(record, "skeleton")),
      country(stringForKey(record, "country")),
      occupation(stringForKey(record, "occupation")),
      age(intForKey(record, "age")),
      gender(getCharacterGenderFromText(stringForKey(record, "gender"))),
      pronounGender(characterPronounGenderFromAbbreviation(stringForKey(record, "pronounGender"))),
      personalityType(getPersonalityTypeFromText(stringForKey(record, "personalityType"))),
      relationshipType(relationshipTypeFromText(stringForKey(record, "relationshipType"))),
      relationshipPointsType(getRelationshipPointsTypeFromText(stringForKey(record, "relationshipPointsType"))),
      look(look),
      astrologySign(intForKey(record, "astrologySign")) {
    for (const int interestId : intsForKey(record, "interests")) interests.insert(interestId);

    for (const auto& [idText, bonus] : valueMapForKey(record, "bonusConversations")) {
        const int conversationId = parseInt(idText);
        // The cost is stored for every entry, but a list of requirements comes into being only
        // with its first id. An entry with cost 5 and no requirements is thus in bonusCosts but
        // not in getAllBonusConversations().
        bonusCosts[conversationId] = intForKey(bonus.asValueMap(), "cost");
        for (const int required : intsForKey(bonus.asValueMap(), "bonusRequirements")) {
            bonusRequirements[conversationId].push_back(required);
        }
    }

    // Other characters keep an empty list, so getSeasonEndingProfileIdForIndex() gives 0 for them
    // at every index.
    if (relationshipType == RelationshipType::LoveInterest) seasonEndings = intsForKey(record, "seasonEndings");
}

void CharacterProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextIfItExists(localized, name, "name");
    setLocalizedTextIfItExists(localized, description, "description");
    setLocalizedTextIfItExists(localized, country, "country");
    setLocalizedTextIfItExists(localized, occupation, "occupation");
}

std::vector<int> CharacterProfile::getAllBonusConversations() const {
    std::vector<int> ids;
    ids.reserve(bonusRequirements.size());
    // std::map keeps its keys sorted, which makes these positions agree with
    // getBonusConversationIndex().
    for (const auto& [conversationId, required] : bonusRequirements) ids.push_back(conversationId);
    return ids;
}

int CharacterProfile::getBonusConversationIndex(int conversationId) const {
    const auto found = bonusRequirements.find(conversationId);
    // With ids 12, 30 and 45, id 30 gives 1. The distance is counted step by step along the map,
    // so the cost grows with the position.
    return found != bonusRequirements.end() ? static_cast<int>(std::distance(bonusRequirements.begin(), found)) : -1;
}

int CharacterProfile::getSeasonEndingProfileIdForIndex(int index) const {
    return index >= 0 && index < std::ssize(seasonEndings) ? seasonEndings[index] : 0;
}

CharacterGender CharacterProfile::getCharacterGenderFromText(std::string_view text) {
    // Only the first letter counts, and an empty text means female. Everything else is male, so
    // "nonbinary" gives Male here.
    const bool isFemale = text.empty() || text.starts_with('f') || text.starts_with('F');
    return isFemale ? CharacterGender::Female : CharacterGender::Male;
}

// Takes just the one-letter forms: "male" and an empty text both give Nonbinary.
PronounGender CharacterProfile::characterPronounGenderFromAbbreviation(std::string_view text) {
    if (text == "m") return PronounGender::Male;
    if (text == "f") return PronounGender::Female;
    return PronounGender::Nonbinary;
}

PersonalityType CharacterProfile::getPersonalityTypeFromText(std::string_view text) {
    if (text == "agreeable") return PersonalityType::Agreeable;
    if (text == "naughty") return PersonalityType::Naughty;
    // Unknown text ends as Sweet, whereas the last resort of personalityTypeToName() is "naughty".
    return PersonalityType::Sweet;
}

RelationshipPointsType CharacterProfile::getRelationshipPointsTypeFromText(std::string_view text) {
    if (text == "startingLoveInterest") return RelationshipPointsType::StartingLoveInterest;
    if (text == "additionalLoveInterest") return RelationshipPointsType::AdditionalLoveInterest;
    if (text == "startingFriend") return RelationshipPointsType::StartingFriend;
    if (text == "additionalFriend") return RelationshipPointsType::AdditionalFriend;
    return RelationshipPointsType::Default;
}

std::string CharacterProfile::characterGenderToName(CharacterGender gender) {
    return gender == CharacterGender::Male ? "male" : "female";
}

std::string CharacterProfile::characterPronounGenderToName(PronounGender pronouns) {
    if (pronouns == PronounGender::Male) return "male";
    if (pronouns == PronounGender::Female) return "female";
    return "nonbinary";
}

std::string CharacterProfile::characterPronounGenderToText(PronounGender pronouns) {
    if (pronouns == PronounGender::Male) return "He / Him";
    if (pronouns == PronounGender::Female) return "She / Her";
    return "They / Them";
}

std::string CharacterProfile::personalityTypeToName(PersonalityType type) {
    if (type == PersonalityType::Sweet) return "sweet";
    if (type == PersonalityType::Agreeable) return "agreeable";
    return "naughty";
}

// The names besides "none" are the texts that relationshipTypeFromText() reads.
std::string CharacterProfile::relationshipTypeToName(RelationshipType type) {
    if (type == RelationshipType::None) return "none";
    if (type == RelationshipType::Friend) return "friend";
    return "loveInterest";
}

void CharacterProfile::addPersonalityDataToMap(EngineValueMap& map, int astrologySignId,
                                               const std::set<int>& interestIds) {
    EngineValueVector interestNames;
    // An interest without a record still adds an empty entry, so the list is as long as the set.
    for (const int id : interestIds) interestNames.emplace_back(rawNameOf<InterestProfile>(id));
    map["AstrologySign"] = rawNameOf<AstrologySignProfile>(astrologySignId);
    map["Interests"] = std::move(interestNames);
}
