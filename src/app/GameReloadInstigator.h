#pragma once

#include <set>
#include <string>

#include "platform/base/EngineRef.h"

/// Turns notifications into reloads of the game. All that fire within one frame give one reload in the next, which is
/// hard if any of them is. GL thread only.
class GameReloadInstigator : public EngineRef {
public:
    GameReloadInstigator();
    ~GameReloadInstigator() override;

    // The first registration of a name decides whether it is hard.

    void addPeristentReloadCondition(const char* name, bool hard) { addReloadCondition(name, hard); }
    /// Lasts until the next reload, or until the game is left.
    void addSessionReloadCondition(const char* name, bool hard);

private:
    void addReloadCondition(const char* name, bool hard);
    void onHardConditionTriggered();
    void onSoftConditionTriggered();
    void requestReload(float);
    void removeSessionConditions();
    void removeConditionsAndSchedules();

    std::set<std::string> sessionConditions;
    bool hardReloadRequested = false;
};
