/*
 * Hands Java calls to the connected side through one atomic pointer.
 */
#include "platform/java/EngineJniBridge.h"

#include <atomic>

namespace {

std::atomic<JavaSide*> connectedSide = nullptr;

}  // namespace

void EngineJniBridge::connect(JavaSide* side) {
    connectedSide = side;
}

JavaSide* EngineJniBridge::getConnected() {
    return connectedSide;
}

void EngineJniBridge::disconnect(JavaSide* side) {
    connectedSide.compare_exchange_strong(side, nullptr);
}

std::optional<JavaValue> EngineJniBridge::invoke(const JavaMethodId& method, std::span<const JavaValue> arguments) {
    // One read serves both the test and the call, so a disconnect in between cannot turn the
    // pointer null.
    JavaSide* side = connectedSide;
    if (!side) return std::nullopt;
    return side->call(method, arguments);
}
