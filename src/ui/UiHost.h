#pragma once

#include "platform/base/EngineValue.h"

/// Everything `ui` asks of the game above it; the applied language comes from `EngineHooks`. The defaults here are
/// harmless, and hold while nothing is plugged in. GL thread only.
class UiHost {
public:
    static UiHost& get();
    /// The caller keeps the host alive. Null brings back the defaults, and so does destroying the host.
    static void install(UiHost* host);

    virtual ~UiHost();

    /// The player's settings, from 0 to 1.
    virtual float getMusicVolume() { return 1; }
    virtual float getSoundEffectsVolume() { return 1; }

    /// The tuning parameters; empty until they are loaded.
    virtual const EngineValueMap& getParameters();

    /// Whether every file of a download item is there.
    virtual bool isDownloadItemDownloaded(int /*itemId*/) { return false; }
};
