#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/base/EngineRef.h"

/// Owning pointer to an engine object: retains what it is given, releases what it lets go, converts to `T*`.
/// `T` need only be complete where a raw pointer is assigned, so a header can hold a forward-declared class.
template <class T>
class AutoManagedPtr {
public:
    AutoManagedPtr() noexcept = default;
    AutoManagedPtr(std::nullptr_t) noexcept {}
    AutoManagedPtr(T* object) noexcept : pointer(object), counted(object) { retain(); }
    AutoManagedPtr(const AutoManagedPtr& other) noexcept : pointer(other.pointer), counted(other.counted) { retain(); }
    AutoManagedPtr(AutoManagedPtr&& other) noexcept { swap(other); }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> AutoManagedPtr(const AutoManagedPtr<Derived>& other)
    noexcept : AutoManagedPtr(other.get()) {}
    ~AutoManagedPtr() {
        if (counted) counted->release();
    }

    /// The old object is released last, so its destructor already sees the new one here.
    AutoManagedPtr& operator=(AutoManagedPtr other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over a reference that the caller owns, such as the one of `new`, without adding another.
    [[nodiscard]] static AutoManagedPtr adopt(T* object) noexcept {
        AutoManagedPtr result;
        result.pointer = object;
        result.counted = object;
        return result;
    }

    void reset() noexcept { *this = nullptr; }
    void reset(T* object) noexcept { *this = object; }
    void swap(AutoManagedPtr& other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(counted, other.counted);
    }

    T* get() const noexcept { return pointer; }
    T* operator->() const noexcept { return pointer; }
    T& operator*() const noexcept { return *pointer; }
    operator T*() const noexcept { return pointer; }

private:
    void retain() const noexcept {
        if (counted) counted->retain();
    }

    T* pointer = nullptr;
    const EngineRef* counted = nullptr;
};

/// Constructs an engine object that only the returned pointer owns; no `init`, no autorelease.
template <class T, class... Args>
AutoManagedPtr<T> makeManaged(Args&&... args) {
    return AutoManagedPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

template <class T>
struct std::hash<AutoManagedPtr<T>> {
    std::size_t operator()(const AutoManagedPtr<T>& object) const noexcept { return std::hash<T*>{}(object.get()); }
};
