#pragma once

#include "platform/base/EngineRef.h"

/// The player's settings that travel with the save. `GameState` owns them. GL thread only.
class GameSettingsState : public EngineRef {
public:
    /// Never null: while there is no game state it gives the defaults, and changes to them are not kept.
    static GameSettingsState* get();
    static GameSettingsState* create();
    bool init() { return true; }

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    float musicVolume = 1;
    float soundEffectsVolume = 1;
    bool isHapticFeedbackOn = true;

private:
    static void members(auto& coder, auto& self);
};
