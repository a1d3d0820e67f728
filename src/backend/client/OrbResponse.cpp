/*
 * Splits a server message once into header and data, so that the readers need no null checks. The
 * request id and both types come from the header, the status from the data.
 */
#include "backend/client/OrbResponse.h"

#include "platform/base/EngineDictionary.h"

namespace {

EngineDictionary* sectionOf(const EngineDictionary& message, const char* key) {
    EngineDictionary* section = message.dictForKey(key);
    return section ? section : EngineDictionary::create();
}

}  // namespace

OrbResponse* OrbResponse::create(EngineDictionary* message) {
    return createObjectFunction<OrbResponse>(message);
}

bool OrbResponse::init(EngineDictionary* received) {
    if (!received) return false;
    message = received;
    header = sectionOf(*message, "header");
    data = sectionOf(*message, "data");
    return true;
}

std::string OrbResponse::getRequestId() const {
    return header->stringForKey("requestId");
}

OrbResponseType OrbResponse::getResponseType() const {
    // The number is not checked: one that no enumerator names is kept, and falls to the default
    // branch of a switch.
    return static_cast<OrbResponseType>(header->intForKey("responseType"));
}

OrbMessageType OrbResponse::getMessageType() const {
    return static_cast<OrbMessageType>(header->intForKey("messageType"));
}

int OrbResponse::getStatus() const {
    return data->intForKey("status", OrbStatus::kMissing);
}
