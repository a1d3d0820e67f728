#pragma once

/// The protocol's messages from the server's side (docs/protocol.md). Any thread.

#include <string>
#include <string_view>
#include <vector>

#include "core/wire/OrbProtocol.h"
#include "core/wire/Variant.h"

/// One entry of an envelope, or a bare message. Nothing in it has been checked.
struct ClientRequest {
    OrbRequestType type;
    /// Empty for a bare message.
    std::string id;
    veskwire::variant header;
    veskwire::variant entry;

    const veskwire::variant& data() const { return entry["data"]; }
};

using Messages = std::vector<veskwire::variant>;

/// None for bytes that are not a message of the client.
std::vector<ClientRequest> parseRequests(std::string_view bytes);

/// Both give the status "ok" unless `data` has another.
veskwire::variant makeResponse(OrbResponseType type, const std::string& requestId, veskwire::variant::object data = {});
veskwire::variant makePush(OrbResponseType type, veskwire::variant::object data = {});

std::string pack(const veskwire::variant& value);
/// Null for bytes that do not hold a whole value.
veskwire::variant unpack(std::string_view bytes);
/// The WebSocket messages that carry one message.
std::vector<std::string> cutIntoChunks(std::string_view bytes);
