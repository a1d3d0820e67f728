/*
 * Joins a network connection to a delegate on the GL thread. Sends and closes go straight to the
 * connection; its events wait there until the Courier, which init creates, takes them out one by
 * one and calls the delegate. Deleting the socket dismisses the Courier first and then closes the
 * connection.
 */
#include "platform/net/EngineWebSocket.h"

#include "platform/base/CreateObject.h"
#include "platform/base/EngineRef.h"
#include "platform/net/WebSocketConnection.h"
#include "platform/scene/EngineScheduler.h"

/// Brings the connection's events to the delegate once a frame. It is counted, so that it outlives a socket that is
/// deleted in one of the callbacks.
class EngineWebSocket::Courier : public EngineRef {
public:
    Courier(EngineWebSocket& socket, Delegate& delegate) : socket(&socket), delegate(delegate) {
        EngineScheduler::get().schedule(this, &Courier::deliverAll);
    }

    void dismiss() {
        socket = nullptr;
        EngineScheduler::get().unscheduleAllForTarget(this);
    }

private:
    void deliverAll(float) {
        // A callback may delete the socket and with it the last other reference to this object,
        // while the loop still reads its members.
        const AutoManagedPtr<Courier> keepAlive(this);
        // Tested anew after each event, since dismiss() clears it when a callback deletes the
        // socket; the remaining events then stay undelivered.
        while (socket) {
            const auto event = socket->connection->takeEvent();
            if (!event) return;
            deliver(*event);
        }
    }

    void deliver(const WebSocketEvent& event) {
        switch (event.kind) {
            case WebSocketEvent::Kind::Opened: return delegate.onOpen(socket);
            case WebSocketEvent::Kind::Message: return delegate.onMessage(socket, {event.bytes, event.isBinary});
            case WebSocketEvent::Kind::Closed: return delegate.onClose(socket);
            case WebSocketEvent::Kind::Failed: return delegate.onError(socket, event.error);
        }
    }

    EngineWebSocket* socket;
    Delegate& delegate;
};

EngineWebSocket::EngineWebSocket() = default;

EngineWebSocket::~EngineWebSocket() {
    if (courier) courier->dismiss();
    closeAsync();
}

bool EngineWebSocket::init(Delegate& delegate, std::string_view address, const std::vector<std::string>& subprotocols,
                           const std::string& certificatePath) {
    auto parsed = WebSocketAddress::parse(address);
    // A call on a socket that has a connection fails here and leaves that connection as it is;
    // after a failed open, init may be tried again.
    if (connection || !parsed) return false;

    connection = WebSocketConnection::open(std::move(*parsed), subprotocols, certificatePath);
    if (connection) courier = makeManaged<Courier>(*this, delegate);
    return connection != nullptr;
}

void EngineWebSocket::send(std::string bytes) {
    if (connection) connection->send(std::move(bytes));
}

void EngineWebSocket::closeAsync() {
    if (connection) connection->close();
}
