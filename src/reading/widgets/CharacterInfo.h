#pragma once

#include "ui/screen/LuxLayer.h"

/// A panel with a character's name, age, country and occupation; for the player, the name and the job. GL thread only.
class CharacterInfo : public LuxLayer {
public:
    static constexpr int kTag = 351;

    static CharacterInfo* create(int seasonId, int characterId) {
        return createObjectFunction<CharacterInfo>(seasonId, characterId);
    }
    using LuxLayer::init;
    bool init(int seasonId, int characterId);

private:
    void setAppearance(int seasonId, int characterId);
    void showPlayersJob();
    void showLine(const char* label, const std::string& text);
    void setPanelHeight(float y);
};
