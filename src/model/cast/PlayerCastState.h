#pragma once

#include <string>

#include "model/cast/CastState.h"

class DateState;

/// The player's saved state within a season: who they are, how they look, their personality and their running date.
/// GL thread only.
class PlayerCastState : public CastState {
public:
    static PlayerCastState* create(const PlayerLook* look, CharacterGender gender, PronounGender pronounGender,
                                   const std::string& name, const std::set<int>& interestIds,
                                   int astrologySignProfileId);
    bool init(const PlayerLook* look, CharacterGender gender, PronounGender pronouns, const std::string& name,
              const std::set<int>& interestIds, int astrologySignId);

    int getCharacterId() const override { return kPlayerId; }
    CharacterGender getGender() const override { return playerGender; }
    /// Hair, eyebrows and make-up chosen for any domain become the player's in all; clothes stay with their domain.
    void addLook(const PlayerLook* look, CharacterDataDomain domain) override;

    static int getMaxPersonalityPoints();
    /// The total stays between 0 and the maximum.
    void addPersonalityPoints(PersonalityType type, int points);
    /// From 0 to 100. Asking enters an untouched type with 0 points.
    float getPersonalityPercenageForType(PersonalityType type);

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    CharacterGender playerGender = CharacterGender::Female;
    PronounGender pronounGender = PronounGender::Nonbinary;
    std::string playerName;
    std::map<PersonalityType, int> personalityPoints;
    /// Null while no date runs.
    AutoManagedPtr<DateState> dateState;
    std::set<int> interestsIds;
    int astrologySignProfileId = 0;

private:
    static void members(auto& coder, auto& self);
};
