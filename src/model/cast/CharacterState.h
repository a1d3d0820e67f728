#pragma once

#include "model/cast/CastState.h"

struct CharacterProfile;

/// One character's saved state within a season: their looks and their relationship with the player. GL thread only.
class CharacterState : public CastState {
public:
    static constexpr int kNoOverlaySeen = -1;

    static CharacterState* create(const CharacterProfile* profile);
    bool init(const CharacterProfile* profile);
    CharacterProfile* getProfile() const;

    int getCharacterId() const override { return characterId; }
    /// Falls back on the default look of the character's record.
    PlayerLook* getLook() const override;
    /// Female without a record.
    CharacterGender getGender() const override;
    void resetState() override;
    void introduce() override;

    /// Never goes below 0. The story changes points through `RelationshipController`.
    void setRelationshipPoints(int points);

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    int characterId = 0;
    int relationshipPoints = 0;
    /// The index of the status that the relationship meter last announced.
    int lastRelationshipOverlaySeen = kNoOverlaySeen;
    RelationshipPointsType relationshipPointsType = RelationshipPointsType::Default;

private:
    static void members(auto& coder, auto& self);
};
