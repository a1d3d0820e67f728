#pragma once

#include <map>
#include <vector>

#include "platform/base/AutoManagedPtr.h"

/// Reads the maps of saved objects. An object that could not be rebuilt from a save stays in its map as null, and
/// through these it counts as absent.

template <class Key, class T>
T* findIn(const std::map<Key, AutoManagedPtr<T>>& objects, const Key& key) {
    const auto found = objects.find(key);
    return found == objects.end() ? nullptr : found->second.get();
}

/// In the order of their keys.
template <class Key, class T>
std::vector<T*> presentIn(const std::map<Key, AutoManagedPtr<T>>& objects) {
    std::vector<T*> present;
    present.reserve(objects.size());
    for (const auto& [key, object] : objects) {
        if (object) present.push_back(object);
    }
    return present;
}

/// An object that is already there stays.
template <class Key, class T>
void addIfAbsent(std::map<Key, AutoManagedPtr<T>>& objects, const Key& key, std::type_identity_t<T>* object) {
    if (object && !findIn(objects, key)) objects[key] = object;
}
