#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineShaderProgramState.h"

/// Keeps shader programs by name, each with its shared state, so that they are compiled once. GL thread only.
class EngineShaderProgramCache {
public:
    static EngineShaderProgramCache& get();

    /// Null when no program has that name.
    EngineShaderProgram* getProgram(const std::string& name) const;

    /// Replaces any program of that name. A null program is not added.
    void addProgram(EngineShaderProgram* program, const std::string& name);

    /// For the end of a game: the programs go, with what their shared states hold, such as the textures of colour
    /// maps. A node that still draws with one keeps it.
    void removeAllPrograms() { sharedStates.clear(); }

private:
    std::unordered_map<std::string, AutoManagedPtr<EngineShaderProgramState>> sharedStates;
};
