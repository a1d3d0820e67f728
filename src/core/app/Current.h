#pragma once

#include <atomic>

/// When an object becomes the one that `get()` gives.
enum class BecomesCurrent { OnConstruction, WhenTold };

/// Gives a controller its static `get()`: the current `T`, or null while there is none. The slot empties when that
/// object dies, so a test makes just the controllers it needs. The slot can be read from any thread.
///
///     class Parameters : public Current<Parameters> { ... };
///
/// A class of which spare instances are made, such as a save that is only inspected, takes `WhenTold`.
template <class T, BecomesCurrent When = BecomesCurrent::OnConstruction>
class Current {
public:
    static T* get() { return static_cast<T*>(slot.load()); }

    void makeCurrent() { slot = this; }
    /// For an owner that lets go of an object which others may keep alive. A successor stays current.
    void resignCurrent() {
        Current* self = this;
        slot.compare_exchange_strong(self, nullptr);
    }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() {
        if constexpr (When == BecomesCurrent::OnConstruction) makeCurrent();
    }
    ~Current() { resignCurrent(); }

private:
    static inline std::atomic<Current*> slot{nullptr};
};
