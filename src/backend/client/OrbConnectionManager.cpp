/*
 * Runs the session as a state machine fed by socket events, a main loop every 0.2 seconds and a
 * few scheduled actions. Opening goes from a reachability check to the socket, and once that is
 * open to initSession. Any trouble ends in handleConnectionProblem, which either gives up or sets
 * a flag; the main loop later does the actual reconnecting. closeConnection is the common way back
 * to Closed, and the flag requestedClose tells wanted closes from lost sockets.
 */
#include "backend/client/OrbConnectionManager.h"

#include "backend/client/OrbCacheManager.h"
#include "backend/client/OrbConnectionWS.h"
#include "backend/client/OrbManager.h"
#include "backend/client/OrbNotifications.h"
#include "core/app/AppSettings.h"
#include "core/app/ApplicationShell.h"
#include "core/device/Network.h"
#include "core/identity/OrbDataManager.h"
#include "core/threads/ThreadController.h"
#include "core/time/OrbTime.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineScheduler.h"

namespace {

constexpr float kLoopSeconds = 0.2f;
constexpr float kRestartAfterAlertSeconds = 0.05f;
constexpr double kPingSeconds = 7.5;
constexpr double kEstablishedSilenceSeconds = 15;
constexpr double kSilenceSeconds = 20;
// Counted from the start of the last attempt, not from the moment the trouble was noticed.
constexpr double kReconnectSeconds = 17;

constexpr const char* kLossKey = "loseConnection";
constexpr const char* kRestartKey = "startConnection";

}  // namespace

OrbConnectionManager* OrbConnectionManager::create(OrbManager* owner) {
    return createObjectFunction<OrbConnectionManager>(owner);
}

bool OrbConnectionManager::init(OrbManager* manager) {
    owner = manager;
    transport = OrbConnectionWS::create(this);
    caches = OrbCacheManager::create(this);
    return true;
}

void OrbConnectionManager::detach() {
    // Cleared first, so that closeConnection does not call back into the owner.
    owner = nullptr;
    closeConnection();
    transport->discardWebSocket();
    EngineScheduler::get().unscheduleAllForTarget(this);
}

// Starts from nothing whatever the state was. A loss still scheduled is cancelled, since it would
// end the new connection, and the caches are loaded again because the player may have changed.
void OrbConnectionManager::startConnection() {
    retries = kRetries;
    closeConnection();
    EngineScheduler::get().unschedule(this, kLossKey);
    caches->loadCaches();
    openConnection();
    // Has to follow openConnection, which sets lastReconnectAttempt.
    ApplicationShell::get().setFirstConnectionTimestamp(lastReconnectAttempt);
}

// The caches are cleaned in every state, but only an established session gets a proper end. States
// other than the two below go on as they are.
void OrbConnectionManager::endConnection() {
    EngineScheduler::get().unschedule(this, kLossKey);
    caches->cleanCache();
    if (state == State::Established) {
        closeSession();
    } else if (state == State::SocketReconnecting) {
        // Its return to the old session would announce nothing, and the next loading would wait for ever.
        closeConnection();
    }
}

void OrbConnectionManager::loseConnectionLater() {
    EngineScheduler::get().schedule(
        this, kLossKey, [this](float) { connectionLost(); }, ScheduleTiming::once(0));
}

void OrbConnectionManager::alertViewClickedButtonAtIndex(int) {
    EngineScheduler::get().schedule(
        this, kRestartKey, [this](float) { startConnection(); }, ScheduleTiming::once(kRestartAfterAlertSeconds));
}

bool OrbConnectionManager::sendOrbMessage(EngineDictionary* request) {
    // Outside Established the request is refused and not cached, so the caller has to queue it or
    // give it up. While a reconnect is merely due, the state is still Established and the request
    // is accepted.
    return state == State::Established && caches->addMessageToPrimaryCacheAndSend(request);
}

bool OrbConnectionManager::queueOrbMessage(EngineDictionary* request) {
    return caches->addMessageToQueue(request);
}

bool OrbConnectionManager::transmit(const EngineDictionary* message) {
    return transport->sendMessage(message);
}

void OrbConnectionManager::chunkReceived() {
    // Incoming data also moves the ping time, so pings go out only after 7.5 seconds without any.
    lastPingTime = lastDataTime = OrbTime::currentTimeServer();
}

void OrbConnectionManager::webSocketOpened() {
    // A socket that opened makes the full number of retries available again.
    retries = kRetries;
    if (state == State::Connecting) return initSession();
    // The session outlived the socket, so its former state returns before connectToQueues runs.
    if (state == State::SocketReconnecting) state = savedState;
    if (isConnected()) connectToQueues();
}

void OrbConnectionManager::webSocketClosed() {
    // A requested close uses up the flag, so the next close counts as a problem again.
    // webSocketError only reads it and leaves it for the close event.
    if (!std::exchange(requestedClose, false)) handleConnectionProblem();
}

void OrbConnectionManager::webSocketError() {
    if (!requestedClose) handleConnectionProblem();
}

void OrbConnectionManager::openConnection() {
    state = State::Connecting;
    lastReconnectAttempt = OrbTime::currentTimeServer();
    startWsConnection();
    EngineScheduler::get().schedule(this, &OrbConnectionManager::mainLoop, ScheduleTiming::every(kLoopSeconds));
}

