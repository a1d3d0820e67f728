#pragma once

#include <optional>
#include <string>

#include "core/alerts/AlertViewDelegate.h"
#include "core/wire/OrbProtocol.h"
#include "platform/base/AutoManagedPtr.h"

class EngineDictionary;
class OrbCacheManager;
class OrbConnectionWS;
class OrbManager;
class OrbResponse;

/// Keeps the session with the game server: opens it, watches it with pings and time limits, reconnects, acts on every
/// message and closes it (docs/client.md). GL thread only.
class OrbConnectionManager : public EngineRef, public AlertViewDelegate {
public:
    enum class State {
        Closed = 0,
        Connecting = 10,
        SessionInitSent = 11,
        SessionInitialised = 12,
        /// Requests of earlier sessions are being sent again.
        Flushing = 13,
        FirstCommunicationSent = 14,
        Established = 16,
        /// The socket is opened anew while the session stays.
        SocketReconnecting = 17,
        Closing = 18,
    };

    static OrbConnectionManager* create(OrbManager* owner);
    bool init(OrbManager* manager);
    /// The owner is going away: everything stops, and nobody is told.
    void detach();

    void startConnection();
    void endConnection();
    /// Gives up in a later frame, unless the session is lost, stopped or started before that.
    void loseConnectionLater();
    void alertViewClickedButtonAtIndex(int) override;

    State getState() const { return state; }
    bool isConnected() const { return state > State::SessionInitSent; }
    bool isReconnecting() const { return reconnecting; }
    /// Established, and with no trouble known on its socket.
    bool isSound() const { return state == State::Established && !reconnecting; }

    /// Both take a request entry and say whether it was accepted. Only an established session can send.
    bool sendOrbMessage(EngineDictionary* request);
    bool queueOrbMessage(EngineDictionary* request);
    void sendUpdateIdsForSaveGame();

    // The transport's events.
    void chunkReceived();
    void webSocketOpened();
    void webSocketClosed();
    void webSocketError();
    void webSocketMessage(EngineDictionary* message);

    // What the caches ask for.
    bool transmit(const EngineDictionary* message);
    void sendResponseNotifications(OrbResponse* response);
    void sendTimeoutNotification(const std::string& requestId);

private:
    static constexpr int kRetries = 2;

    // Keeping a socket open.
    void openConnection();
    void startWsConnection();
    void hostReachableReceived(bool reachable);
    void closeWsConnection();
    void reconnectWsConnection();
    void reconnectFull();
    void reconnect();
    void closeConnection();
    void connectionLost();
    void handleConnectionProblem();
    void mainLoop(float dt);
    bool hasWaitedTooLong(double now) const;
    void sendPing();
    bool isPingSent() const { return lastPingTime > 0; }

    // Opening and closing a session.
    void initSession();
    void sendSessionInit();
    void initServerFlush();
    void connectToQueues();
    void sessionStarted(const std::string& connectionIdentifier);
    void flushCaches();
    void cachesEmpty();
    void sendFirstComm();
    /// Asks for the first communication whatever the state.
    void startFirstCommunication() { sendFirstComm(); }
    void updateLanguageIfChanged();
    /// The server tells the country, so there is nothing to send.
    void updateCountryCodeIfChanged() {}
    void closeSession();
    void sendSessionEnd();
    EngineDictionary* newRequest(OrbRequestType type, std::optional<std::string>* rememberedId = nullptr);
    void transmitOrRetry(const EngineDictionary* message);

    // Acting on messages. A `handle` function says whether the state has a rule of its own for the answer.
    void pushReceived(const OrbResponse& push);
    void serverTimeReceived(const EngineDictionary& data);
    void responseReceived(const OrbResponse& response);
    bool handleInState(const OrbResponse& response, bool wasCached);
    bool handleSessionInitAnswer(const OrbResponse& response);
    bool handleFirstCommunicationAnswer(const OrbResponse& response);
    bool handleWhileEstablished(const OrbResponse& response);
    bool handleSessionEndAnswer(const OrbResponse& response);
    static bool shouldAddToInQueue(const OrbResponse& response, bool wasCached);
    void requestRejected(bool rejected);

    OrbManager* owner = nullptr;
    AutoManagedPtr<OrbConnectionWS> transport;
    AutoManagedPtr<OrbCacheManager> caches;

    State state = State::Closed;
    /// Where a socket reconnect returns to.
    State savedState = State::Established;
    std::optional<std::string> sessionInitId;
    std::optional<std::string> firstCommunicationId;
    std::optional<std::string> sessionEndId;
    int retries = kRetries;
    int rejectedCount = 0;
    /// Answers that the last flush still waits for.
    int pendingFlush = 0;
    /// A reconnect is due, and the main loop waits for its time.
    bool reconnecting = false;
    /// The next close of the socket was asked for.
    bool requestedClose = false;

    // In server time. Data that arrives counts as a ping too.
    double lastPingTime = 0;
    double lastDataTime = 0;
    double lastReconnectAttempt = 0;
    double socketStartTime = 0;
};
