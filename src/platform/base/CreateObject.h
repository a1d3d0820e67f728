#pragma once

#include <utility>

#include "platform/base/EngineRef.h"

/// Constructs a `T` from the arguments and autoreleases it: for objects whose making cannot fail.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// What every static `create` calls: makes a `T` and runs its public `init(args...)`.
/// Gives the object autoreleased, or null when `init` returns false.
template <class T, class... Args>
T* createObjectFunction(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}
