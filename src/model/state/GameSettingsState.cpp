/*
 * Holds the player's sound and haptic settings, and saves and loads them through one shared list
 * of members.
 */
#include "model/state/GameSettingsState.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/state/GameState.h"
#include "platform/base/CreateObject.h"

namespace {

// Used both to register the class with the factory and as its encoded type, so the two cannot
// drift apart.
constexpr const char* kClassName = "GameSettingsState";
const FactoryRegister<GameSettingsState> factoryReg(kClassName);

}  // namespace

GameSettingsState* GameSettingsState::get() {
    // Without a game state each call makes a new object, so changes to it are not kept.
    return GameState::get() ? GameState::get()->gameSettingsState.get() : create();
}

GameSettingsState* GameSettingsState::create() {
    return createObjectFunction<GameSettingsState>();
}

// Serves both encoding and decoding, so a member added here is written and read under the same
// key.
void GameSettingsState::members(auto& coder, auto& self) {
    coder.member("musicVolume", self.musicVolume);
    coder.member("soundEffectsVolume", self.soundEffectsVolume);
    coder.member("isHapticFeedbackOn", self.isHapticFeedbackOn);
}

const char* GameSettingsState::encodeType() const {
    return kClassName;
}
void GameSettingsState::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void GameSettingsState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
