/*
 * Creates a date's record and carries it through saving and loading.
 */
#include "model/relationships/DateState.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "platform/base/CreateObject.h"

namespace {

constexpr const char* kClassName = "DateState";
// Registers the class under the same name that `encodeType` returns, so the two have to change
// together.
const FactoryRegister<DateState> factoryReg(kClassName);

}  // namespace

DateState* DateState::create(int maxPoints, int characterId) {
    return createObjectFunction<DateState>(maxPoints, characterId);
}

bool DateState::init(int maximum, int partnerId) {
    maxPoints = maximum;
    characterId = partnerId;
    return true;
}

// One list serves both directions, which keeps saving and loading in step. The keys are part of
// the saved data: renaming one cuts it off from older saves.
void DateState::members(auto& coder, auto& self) {
    coder.member("datePoints", self.datePoints);
    coder.member("maxPoints", self.maxPoints);
    coder.member("characterId", self.characterId);
}

const char* DateState::encodeType() const {
    return kClassName;
}
void DateState::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void DateState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
