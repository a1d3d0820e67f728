#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The parts of a "wss://host[:port][/path]" address.
struct WebSocketAddress {
    /// A name or a numeric address, without the brackets of an IPv6 one.
    std::string host;
    std::string port;
    /// Host and port as they were written, for the "Host" header.
    std::string authority;
    std::string path;

    static std::optional<WebSocketAddress> parse(std::string_view address);
};
