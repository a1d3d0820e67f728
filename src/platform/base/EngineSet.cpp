#include "platform/base/EngineSet.h"

#include <algorithm>

bool EngineSet::containsObject(const EngineRef* object) const {
    return std::find(begin(), end(), object) != end();
}

void EngineSet::addObject(EngineRef* object) {
    if (object && !containsObject(object)) objects.emplace_back(object);
}

// Removed objects are released only once the set is whole again, since their destructors may use it.
void EngineSet::removeObject(const EngineRef* object) {
    const auto member = std::find(objects.begin(), objects.end(), object);
    if (member == objects.end()) return;
    const auto removed = std::move(*member);
    objects.erase(member);
}

void EngineSet::removeAllObjects() {
    const auto removed = std::exchange(objects, {});
}
