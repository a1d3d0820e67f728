/*
 * Splits a secure WebSocket address into views of its parts and copies them into strings only once
 * all checks have passed, so a malformed address yields null rather than a half-filled result.
 */
#include "platform/net/WebSocketAddress.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::string_view kScheme = "wss://";
constexpr std::string_view kDefaultPort = "443";

bool isPort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // The whole text must be the number: "443x" stops early, "65536" overflows 16 bits, and an
    // empty text is an error.
    return error == std::errc() && end == text.end() && port != 0;
}

bool isBlankOrControl(unsigned char character) {
    return character <= ' ';
}

}  // namespace

std::optional<WebSocketAddress> WebSocketAddress::parse(std::string_view address) {
    if (!address.starts_with(kScheme) || std::ranges::any_of(address, isBlankOrControl)) return std::nullopt;
    address.remove_prefix(kScheme.size());

    const std::string_view authority = address.substr(0, address.find('/'));
    const std::string_view path = address.substr(authority.size());

    std::string_view host = authority;
    std::string_view port = kDefaultPort;
    // In "[::1]" the last colon belongs to the address, hence the bracket test; "[::1]:8443" still
    // splits at its last colon.
    if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty() || !isPort(port)) return std::nullopt;

    return WebSocketAddress{std::string(host), std::string(port), std::string(authority),
                            std::string(path.empty() ? "/" : path)};
}
