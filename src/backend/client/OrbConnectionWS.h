#pragma once

#include <memory>
#include <string>

#include "platform/net/EngineWebSocket.h"

class EngineDictionary;
class OrbConnectionManager;

/// The client's one WebSocket: dictionaries go out as MessagePack, and incoming chunks are joined and decoded. It
/// knows nothing of the session; the connection manager hears every event and decides. GL thread only.
class OrbConnectionWS : public EngineRef, public EngineWebSocket::Delegate {
public:
    static OrbConnectionWS* create(OrbConnectionManager* manager);
    bool init(OrbConnectionManager* owner);

    /// Replaces the current socket. False when the address is refused.
    bool startWebSocket();
    /// The socket stays current until it has closed.
    void closeWebSocket();
    /// Lets go of the socket at once; the manager hears no more of it.
    void discardWebSocket();
    /// Says whether the socket took the message.
    bool sendMessage(const EngineDictionary* message);

    /// Empty for a text that does not read back whole: half a request is never sent.
    static std::string getMsgPackString(const std::string& json);
    /// Gives engine objects, despite the name. Null for bytes that do not hold a whole map.
    static EngineDictionary* getJsonStringFromMsgPack(std::string bytes);

    void onOpen(EngineWebSocket* source) override;
    void onMessage(EngineWebSocket* source, const EngineWebSocket::Data& data) override;
    void onClose(EngineWebSocket* source) override;
    void onError(EngineWebSocket* source, EngineWebSocket::ErrorCode) override;

private:
    OrbConnectionManager* manager = nullptr;
    std::unique_ptr<EngineWebSocket> socket;
    std::string receiveBuffer;
};
