/*
 * Appends, reads and removes elements of a retained list. Both number overloads turn their value
 * into a text and pass it to the pointer overload of addObject, which drops null; the number
 * readers parse that text again on each call. Removals go by index, and pop and removeObject both
 * end in removeObjectAtIndex.
 */
#include "platform/base/EngineArray.h"

#include <algorithm>

#include "platform/base/Numbers.h"

EngineArray* EngineArray::create(std::initializer_list<EngineRef*> objects) {
    EngineArray* array = create();
    for (EngineRef* object : objects) array->addObject(object);
    return array;
}

EngineArray* EngineArray::clone() const {
    EngineArray* copy = create();
    copy->reserve(count());
    // The copy can be shorter than the source, so indexes need not match: if the second of three
    // elements is left out, the third lands at index 1.
    for (const EngineRef* object : objects) copy->addObject(EngineClonable::cloneOf(object));
    return copy;
}

bool EngineArray::containsObject(const EngineRef* object) const {
    return std::find(begin(), end(), object) != end();
}

int EngineArray::intAtIndex(std::size_t index, int fallback) const {
    const auto* text = objectAtIndex<EngineString>(index);
    return text ? text->intValue() : fallback;
}

float EngineArray::floatAtIndex(std::size_t index, float fallback) const {
    return static_cast<float>(doubleAtIndex(index, fallback));
}

double EngineArray::doubleAtIndex(std::size_t index, double fallback) const {
    const auto* text = objectAtIndex<EngineString>(index);
    return text ? text->doubleValue() : fallback;
}

std::string EngineArray::stringAtIndex(std::size_t index, std::string fallback) const {
    if (const auto* text = objectAtIndex<EngineString>(index)) return text->getString();
    return fallback;
}

void EngineArray::addObject(EngineRef* object) {
    if (object) objects.emplace_back(object);
}

void EngineArray::addObject(int value) {
    addObject(makeManaged<EngineString>(std::to_string(value)));
}
void EngineArray::addObject(double value) {
    addObject(makeManaged<EngineString>(formatFixed(value)));
}

EngineRef* EngineArray::pop() {
    EngineRef* first = objectAtIndex(0);
    if (!first) return nullptr;
    // The array may hold the last reference, so this one keeps the object alive through the
    // removal; autorelease then hands it on.
    first->retain();
    removeObjectAtIndex(0);
    return first->autorelease();
}

void EngineArray::removeObject(const EngineRef* object) {
    // For an absent object the difference is count(), an index that removeObjectAtIndex ignores.
    removeObjectAtIndex(std::find(begin(), end(), object) - begin());
}

// Removed objects are released only once the array is whole again, since their destructors may use it.
void EngineArray::removeObjectAtIndex(std::size_t index) {
    if (index >= count()) return;
    const auto removed = std::move(objects[index]);
    objects.erase(objects.begin() + index);
}

void EngineArray::removeAllObjects() {
    const auto removed = std::exchange(objects, {});
}
