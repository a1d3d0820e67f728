#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/Certificate.h"

/// A secure WebSocket server on a free loopback port. It sends every message back in small fragments, but for the
/// commands below.
class EchoServer {
public:
    static constexpr std::string_view kClose = "close";
    static constexpr std::string_view kCut = "cut";
    static constexpr std::string_view kSendTooMuch = "too much";

    explicit EchoServer(const Certificate& certificate);
    ~EchoServer();

    std::string address() const;
    int messagesReceived() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
