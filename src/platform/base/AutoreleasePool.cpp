#include "platform/base/AutoreleasePool.h"

#include <utility>

#include "platform/base/EngineRef.h"

namespace {

thread_local AutoreleasePool* innermost = nullptr;

void openThreadPool() {
    thread_local AutoreleasePool threadPool;
    // Static destructors run after the main thread's pool has gone. What they autorelease ends with the process.
    if (!innermost) new AutoreleasePool;
}

}  // namespace

AutoreleasePool::AutoreleasePool() : outer(std::exchange(innermost, this)) {}

AutoreleasePool::~AutoreleasePool() {
    drain();
    innermost = outer;
}

AutoreleasePool& AutoreleasePool::current() {
    if (!innermost) openThreadPool();
    return *innermost;
}

void AutoreleasePool::drain() {
    while (!objects.empty()) {
        const EngineRef* object = objects.back();
        objects.pop_back();
        object->release();
    }
}
