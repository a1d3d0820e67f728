#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/EngineBoxes.h"

/// A sequence of engine objects, each retained while it is in the array; it never holds null.
/// One thread at a time.
class EngineArray : public EngineRef, public EngineClonable {
public:
    static EngineArray* create() { return makeAutoreleased<EngineArray>(); }
    static EngineArray* create(std::initializer_list<EngineRef*> objects);
    /// Elements that cannot be cloned are left out.
    EngineArray* clone() const override;

    std::size_t count() const { return objects.size(); }
    bool empty() const { return objects.empty(); }
    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }
    bool containsObject(const EngineRef* object) const;

    /// Null beyond the end; the typed form also for an object of another class.
    EngineRef* objectAtIndex(std::size_t index) const { return index < count() ? objects[index].get() : nullptr; }
    template <class T>
    T* objectAtIndex(std::size_t index) const {
        return dynamic_cast<T*>(objectAtIndex(index));
    }

    /// These read an `EngineString`; anything else gives the default.
    int intAtIndex(std::size_t index, int fallback = 0) const;
    float floatAtIndex(std::size_t index, float fallback = 0) const;
    double doubleAtIndex(std::size_t index, double fallback = 0) const;
    std::string stringAtIndex(std::size_t index, std::string fallback = {}) const;

    void reserve(std::size_t capacity) { objects.reserve(capacity); }
    /// Null is ignored.
    void addObject(EngineRef* object);
    /// A number is appended as an `EngineString`.
    void addObject(int value);
    void addObject(double value);

    /// Takes out the first element and gives it autoreleased; null when there is none.
    EngineRef* pop();
    /// Removes the first occurrence.
    void removeObject(const EngineRef* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    std::vector<AutoManagedPtr<EngineRef>> objects;
};
