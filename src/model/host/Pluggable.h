#pragma once

#include <atomic>

/// Gives an interface of the model its `get()`: what the application has plugged in, or else the interface's own
/// harmless defaults. The slot can be read from any thread.
template <class Interface>
class Pluggable {
public:
    static Interface& get() {
        // Never destroyed: a worker may still ask while the process ends.
        static auto* const defaults = new Interface;
        Pluggable* plugged = installed;
        return plugged ? static_cast<Interface&>(*plugged) : *defaults;
    }
    /// The caller keeps the object alive. Null brings back the defaults, and so does destroying the object.
    static void install(Interface* implementation) { installed = implementation; }

    virtual ~Pluggable() {
        Pluggable* self = this;
        installed.compare_exchange_strong(self, nullptr);
    }

private:
    static inline std::atomic<Pluggable*> installed{nullptr};
};
