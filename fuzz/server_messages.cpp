/// A message from the game server, read as the client reads it: MessagePack into a variant, the variant into the
/// engine's containers, and those through the envelope's readers. The same bytes also go to the local server's reader
/// of the client's messages.

#include <sstream>

#include "FuzzSupport.h"
#include "backend/client/OrbConnectionWS.h"
#include "backend/client/OrbResponse.h"
#include "core/wire/MessagePack.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineDictionary.h"
#include "server/Messages.h"

namespace {

std::string written(const veskwire::variant& value) {
    std::ostringstream out;
    veskwire::msgpack::serialize(value, out);
    return std::move(out).str();
}

/// A value that was read is written in one way only, and reads back as what it was. Bytes are compared, since a NaN is
/// not equal to itself.
void checkRoundTrip(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    veskwire::variant value;
    if (!veskwire::msgpack::deserialize(in, value)) return;

    const std::string once = written(value);
    std::istringstream again(once);
    veskwire::variant copy;
    expect(veskwire::msgpack::deserialize(again, copy), "what was written reads back");
    expect(written(copy) == once, "a value is always written the same way");
}

void readAsClient(std::string_view bytes) {
    EngineDictionary* message = OrbConnectionWS::getJsonStringFromMsgPack(std::string(bytes));
    OrbResponse* response = OrbResponse::create(message);
    if (!response) return;
    (void)response->getRequestId();
    (void)response->getResponseType();
    (void)response->getMessageType();
    (void)response->getStatus();
    (void)response->getData()->count();
}

void readAsServer(std::string_view bytes) {
    for (const ClientRequest& request : parseRequests(bytes)) (void)request.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AutoreleasePool pool;
    const std::string_view bytes = textOf(data, size);
    checkRoundTrip(bytes);
    readAsClient(bytes);
    readAsServer(bytes);
    return 0;
}
