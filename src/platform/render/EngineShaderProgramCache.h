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

private:
    std::unordered_map<std::string, AutoManagedPtr<EngineShaderProgramState>> sharedStates;
};
