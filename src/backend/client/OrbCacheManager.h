#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/RequestList.h"

class OrbConnectionManager;
class OrbResponse;

/// Keeps every accepted request until it is answered or times out, and every answer until the game may see it. All of
/// it is mirrored in two files of the player's "orb" folder, which are written at each change. GL thread only.
class OrbCacheManager : public EngineRef {
public:
    static OrbCacheManager* create(OrbConnectionManager* manager);
    bool init(OrbConnectionManager* owner);

    /// Takes up the files of the current player, unless they are the ones in use. No file is touched before that.
    void loadCaches();
    bool saveCaches();
    /// Drops all requests but the kinds that outlast a session.
    void cleanCache();

    // The adds refuse an id that is there already, and the removals say whether they found it.

    bool addMessageToQueue(EngineDictionary* entry);
    bool addMessageToPrimaryCacheAndSend(EngineDictionary* entry);
    bool addMessageToInQueue(EngineDictionary* message);
    /// The request was answered.
    bool removeMessageFromCache(const std::string& requestId);
    /// The server has taken the request in, and will answer later.
    bool removeMessageFromPrimaryCache(const std::string& requestId);

    /// Sends the oldest batch of everything that is unanswered, or `all` of it, and gives the number of requests.
    int flushAll(bool all);
    /// The periodic pass of an established session.
    void mainLoop(float dt);
    /// The server's clock was set anew and jumped by this much.
    void timeOffsetReceived(double seconds);

    /// Only a request that can time out counts its attempts.
    std::optional<int> getSendAttemptNumber(const std::string& requestId) const;
    double getLastSendAttemptTimestamp(const std::string& requestId) const;

private:
    struct RequestData {
        double lastSendTimestamp = 0;
        std::optional<int> attemptsNumber;
    };

    void batchSendFromQueue();
    void batchResendFromCache();
    void flushAllFromInQueue();
    RequestList sentRequests() const;
    void send(const RequestList& batch);
    bool forget(const std::string& requestId);
    void initRequestData(const std::string& requestId, bool withAttempts);
    void addRequestAttempt(const std::string& requestId);

    void readFiles();
    void dropShortLivedRequests();
    EngineDictionary* storedRequestData() const;
    bool write(const char* name, const EngineDictionary* contents);

    OrbConnectionManager* manager = nullptr;
    /// Not sent yet.
    RequestList queue;
    /// Sent.
    RequestList primary;
    /// Sent, and taken in by the server.
    RequestList secondary;
    std::map<std::string, RequestData> requestData;
    std::vector<AutoManagedPtr<OrbResponse>> inQueue;
    double lastBatchTime = 0;
    double lastResendTime = 0;

    /// Where the collections came from; they are never written into another player's folder.
    std::string folder;
    /// What each file holds. A change seldom concerns both, and every write makes a worker wait for the disk.
    std::map<std::string, std::string> writtenTexts;
};
