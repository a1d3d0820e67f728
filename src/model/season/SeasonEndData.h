#pragma once

#include <string>

#include "model/records/CharacterTypes.h"
#include "platform/base/AutoManagedPtr.h"

class PlayerLook;

/// How a season ended. The first three are positions in a love interest's list of endings.
enum class SeasonEndingType { Win = 0, Lose = 1, Single = 2, Unknown = 3 };

/// One ending that the player has reached, and who they were at the time. A saved value.
class SeasonEndData : public Serializable {
public:
    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    std::string playerName;
    CharacterGender gender = CharacterGender::Male;
    PronounGender pronounGender = PronounGender::Male;
    /// May be null.
    AutoManagedPtr<PlayerLook> look;
    int moneyReward = 0;
    /// 0 for an ending without one.
    int loveInterestId = 0;
    int endingProfileId = 0;

private:
    static void members(auto& coder, auto& self);
};
