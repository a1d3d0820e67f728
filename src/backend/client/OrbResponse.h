#pragma once

#include <string>

#include "core/wire/OrbProtocol.h"
#include "platform/base/AutoManagedPtr.h"

class EngineDictionary;

/// One message from the server, an answer or a push, with readers that tolerate whatever it lacks. GL thread only.
class OrbResponse : public EngineRef {
public:
    /// Null for a null message.
    static OrbResponse* create(EngineDictionary* message);
    bool init(EngineDictionary* received);

    std::string getRequestId() const;
    OrbResponseType getResponseType() const;
    OrbMessageType getMessageType() const;
    /// `OrbStatus::kMissing` when the message has none.
    int getStatus() const;
    bool succeeded() const { return getStatus() == OrbStatus::kOk; }

    EngineDictionary* getMessage() const { return message; }
    /// Never null: an empty dictionary stands in for absent data.
    EngineDictionary* getData() const { return data; }

private:
    AutoManagedPtr<EngineDictionary> message;
    AutoManagedPtr<EngineDictionary> header;
    AutoManagedPtr<EngineDictionary> data;
};
