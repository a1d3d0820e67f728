/*
 * Keeps the player's identity, looks and personality points for a season. Looks are stored by
 * domain as for other cast members, but each new look also passes its hair and make-up on to the
 * looks that remain. Personality points are held as raw totals, and percentages are worked out on
 * request from the maximum in the parameters.
 */
#include "model/cast/PlayerCastState.h"

#include <algorithm>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/text/NumberFormat.h"
#include "model/data/Parameters.h"
#include "model/looks/LookSlots.h"
#include "model/looks/PlayerLook.h"
#include "model/relationships/DateState.h"
#include "model/state/SavedMaps.h"
#include "platform/base/CreateObject.h"

namespace {

constexpr const char* kClassName = "PlayerCastState";
const FactoryRegister<PlayerCastState> factoryReg(kClassName);

constexpr int kDefaultMaxPersonalityPoints = 100;

void copySlot(const PlayerLook& from, PlayerLook& to, const char* slot) {
    to.setItemId(from.getItemId(slot), slot);
}

// The target keeps its own clothes.
void copyHairAndMakeUp(const PlayerLook& from, PlayerLook& to) {
    // A hairstyle of 0 leaves the target's hair and hair color as they were. The lip, eyeshadow
    // and eyebrow colors below are copied in either case.
    if (from.characterHairstyleId != 0) {
        copySlot(from, to, LookSlot::kHair);
        to.characterHairstyleId = from.characterHairstyleId;
        to.characterHairColorId = from.getCharacterHairColorId();
    }
    to.characterLipColorId = from.getCharacterLipColorId();
    to.characterEyeshadowColorId = from.getCharacterEyeshadowColorId();
    to.characterEyebrowColorId = from.getCharacterEyebrowColorId();
    if (from.facialEyebrowId != 0) {
        copySlot(from, to, LookSlot::kEyebrows);
        to.facialEyebrowId = from.facialEyebrowId;
    }
    // Copied without a check for 0, unlike hair and eyebrows, so an id of 0 overwrites the
    // target's eyeshadow too.
    copySlot(from, to, LookSlot::kEyeShadow);
    to.facialEyeshadowId = from.facialEyeshadowId;
}

}  // namespace

PlayerCastState* PlayerCastState::create(const PlayerLook* look, CharacterGender gender, PronounGender pronounGender,
                                         const std::string& name, const std::set<int>& interestIds,
                                         int astrologySignProfileId) {
    return createObjectFunction<PlayerCastState>(look, gender, pronounGender, name, interestIds,
                                                 astrologySignProfileId);
}

bool PlayerCastState::init(const PlayerLook* look, CharacterGender gender, PronounGender pronouns,
                           const std::string& name, const std::set<int>& interestIds, int astrologySignId) {
    // Calls the base version directly: there are no other looks yet to pass hair and make-up on
    // to. A null look is accepted and leaves the player without one.
    CastState::addLook(look, CharacterDataDomain::Season);
    playerGender = gender;
    pronounGender = pronouns;
    playerName = name;
    interestsIds = interestIds;
    astrologySignProfileId = astrologySignId;
    return true;
}

void PlayerCastState::addLook(const PlayerLook* look, CharacterDataDomain domain) {
    if (!look) return;
    // The given look may be one of the player's own, which the next line lets go of.
    const AutoManagedPtr<const PlayerLook> chosen = look;
    // Runs before the loop, so the looks of narrower domains are already gone and only the new
    // copy and the other remaining looks are updated.
    CastState::addLook(chosen, domain);
    for (PlayerLook* worn : presentIn(looks)) copyHairAndMakeUp(*chosen, *worn);
}

int PlayerCastState::getMaxPersonalityPoints() {
    return intForKey(Parameters::getParameters(), "personalityPointsMax", kDefaultMaxPersonalityPoints);
}

void PlayerCastState::addPersonalityPoints(PersonalityType type, int points) {
    int& total = personalityPoints[type];
    // With a maximum of 100, adding 10 to 95 gives 100, and adding -20 to 5 gives 0.
    total = std::max(0, std::min(total + points, getMaxPersonalityPoints()));
}

float PlayerCastState::getPersonalityPercenageForType(PersonalityType type) {
    // The lookup inserts a missing type, which is why this method is not const. 30 points of a
    // maximum of 120 give 25.
    return toPercent(personalityPoints[type], getMaxPersonalityPoints());
}

// The points are saved, not the percentages, so a changed maximum shifts the percentages of an
// existing save.
void PlayerCastState::members(auto& coder, auto& self) {
    coder.member("looks", self.looks);
    coder.member("isIntroduced", self.isIntroduced);
    coder.member("playerGender", self.playerGender);
    coder.member("pronounGender", self.pronounGender);
    coder.member("playerName", self.playerName);
    coder.member("personalityPoints", self.personalityPoints);
    coder.member("dateState", self.dateState);
    coder.member("interestsIds", self.interestsIds);
    coder.member("astrologySignProfileId", self.astrologySignProfileId);
}

const char* PlayerCastState::encodeType() const {
    return kClassName;
}
void PlayerCastState::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void PlayerCastState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
