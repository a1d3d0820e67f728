#include "platform/base/EngineHooks.h"

#include <atomic>

namespace {

constinit std::atomic<EngineHooks*> installed{nullptr};

}  // namespace

EngineHooks& EngineHooks::get() {
    // Never destroyed: nodes that static destructors release still call the hooks.
    static auto* const defaults = new EngineHooks;
    EngineHooks* hooks = installed;
    return hooks ? *hooks : *defaults;
}

void EngineHooks::install(EngineHooks* hooks) {
    installed = hooks;
}

EngineHooks::~EngineHooks() {
    if (installed == this) installed = nullptr;
}
