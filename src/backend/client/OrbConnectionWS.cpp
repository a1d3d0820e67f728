/*
 * Runs the socket and converts between engine dictionaries and MessagePack. An outgoing dictionary
 * becomes JSON text, then a variant, then bytes, and an empty result on the way stops the send.
 * Incoming chunks gather in receiveBuffer until a short one completes the message. Callbacks from
 * a socket that is no longer current are ignored. On a close or an error the socket is discarded
 * before the manager is told, so that the manager can start a new one from within that call.
 */
#include "backend/client/OrbConnectionWS.h"

#include <sstream>

#include "backend/client/OrbConnectionManager.h"
#include "core/app/AppSettings.h"
#include "core/identity/OrbDataManager.h"
#include "core/json/RefJsonConverter.h"
#include "core/wire/EngineDictExtension.h"
#include "core/wire/MessagePack.h"
#include "core/wire/VariantJson.h"
#include "platform/base/EngineDictionary.h"

namespace {

std::string serverAddress() {
    const AppSettings& settings = AppSettings::get();
    const bool isDevelopment = OrbDataManager::debugLevel == OrbDataManager::kDevelopmentLevel;
    // The port is appended only to the ordinary host; the development setting must bring its own
    // if it needs one.
    const std::string authority =
        isDevelopment ? settings.developmentServerHost : settings.serverHost + ':' + std::to_string(kOrbPort);
    return "wss://" + authority + kOrbPath;
}

}  // namespace

OrbConnectionWS* OrbConnectionWS::create(OrbConnectionManager* manager) {
    return createObjectFunction<OrbConnectionWS>(manager);
}

bool OrbConnectionWS::init(OrbConnectionManager* owner) {
    manager = owner;
    return true;
}

bool OrbConnectionWS::startWebSocket() {
    // Also drops a half-received message, which would otherwise be joined to the first one of the
    // new connection.
    discardWebSocket();
    socket = std::make_unique<EngineWebSocket>();
    if (!socket->init(*this, serverAddress())) socket.reset();
    return socket != nullptr;
}

void OrbConnectionWS::closeWebSocket() {
    if (socket) socket->closeAsync();
}

void OrbConnectionWS::discardWebSocket() {
    socket.reset();
    // The swap gives the memory back, which clear() need not do after a large message.
    std::string().swap(receiveBuffer);
}

bool OrbConnectionWS::sendMessage(const EngineDictionary* message) {
    if (!socket) return false;
    const std::string json = RefJsonConverter::strFrom(message, true);
    if (json.empty()) return false;
    std::string bytes = getMsgPackString(json);
    if (bytes.empty()) return false;
    socket->send(std::move(bytes));
    return true;
}

std::string OrbConnectionWS::getMsgPackString(const std::string& json) {
    std::istringstream in(json);
    veskwire::variant value;
    if (!veskwire::json::deserialize(in, value)) return {};

    std::ostringstream out;
    veskwire::msgpack::serialize(value, out);
    return std::move(out).str();
}

EngineDictionary* OrbConnectionWS::getJsonStringFromMsgPack(std::string bytes) {
    std::istringstream in(std::move(bytes));
    veskwire::variant value;
    // An array or a number can decode without error, yet has no header or data to read, so it
    // gives null as well.
    if (!veskwire::msgpack::deserialize(in, value) || !value.is<veskwire::variant::object>()) return nullptr;
    return veskwire::engineDictExtension::convertObject(value);
}

void OrbConnectionWS::onOpen(EngineWebSocket* source) {
    if (source != socket.get()) return;
    manager->chunkReceived();
    manager->webSocketOpened();
}

void OrbConnectionWS::onMessage(EngineWebSocket* source, const EngineWebSocket::Data& data) {
    if (source != socket.get()) return;
    // Checked before appending, so the buffer never grows past the limit. With 10 bytes left, a
    // chunk of 10 fits and one of 11 ends the connection.
    if (receiveBuffer.size() + data.bytes.size() > EngineWebSocket::kMaxMessageBytes) {
        return onError(source, EngineWebSocket::ErrorCode::ConnectionFailure);
    }
    manager->chunkReceived();
    receiveBuffer += data.bytes;
    // A chunk below the full size marks the end. With a chunk size of n, a message of 2n + 5 bytes
    // completes on its third chunk, and one of exactly 2n only when an empty chunk follows.
    if (data.bytes.size() < kOrbChunkBytes) {
        // The buffer is emptied before the manager runs, because handling the message can discard
        // or replace the socket.
        manager->webSocketMessage(getJsonStringFromMsgPack(std::exchange(receiveBuffer, {})));
    }
}

void OrbConnectionWS::onClose(EngineWebSocket* source) {
    if (source != socket.get()) return;
    discardWebSocket();
    manager->webSocketClosed();
}

void OrbConnectionWS::onError(EngineWebSocket* source, EngineWebSocket::ErrorCode) {
    if (source != socket.get()) return;
    discardWebSocket();
    manager->webSocketError();
}
