/*
 * Maps names to shared shader states, which in turn hold their programs, so that a program lives
 * on while its name is registered.
 */
#include "platform/render/EngineShaderProgramCache.h"

EngineShaderProgramCache& EngineShaderProgramCache::get() {
    // Never destroyed: by the time statics are, the GL context is gone.
    static auto* const instance = new EngineShaderProgramCache;
    return *instance;
}

EngineShaderProgram* EngineShaderProgramCache::getProgram(const std::string& name) const {
    const auto found = sharedStates.find(name);
    return found == sharedStates.end() ? nullptr : found->second->getProgram();
}

void EngineShaderProgramCache::addProgram(EngineShaderProgram* program, const std::string& name) {
    // Storing a state under a name already in use releases the one before.
    if (program) sharedStates[name] = EngineShaderProgramState::getShared(program);
}
