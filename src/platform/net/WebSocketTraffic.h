#pragma once

#include <cstddef>

/// What one side of this process's WebSockets has done, summed over the connections that have not ended. When both
/// sides run in one process, comparing them tells whether anything is still on its way.
struct WebSocketTraffic {
    /// Connections that are opening or closing.
    std::size_t changing = 0;
    std::size_t open = 0;
    /// Messages queued for the other side.
    std::size_t sent = 0;
    /// Messages taken in.
    std::size_t received = 0;

    /// The sum over all `EngineWebSocket`s. Any thread.
    static WebSocketTraffic ofClients();

    bool isSettledWith(const WebSocketTraffic& peer) const {
        return changing == 0 && peer.changing == 0 && open == peer.open && sent == peer.received &&
               received == peer.sent;
    }
};
