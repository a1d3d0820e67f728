#pragma once

#include <set>

#include "ui/UiHost.h"

/// Answers what `ui` asks of the game from fields that a test sets. It is plugged in for as long as it lives.
class FakeUiHost : public UiHost {
public:
    FakeUiHost() { install(this); }

    float getMusicVolume() override { return musicVolume; }
    float getSoundEffectsVolume() override { return soundEffectsVolume; }
    const EngineValueMap& getParameters() override { return parameters; }
    bool isDownloadItemDownloaded(int itemId) override { return downloadedItems.contains(itemId); }

    float musicVolume = 1;
    float soundEffectsVolume = 1;
    EngineValueMap parameters;
    std::set<int> downloadedItems;
};