void OrbConnectionManager::startWsConnection() {
    // Set before the checks because the time limit runs from here. Without a network nothing else
    // happens in this function, and the main loop reports the problem after more than 20 seconds.
    socketStartTime = OrbTime::currentTimeServer();
    if (!Network::isInternetConnectionAvailable()) return;

    // The answer is posted on the Java side's thread.
    const auto takeOver = [this](EngineRef* object) {
        const auto* answer = dynamic_cast<EngineBool*>(object);
        // The captured pointer holds the manager until the GL thread has run the task.
        runOnGLThread([self = AutoManagedPtr(this), reachable = answer && answer->getValue()] {
            self->hostReachableReceived(reachable);
        });
    };
    // Registered before the question is asked, so that a quick answer is not missed.
    EngineNotificationCenter::get().addObserver(this, Network::kReachabilityCheckedNotification, takeOver);
    Network::isHostNameReachable(AppSettings::get().reachabilityProbeAddress);
}

void OrbConnectionManager::hostReachableReceived(bool reachable) {
    auto& center = EngineNotificationCenter::get();
    // The observer doubles as the sign that an answer is still wanted. closeConnection removes it,
    // so a late answer cannot open a socket for a connection that has been stopped.
    const bool isAwaited = center.hasObserver(this, Network::kReachabilityCheckedNotification);
    if (!isAwaited) return;

    center.removeObserver(this, Network::kReachabilityCheckedNotification);
    if (!reachable || !transport->startWebSocket()) handleConnectionProblem();
}

void OrbConnectionManager::closeWsConnection() {
    // Set first, in case the close event arrives during the call below.
    requestedClose = true;
    transport->closeWebSocket();
}

void OrbConnectionManager::reconnectWsConnection() {
    closeWsConnection();
    // Saved only on entering the state. A second attempt would otherwise store SocketReconnecting
    // itself, and the session could not return to Established.
    if (state != State::SocketReconnecting) savedState = std::exchange(state, State::SocketReconnecting);
    startWsConnection();
}

void OrbConnectionManager::reconnectFull() {
    closeConnection();
    openConnection();
}

void OrbConnectionManager::reconnect() {
    lastReconnectAttempt = OrbTime::currentTimeServer();
    reconnecting = false;
    --retries;
    // Only a session that was established is kept across a new socket; trouble at an earlier stage
    // starts the whole session over.
    if (state == State::Established || state == State::SocketReconnecting) return reconnectWsConnection();
    reconnectFull();
}

void OrbConnectionManager::closeConnection() {
    EngineScheduler::get().unschedule(this, &OrbConnectionManager::mainLoop);
    EngineNotificationCenter::get().removeObserver(this, Network::kReachabilityCheckedNotification);
    reconnecting = false;
    // The state is Closed before the socket closes, so events during the close are not taken for
    // problems. If it was Closed already, requestedClose stays untouched; set without a close to
    // come, it could hide the loss of the next socket.
    if (std::exchange(state, State::Closed) != State::Closed) {
        sessionInitId = firstCommunicationId = sessionEndId = std::nullopt;
        closeWsConnection();
    }
    if (owner) owner->connectionStopped();
}

void OrbConnectionManager::connectionLost() {
    // Comes before the notification, so that observers find the connection closed and may start a
    // new one.
    closeConnection();
    EngineScheduler::get().unschedule(this, kLossKey);
    EngineNotificationCenter::get().postNotification(kNotificationConnectionLost);
}

void OrbConnectionManager::handleConnectionProblem() {
    if (state == State::Closed) return;
    // With two retries, the first and second problem each lead to a reconnect, and a third without
    // a socket having opened in between ends the connection. Several reports of one failure only
    // set the same flag again.
    if (retries < 1) return connectionLost();
    reconnecting = true;
}

void OrbConnectionManager::mainLoop(float dt) {
    const double now = OrbTime::currentTimeServer();
    if (reconnecting) {
        // A socket that fails 5 seconds after the last attempt waits about 12 more, while one that
        // held for minutes is replaced at the next pass. Until then caches, time limits and pings
        // rest.
        if (now - lastReconnectAttempt >= kReconnectSeconds) reconnect();
        return;
    }

    // Delivering answers may change the state, which is why the checks below read it afresh.
    if (state == State::Established) caches->mainLoop(dt);
    if (hasWaitedTooLong(now)) return handleConnectionProblem();
    if (state == State::Established && now - lastPingTime >= kPingSeconds) sendPing();
}

bool OrbConnectionManager::hasWaitedTooLong(double now) const {
    switch (state) {
        case State::Closed: return false;
        case State::Connecting:
        case State::SocketReconnecting: return now - socketStartTime > kSilenceSeconds;
        // With the last data at 100, a ping goes out at about 107.5, and silence until 115 counts
        // as a problem. Before any data or ping this limit does not apply.
        case State::Established: return isPingSent() && now - lastDataTime >= kEstablishedSilenceSeconds;
        default: return now - lastDataTime >= kSilenceSeconds;
    }
}

void OrbConnectionManager::sendPing() {
    // The time moves only if the ping was handed over; otherwise the next pass tries again. Pings
    // are not cached, so none is resent.
    if (transmit(OrbDataManager::createCommunicationHeader(OrbRequestType::Ping))) {
        lastPingTime = OrbTime::currentTimeServer();
    }
}
