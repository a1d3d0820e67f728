/*
 * Keeps a process-wide tally of live objects and carries out the end of an object's life: once the
 * last reference goes, the count is set far below zero, the object is deleted, and its destructor
 * drops its observer registrations before lowering the tally.
 */
#include "platform/base/EngineRef.h"

#include <limits>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

// Far from zero, so that a destructor that retains and releases its own object cannot delete it a second time.
constexpr int kCountWhileDying = std::numeric_limits<int>::min() / 2;

std::atomic<std::size_t> liveObjects{0};

}  // namespace

EngineRef::EngineRef() noexcept {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

EngineRef::~EngineRef() {
    if (hasObserved) EngineNotificationCenter::get().removeAllObservers(this);
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

bool EngineRef::tryRetain() const noexcept {
    int count = referenceCount.load(std::memory_order_relaxed);
    while (count > 0) {
        // A failed exchange reloads `count`, so the loop tests the fresh value each time; a count
        // at zero or far below it ends in false, and a dying object is not revived.
        if (referenceCount.compare_exchange_weak(count, count + 1, std::memory_order_acquire)) return true;
    }
    return false;
}

EngineRef* EngineRef::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

std::size_t EngineRef::liveObjectCount() noexcept {
    return liveObjects.load(std::memory_order_relaxed);
}

void EngineRef::destroy() const noexcept {
    referenceCount.store(kCountWhileDying, std::memory_order_relaxed);
    delete this;
}

EngineRef* EngineClonable::cloneOf(const EngineRef* object) {
    const auto* clonable = dynamic_cast<const EngineClonable*>(object);
    return clonable ? clonable->clone() : nullptr;
}
