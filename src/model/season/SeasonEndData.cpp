/*
 * Saves and loads one recorded ending through a single list of members, so that encode() and
 * initWithDecoder() agree on the names and on their order.
 */
#include "model/season/SeasonEndData.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/looks/PlayerLook.h"

namespace {

constexpr const char* kClassName = "SeasonEndData";

}  // namespace

// The coder decides whether a member is written or read. A new field must be added here, or it
// will not be saved.
void SeasonEndData::members(auto& coder, auto& self) {
    coder.member("playerName", self.playerName);
    coder.member("gender", self.gender);
    coder.member("pronounGender", self.pronounGender);
    coder.member("look", self.look);
    coder.member("moneyReward", self.moneyReward);
    coder.member("loveInterestId", self.loveInterestId);
    coder.member("endingProfileId", self.endingProfileId);
}

const char* SeasonEndData::encodeType() const {
    return kClassName;
}
void SeasonEndData::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void SeasonEndData::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
