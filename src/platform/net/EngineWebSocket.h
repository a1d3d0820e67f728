#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/AutoManagedPtr.h"

class WebSocketConnection;

/// A secure WebSocket client that verifies the server's certificate chain and host name. The network runs on a thread
/// of its own; this object and its delegate belong to the GL thread. It may be deleted at any moment, also inside a
/// callback: what was sent still goes out, and no further callback comes.
class EngineWebSocket {
public:
    /// A longer incoming message is an error.
    static constexpr std::size_t kMaxMessageBytes = std::size_t{32} << 20;

    enum class ErrorCode { ConnectionFailure, UntrustedServer };

    /// One whole message, which may be empty. The bytes last as long as the callback.
    struct Data {
        std::string_view bytes;
        bool isBinary = true;
    };

    /// Callbacks come in a later frame, never inside a call on the socket. `onClose` or `onError` is the last.
    class Delegate {
    public:
        virtual void onOpen(EngineWebSocket* socket) = 0;
        virtual void onMessage(EngineWebSocket* socket, const Data& data) = 0;
        virtual void onClose(EngineWebSocket* socket) = 0;
        virtual void onError(EngineWebSocket* socket, ErrorCode errorCode) = 0;

    protected:
        ~Delegate() = default;
    };

    EngineWebSocket();
    ~EngineWebSocket();
    EngineWebSocket(const EngineWebSocket&) = delete;
    EngineWebSocket& operator=(const EngineWebSocket&) = delete;

    /// Starts to open "wss://host[:port][/path]"; false for any other address, and on a second call. An empty
    /// `certificatePath` means the default trust: the system's authorities and `TrustedAuthorities`.
    bool init(Delegate& delegate, std::string_view address, const std::vector<std::string>& subprotocols = {},
              const std::string& certificatePath = {});

    /// Queues one binary message; it waits while the socket is opening, and is dropped once it is closing.
    void send(std::string bytes);
    /// Closes after the queued messages have gone out. `onClose` follows.
    void closeAsync();

private:
    class Courier;

    std::shared_ptr<WebSocketConnection> connection;
    AutoManagedPtr<Courier> courier;
};
