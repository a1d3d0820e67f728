/*
 * Keeps what a season remembers about one character and asks the design record for the rest. The
 * record is looked up by characterId at each use, and the methods that need it cope with its
 * absence. One list of members serves both saving and loading.
 */
#include "model/cast/CharacterState.h"

#include <algorithm>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelAnalytics.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "platform/base/CreateObject.h"

namespace {

// Used for the factory registration and by encodeType, so the name written to a save is the one
// registered for this class.
constexpr const char* kClassName = "CharacterState";
const FactoryRegister<CharacterState> factoryReg(kClassName);

}  // namespace

CharacterState* CharacterState::create(const CharacterProfile* profile) {
    return createObjectFunction<CharacterState>(profile);
}

bool CharacterState::init(const CharacterProfile* profile) {
    if (!profile) return false;
    characterId = profile->profileId;
    relationshipPointsType = profile->relationshipPointsType;
    // The look is stored as a copy, so later changes to the season's look leave the record's own
    // untouched.
    addLook(profile->getLook(), CharacterDataDomain::Season);
    return true;
}

CharacterProfile* CharacterState::getProfile() const {
    return GameProfile::find<CharacterProfile>(characterId);
}

PlayerLook* CharacterState::getLook() const {
    if (PlayerLook* own = CastState::getLook()) return own;
    const CharacterProfile* profile = getProfile();
    return profile ? profile->getLook() : nullptr;
}

CharacterGender CharacterState::getGender() const {
    const CharacterProfile* profile = getProfile();
    return profile ? profile->gender : CharacterGender::Female;
}

// The looks are cleared and not filled again; getLook then falls back on the record's look.
// Without a record, the points type stays as it was.
void CharacterState::resetState() {
    CastState::resetState();
    isIntroduced = false;
    relationshipPoints = 0;
    lastRelationshipOverlaySeen = kNoOverlaySeen;
    if (const CharacterProfile* profile = getProfile()) relationshipPointsType = profile->relationshipPointsType;
}

void CharacterState::introduce() {
    // Comes before the record check: a character without a record still counts as introduced, and
    // only the analytics event is left out.
    CastState::introduce();
    const CharacterProfile* profile = getProfile();
    if (!profile) return;

    EngineValueMap personality;
    CharacterProfile::addPersonalityDataToMap(personality, profile->astrologySign, profile->interests);
    ModelAnalytics::get().castMemberIntroduced(profile->name, characterId, profile->age, profile->country, personality);
}

void CharacterState::setRelationshipPoints(int points) {
    relationshipPoints = std::max(0, points);
}

// A template, so that the encoder can pass a const object and the decoder one to fill. A field
// added here is both saved and loaded, and the two cannot drift apart.
void CharacterState::members(auto& coder, auto& self) {
    coder.member("characterId", self.characterId);
    coder.member("looks", self.looks);
    coder.member("relationshipPoints", self.relationshipPoints);
    coder.member("isIntroduced", self.isIntroduced);
    coder.member("lastRelationshipOverlaySeen", self.lastRelationshipOverlaySeen);
    coder.member("relationshipPointsType", self.relationshipPointsType);
}

const char* CharacterState::encodeType() const {
    return kClassName;
}
void CharacterState::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void CharacterState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
