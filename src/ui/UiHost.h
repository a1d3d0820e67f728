#pragma once

#include <string_view>

#include "platform/base/EngineValue.h"

class EngineNode;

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

    /// A node of the main layer's layout, such as "popup_size"; null without it, and while no game scene runs.
    virtual EngineNode* findMainLayerNode(std::string_view /*name*/) { return nullptr; }
    /// The header counts its hides, and shows again after as many shows.
    virtual void setHeaderVisible(bool /*visible*/) {}
    virtual void setFooterVisible(bool /*visible*/) {}
};
