/*
 * Keeps requests in order of their timestamps, with one per id. Every insertion goes through add,
 * except in oldest, whose copied prefix already keeps both rules.
 */
#include "backend/client/RequestList.h"

#include <algorithm>

#include "platform/base/EngineDictionary.h"

// The fields are read once, so a later change to the entry's id or timestamp does not move it in a
// list.
CachedRequest::CachedRequest(EngineDictionary* entry)
    : entry(entry),
      id(entry->stringForKey("requestId")),
      type(static_cast<OrbRequestType>(entry->intForKey("requestType"))),
      timestamp(entry->doubleForKey("timestamp")) {}

RequestList::RequestList(const EngineArray* entries) {
    for (std::size_t index = 0; entries && index < entries->count(); ++index) {
        if (auto* entry = entries->objectAtIndex<EngineDictionary>(index)) add(CachedRequest(entry));
    }
}

bool RequestList::add(const CachedRequest& request) {
    // The first request with an id wins, also when lists are merged.
    if (find(request.id)) return false;
    // Equal timestamps keep their order of arrival: in 10, 20, 20 a new 20 goes last, and a 15
    // goes after the 10.
    requests.insert(std::ranges::upper_bound(requests, request.timestamp, {}, &CachedRequest::timestamp), request);
    return true;
}

void RequestList::addAll(const RequestList& others) {
    for (const CachedRequest& request : others) add(request);
}

const CachedRequest* RequestList::find(const std::string& id) const {
    const auto found = std::ranges::find(requests, id, &CachedRequest::id);
    // Points into the list itself, so it must not be kept across an add or remove.
    return found == requests.end() ? nullptr : &*found;
}

bool RequestList::remove(const std::string& id) {
    return std::erase_if(requests, [&](const CachedRequest& request) { return request.id == id; }) > 0;
}

RequestList RequestList::oldest(std::size_t count) const {
    RequestList first;
    // Asking for 5 out of 3 gives all 3.
    first.requests.assign(begin(), begin() + static_cast<std::ptrdiff_t>(std::min(count, size())));
    return first;
}

EngineArray* RequestList::toArray() const {
    EngineArray* entries = EngineArray::create();
    for (const CachedRequest& request : requests) entries->addObject(request.entry);
    return entries;
}
