#pragma once

#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/CreateObject.h"

/// A small set of distinct engine objects, each retained. It iterates in insertion order, so that it saves the same
/// way every time. One thread at a time.
class EngineSet : public EngineRef {
public:
    static EngineSet* create() { return makeAutoreleased<EngineSet>(); }

    std::size_t count() const { return objects.size(); }
    bool empty() const { return objects.empty(); }
    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }
    bool containsObject(const EngineRef* object) const;
    /// Null when the set is empty.
    EngineRef* anyObject() const { return empty() ? nullptr : objects.front().get(); }

    /// Null and members are ignored.
    void addObject(EngineRef* object);
    void removeObject(const EngineRef* object);
    void removeAllObjects();

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    std::vector<AutoManagedPtr<EngineRef>> objects;
};
