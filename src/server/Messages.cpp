/*
 * Turns the client's bytes into requests and the server's answers into bytes. Incoming bytes are
 * unpacked to one value, which is either a bare message or an envelope with a list of entries.
 * Answers are built with a header and data, packed, and then cut to the size the protocol allows
 * for one WebSocket message.
 */
#include "server/Messages.h"

#include <sstream>

#include "core/wire/MessagePack.h"

using veskwire::variant;

namespace {

OrbRequestType requestTypeIn(const variant& map) {
    int number = 0;
    map["requestType"].get(number);
    return static_cast<OrbRequestType>(number);
}

variant makeMessage(OrbMessageType kind, OrbResponseType type, variant::object data) {
    // A status already in `data` stays, because `try_emplace` does not overwrite.
    data.try_emplace("status", OrbStatus::kOk);
    variant message;
    message["header"]["messageType"] = static_cast<int>(kind);
    message["header"]["responseType"] = static_cast<int>(type);
    message["data"] = std::move(data);
    return message;
}

}  // namespace

std::vector<ClientRequest> parseRequests(std::string_view bytes) {
    const variant message = unpack(bytes);
    const variant& header = message["header"];
    if (!header.is<variant::object>()) return {};
    // A bare message has its type in the header. In an envelope each entry has its own type and
    // id, and they share the header.
    if (message["request"].is<variant::object>()) return {{requestTypeIn(header), {}, header, message["request"]}};

    std::vector<ClientRequest> requests;
    for (const variant& entry : message["requests"].get<variant::array>()) {
        const std::string& id = entry["requestId"].get<std::string>();
        // Entries that are not objects are skipped, so the result can be shorter than the list.
        if (entry.is<variant::object>()) requests.push_back({requestTypeIn(entry), id, header, entry});
    }
    return requests;
}

variant makeResponse(OrbResponseType type, const std::string& requestId, variant::object data) {
    variant message = makeMessage(OrbMessageType::Response, type, std::move(data));
    // A bare message had no id, so its answer carries none.
    if (!requestId.empty()) message["header"]["requestId"] = requestId;
    return message;
}

variant makePush(OrbResponseType type, variant::object data) {
    return makeMessage(OrbMessageType::Push, type, std::move(data));
}

std::string pack(const variant& value) {
    std::ostringstream out;
    veskwire::msgpack::serialize(value, out);
    return std::move(out).str();
}

variant unpack(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    variant value;
    if (!veskwire::msgpack::deserialize(in, value)) return {};
    return value;
}

// With chunks of N bytes, N + 1 bytes give chunks of N and 1, 2N bytes give N, N and 0, and no
// bytes give one empty chunk. A chunk shorter than N thus marks the end.
std::vector<std::string> cutIntoChunks(std::string_view bytes) {
    std::vector<std::string> chunks;
    // A message that fills its last chunk is ended by an empty one.
    for (std::size_t start = 0; start <= bytes.size(); start += kOrbChunkBytes) {
        chunks.emplace_back(bytes.substr(start, kOrbChunkBytes));
    }
    return chunks;
}
