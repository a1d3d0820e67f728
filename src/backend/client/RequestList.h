#pragma once

#include <string>
#include <vector>

#include "core/wire/OrbProtocol.h"
#include "platform/base/AutoManagedPtr.h"

class EngineArray;
class EngineDictionary;

/// A request entry, with the keys that the caches go by read once.
struct CachedRequest {
    explicit CachedRequest(EngineDictionary* entry);

    AutoManagedPtr<EngineDictionary> entry;
    std::string id;
    OrbRequestType type;
    double timestamp;
};

/// Requests, oldest first and in order of arrival among equals, with no id twice. GL thread only.
class RequestList {
public:
    RequestList() = default;
    /// Passes over whatever is not a dictionary. `entries` may be null.
    explicit RequestList(const EngineArray* entries);

    /// False when the id is taken.
    bool add(const CachedRequest& request);
    void addAll(const RequestList& others);
    const CachedRequest* find(const std::string& id) const;
    bool remove(const std::string& id);
    template <class Predicate>
    void removeIf(Predicate predicate) {
        std::erase_if(requests, predicate);
    }
    RequestList oldest(std::size_t count) const;

    /// The entries, autoreleased.
    EngineArray* toArray() const;
    std::size_t size() const { return requests.size(); }
    bool empty() const { return requests.empty(); }
    auto begin() const { return requests.begin(); }
    auto end() const { return requests.end(); }

private:
    std::vector<CachedRequest> requests;
};
