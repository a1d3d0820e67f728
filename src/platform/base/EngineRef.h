#pragma once

#include <atomic>
#include <cstddef>

#include "platform/base/Serializable.h"

/// Base of every reference-counted object. It starts with one reference, which its maker owns, and deletes itself
/// when the last is released. Counting is safe from any thread; the rest of an object is not.
class EngineRef : public Serializable {
public:
    EngineRef() noexcept;
    /// A copy is a new object: it starts with one reference and observes nothing.
    EngineRef(const EngineRef&) noexcept : EngineRef() {}
    EngineRef& operator=(const EngineRef&) noexcept { return *this; }
    ~EngineRef() override;

    void retain() const noexcept { referenceCount.fetch_add(1, std::memory_order_relaxed); }
    void release() const noexcept {
        if (referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
    }
    /// Retains the object unless it is already being destroyed.
    [[nodiscard]] bool tryRetain() const noexcept;
    /// Hands one reference to this thread's autorelease pool.
    EngineRef* autorelease();
    int getReferenceCount() const noexcept { return referenceCount.load(std::memory_order_acquire); }

    /// How many engine objects exist in the process; leak tests compare it before and after.
    static std::size_t liveObjectCount() noexcept;

private:
    friend class EngineNotificationCenter;

    void destroy() const noexcept;

    mutable std::atomic<int> referenceCount{1};
    mutable std::atomic<bool> hasObserved{false};
};

/// An engine object that can make a deep copy of itself.
class EngineClonable {
public:
    virtual ~EngineClonable() = default;
    /// The copy is autoreleased. Overrides narrow the result to their own class.
    virtual EngineRef* clone() const = 0;

    /// Null for an object that cannot be cloned.
    static EngineRef* cloneOf(const EngineRef* object);
};
