/*
 * Builds the dictionaries that are sent to the game server. Both kinds of header come from one
 * helper that reads the current static fields of OrbDataManager, so a header shows the state at
 * the moment it is made and must be built after the identity is set. Ordinary requests are created
 * one by one and then wrapped with an envelope header, while a bare communication message is
 * complete as it is returned.
 */
#include "core/device/IosFunctions.h"
#include "core/helpers/DictionaryHelpers.h"
#include "core/identity/OrbDataManager.h"
#include "core/time/OrbTime.h"
#include "core/wire/OrbProtocol.h"
#include "platform/base/EngineDictionary.h"

namespace {

constexpr const char* kGameCode = "MQ";
constexpr std::size_t kRequestIdLength = 13;

EngineDictionary* headerFor(OrbMessageType type) {
    EngineDictionary* header = EngineDictionary::create();
    header->setObject(kGameCode, "game");
    header->setObject(OrbDataManager::getUdid(), "udid");
    header->setObject(IosFunctions::getBundleVersion(), "version");
    header->setObject(EngineInteger::create(OrbDataManager::platform), "platform");
    header->setObject(EngineInteger::create(OrbDataManager::debugLevel), "buildType");
    // The name and connection are left out while empty, so a message built before they are known
    // has no such keys at all, rather than blank ones.
    setNonEmptyDictionaryObject(header, "username", OrbDataManager::username);
    setNonEmptyDictionaryObject(header, "connection", OrbDataManager::connectionIdentifier);
    header->setObject(EngineInteger::create(static_cast<int>(type)), "messageType");
    return header;
}

}  // namespace

EngineDictionary* OrbDataManager::createHeader() {
    return headerFor(OrbMessageType::Envelope);
}

EngineDictionary* OrbDataManager::createCommunicationHeader(OrbRequestType type) {
    EngineDictionary* header = headerFor(OrbMessageType::Communication);
    setNonEmptyDictionaryObject(header, "deviceId", deviceId);
    header->setObject(EngineInteger::create(static_cast<int>(type)), "requestType");

    EngineDictionary* message = EngineDictionary::create();
    message->setObject(header, "header");
    // A bare message carries nothing more, but still has its "request" key, with an empty
    // dictionary.
    message->setObject(EngineDictionary::create(), "request");
    return message;
}

EngineDictionary* OrbDataManager::createMessageRequest(OrbRequestType type, const std::string& requestId,
                                                       double timestamp) {
    EngineDictionary* request = EngineDictionary::create();
    request->setObject(EngineInteger::create(static_cast<int>(type)), "requestType");
    request->setObject(requestId, "requestId");
    // Any negative value is replaced, while 0 is kept as a real time.
    request->setObject(JsonNumber::create(timestamp < 0 ? OrbTime::currentTimeServer() : timestamp), "timestamp");
    return request;
}

EngineDictionary* OrbDataManager::wrapMessage(EngineDictionary* request) {
    // A single request still travels as a list of one, so the envelope has the same shape for one
    // request and for many.
    return wrapMessage(EngineArray::create({request}));
}

EngineDictionary* OrbDataManager::wrapMessage(EngineArray* requests) {
    EngineDictionary* envelope = EngineDictionary::create();
    envelope->setObject(createHeader(), "header");
    envelope->setObject(requests, "requests");
    return envelope;
}

std::string OrbDataManager::generateRequestIdentifier() {
    // A UUID in the usual hyphenated form is cut after its second group: 8 digits, a hyphen and 4
    // digits make 13. An empty UUID stays empty, as substr accepts position 0 in an empty text.
    return IosFunctions::generateUUID().substr(0, kRequestIdLength);
}
