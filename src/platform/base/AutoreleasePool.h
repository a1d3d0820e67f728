#pragma once

#include <vector>

class EngineRef;

/// Holds references until it is drained, so that `create` can return an object that nobody owns yet.
/// Each thread has its own pool, drained after a frame or a job and when the thread ends. A pool made on the stack
/// takes over for its scope and drains at the end of it.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    /// The innermost pool of the calling thread.
    static AutoreleasePool& current();

    void add(const EngineRef* object) { objects.push_back(object); }
    /// Releases everything, also what the destructors that this runs autorelease in turn.
    void drain();

private:
    std::vector<const EngineRef*> objects;
    AutoreleasePool* outer;
};
