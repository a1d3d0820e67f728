#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/EngineWebSocket.h"
#include "platform/net/WebSocketAddress.h"

/// Something that happened to a connection and that the GL thread has yet to hear of.
struct WebSocketEvent {
    enum class Kind { Opened, Message, Closed, Failed };

    Kind kind;
    std::string bytes;
    bool isBinary = true;
    EngineWebSocket::ErrorCode error = EngineWebSocket::ErrorCode::ConnectionFailure;
};

/// The network half of an `EngineWebSocket`. Its operations may be called from any thread and return at once; the
/// work is done on the network thread, which keeps the connection alive until it has ended.
class WebSocketConnection {
public:
    /// Null when the certificate file cannot be read.
    static std::shared_ptr<WebSocketConnection> open(WebSocketAddress address, std::vector<std::string> subprotocols,
                                                     const std::string& certificatePath);
    virtual ~WebSocketConnection() = default;

    virtual void send(std::string bytes) = 0;
    virtual void close() = 0;
    /// The oldest event not yet taken.
    virtual std::optional<WebSocketEvent> takeEvent() = 0;
};
