#pragma once

#include <string>

#include "core/wire/OrbProtocol.h"
#include "platform/base/EngineRef.h"

class EngineDictionary;
class OrbManager;
class OrbResponse;

/// Base of the request services: turns a call into a request, and hears what becomes of requests, so that a service
/// can tell a waiting caller that no answer will come. GL thread only.
class OrbNode : public EngineRef {
public:
    enum class Abandoned { ByStop, ByClose };

    bool init(OrbManager* owner);
    /// The manager is going away.
    void detach();

    /// Gives the request's id, or an empty text when it was refused. `data` may be null.
    std::string sendRequest(OrbRequestType type, EngineDictionary* data);

    /// Every delivered answer, whoever asked for it.
    virtual void responseReceived(OrbResponse*) {}
    /// The first answer to a cached request, as it arrives. Unless `inSession`, the client does not act on it now.
    virtual void requestAnswered(const OrbResponse&, bool /*inSession*/) {}
    virtual void requestTimedOut(const std::string& /*requestId*/) {}
    /// No request that is under way will be answered.
    virtual void requestsAbandoned(Abandoned) {}

protected:
    OrbManager* getManager() const { return manager; }

private:
    OrbManager* manager = nullptr;
};
