#pragma once

#include <map>
#include <string>

#include "backend/requests/OrbNode.h"

/// The two requests that loading waits for. Each ends in its notification, or else in a lost connection, unless the
/// client is stopped first. It also hands A/B test assignments on. GL thread only.
class OrbLoading : public OrbNode {
public:
    /// Null while there is no `OrbManager`.
    static OrbLoading* get();

    /// Answered by `kNotificationServerDataInfoReceived`. `hashes` holds the digest of each design-data file.
    void getProfiles(EngineDictionary* hashes);
    /// Answered by `kNotificationSaveGameReceived`. An empty hash means that there is no local save.
    void getSavegame(bool clearSaveGame, const std::string& hash, double timestamp);

    void responseReceived(OrbResponse* response) override;
    void requestAnswered(const OrbResponse& response, bool inSession) override;
    void requestTimedOut(const std::string& requestId) override;
    void requestsAbandoned(Abandoned reason) override;

private:
    void ask(OrbRequestType type, EngineDictionary* data, OrbResponseType answerType);
    void announce(const OrbResponse& response, const char* notification);
    void giveUp();

    /// The type of answer that each request id waits for.
    std::map<std::string, OrbResponseType> awaited;
};
