/*
 * Looks up the members of a season's cast and changes their looks. The lookups all go through one
 * cast map by id; the character and player versions narrow the found member by dynamic cast, so a
 * missing member and one of the other kind both give null. Look changes end in setLookForCast,
 * which also drops the stored profile picture.
 */
#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/host/ModelScreens.h"
#include "model/looks/DefaultLooks.h"
#include "model/records/AppearanceProfiles.h"
#include "model/season/SeasonState.h"
#include "model/state/SavedMaps.h"

CastState* SeasonState::getCastState(int castId) const {
    return findIn(cast, castId);
}

CharacterState* SeasonState::getCharacterState(int characterId) const {
    return dynamic_cast<CharacterState*>(getCastState(characterId));
}

PlayerCastState* SeasonState::getPlayerCastState() const {
    return dynamic_cast<PlayerCastState*>(getCastState(kPlayerId));
}

std::vector<CastState*> SeasonState::getCastStates() const {
    return presentIn(cast);
}

void SeasonState::addPlayer(const PlayerLook* look, CharacterGender gender, PronounGender pronounGender,
                            const std::string& name, const std::set<int>& interestIds, int astrologySignProfileId) {
    // A second call changes nothing: the player who is already in the cast keeps name, look and
    // points.
    if (getPlayerCastState()) return;
    cast[kPlayerId] = PlayerCastState::create(look, gender, pronounGender, name, interestIds, astrologySignProfileId);
}

PlayerLook* SeasonState::getCurrentPlayerLook() const {
    PlayerLook* look = getLookForCast(kPlayerId);
    return look ? look : getDefaultPlayerLook(CharacterGender::Female);
}

PlayerLook* SeasonState::getLookForCast(int castId) const {
    const CastState* member = getCastState(castId);
    return member ? member->getLook() : nullptr;
}

void SeasonState::setLookForCast(int castId, const PlayerLook* look, CharacterDataDomain domain) {
    CastState* member = getCastState(castId);
    if (!member) return;
    member->addLook(look, domain);
    // The stored picture still shows the previous look, so it has to go whenever the look changes.
    ModelScreens::get().removeProfilePicture(member->getCharacterId(), seasonId);
}

void SeasonState::changeCastOutfit(int castId, const CharacterLookProfile* outfit, CharacterDataDomain domain) {
    const PlayerLook* current = getLookForCast(castId);
    if (!current || !outfit) return;
    // The outfit goes onto a copy, because addFromLook changes the look it is called on, and the
    // current one still belongs to the cast member.
    PlayerLook* dressed = current->copy();
    dressed->addFromLook(outfit->look, ChangeLookType::Outfit);
    setLookForCast(castId, dressed, domain);
}

CharacterGender SeasonState::getGenderForCast(int castId) const {
    const CastState* member = getCastState(castId);
    return member ? member->getGender() : CharacterGender::Female;
}

void SeasonState::resetCharactersLook(CharacterDataDomain domain) {
    for (CastState* member : getCastStates()) {
        member->resetLook(domain);
        ModelScreens::get().removeProfilePicture(member->getCharacterId(), seasonId);
    }
}
