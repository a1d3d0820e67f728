/*
 * Runs the client socket against a local echo server and checks message order, refused
 * certificates, the ways a connection ends, and deletion of the socket at awkward moments. The
 * fixture is the socket's delegate and turns each callback into a string in events. Callbacks
 * arrive while the scheduler is updated, so a test has to wait through runUntil() or awaitEvents()
 * to see any. The address parser is checked on its own, without a connection.
 */
#include <gmock/gmock.h>

#include <thread>

#include "EchoServer.h"
#include "platform/net/EngineWebSocket.h"
#include "platform/net/TrustedAuthorities.h"
#include "platform/net/WebSocketAddress.h"
#include "platform/net/WebSocketTraffic.h"
#include "platform/scene/EngineScheduler.h"

using testing::ElementsAre;
using ErrorCode = EngineWebSocket::ErrorCode;

namespace {

class WebSocket : public testing::Test, public EngineWebSocket::Delegate {
protected:
    // The authorities are shared by the whole process, so a later test would otherwise still trust
    // this one's certificates.
    ~WebSocket() override { TrustedAuthorities::clear(); }

    void connectTo(const Certificate& certificate) {
        // The old client has to go before its server is replaced, because the server's destructor
        // waits until the client being served has left.
        socket.reset();
        events.clear();
        server = std::make_unique<EchoServer>(certificate);
        socket = std::make_unique<EngineWebSocket>();
        ASSERT_TRUE(socket->init(*this, server->address()));
    }

    static Certificate trustedCertificateFor(const std::string& host) {
        Certificate certificate = Certificate::makeFor(host);
        TrustedAuthorities::add(certificate.certificatePem);
        return certificate;
    }

    void connect() { connectTo(trustedCertificateFor("127.0.0.1")); }

    static void runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition()) {
            // A failed assertion leaves only this function; the calling test goes on with its own
            // checks.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            EngineScheduler::get().update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void awaitEvents(std::size_t count) {
        runUntil([&] { return events.size() >= count; });
    }

    void record(std::string event) {
        events.push_back(std::move(event));
        // Looks at the stored copy, as the argument has been moved from. The socket is deleted
        // here in the middle of its own callback. An unset deleteOn equals no event.
        if (events.back() == deleteOn) socket.reset();
    }

    void onOpen(EngineWebSocket*) override { record("opened"); }
    void onMessage(EngineWebSocket*, const EngineWebSocket::Data& data) override { record(std::string(data.bytes)); }
    void onClose(EngineWebSocket*) override { record("closed"); }
    void onError(EngineWebSocket*, ErrorCode code) override {
        error = code;
        record("failed");
    }

    std::unique_ptr<EchoServer> server;
    // Stays below server, so that it is destroyed first and the server's thread can finish.
    std::unique_ptr<EngineWebSocket> socket;
    std::vector<std::string> events;
    std::optional<std::string> deleteOn;
    std::optional<ErrorCode> error;
};

TEST_F(WebSocket, KeepsMessageBoundariesAndOrder) {
    // This byte never occurs in valid UTF-8, so the message only survives if it is carried as
    // binary data.
    const std::string large(200'000, '\xC1');
    const std::string withZero("a\0b", 3);
    connect();
    // Sent before the connection is open, so the socket has to keep the messages and their order
    // until then.
    for (const std::string& message : {withZero, std::string(), large}) socket->send(message);
    EXPECT_TRUE(events.empty());

    // The opening and three echoes; the close below makes the fifth event.
    awaitEvents(4);
    const WebSocketTraffic traffic = WebSocketTraffic::ofClients();
    EXPECT_TRUE(traffic.isSettledWith({.open = 1, .sent = 3, .received = 3}));
    socket->closeAsync();
    awaitEvents(5);

    EXPECT_THAT(events, ElementsAre("opened", withZero, "", large, "closed"));
}

TEST_F(WebSocket, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
    // The first certificate names the right host but is not trusted, the other two are trusted but
    // name other hosts. All three are made before the loop starts, so the first is refused even
    // with other authorities present.
    for (const Certificate& certificate : {Certificate::makeFor("127.0.0.1"), trustedCertificateFor("127.0.0.2"),
                                           trustedCertificateFor("game.example")}) {
        error.reset();
        connectTo(certificate);
        // Waits in the socket during the handshake and must not reach a server that is refused.
        socket->send("secret");
        awaitEvents(1);

        EXPECT_THAT(events, ElementsAre("failed"));
        EXPECT_EQ(error, ErrorCode::UntrustedServer);
        EXPECT_EQ(server->messagesReceived(), 0);
    }
}

TEST_F(WebSocket, TellsHowTheServerEndedItAndMayBeDeletedThen) {
    // The plain close has to come first: error is not reset between rounds, and this case expects
    // it to be unset.
    const std::tuple<std::string_view, std::string, std::optional<ErrorCode>> endings[] = {
        {EchoServer::kClose, "closed", std::nullopt},
        {EchoServer::kCut, "failed", ErrorCode::ConnectionFailure},
        {EchoServer::kSendTooMuch, "failed", ErrorCode::ConnectionFailure},
    };
    for (const auto& [command, event, code] : endings) {
        // The socket is deleted in the very callback that reports the end.
        deleteOn = event;
        connect();
        socket->send(std::string(command));
        awaitEvents(2);

        EXPECT_THAT(events, ElementsAre("opened", event));
        EXPECT_EQ(error, code);
    }
}

TEST_F(WebSocket, DeletedInACallbackItDeliversNoMore) {
    deleteOn = "first";
    connect();
    awaitEvents(1);
    socket->send("first");
    // The loop below waits for both echoes without updating the scheduler. The second one has thus
    // already arrived when the first is delivered and its callback deletes the socket.
    socket->send("second");
    while (WebSocketTraffic::ofClients().received < 2) std::this_thread::yield();

    runUntil([&] { return !socket && WebSocketTraffic::ofClients().changing == 0; });
    // One more update would deliver anything still queued for the deleted socket.
    EngineScheduler::get().update(0);

    EXPECT_THAT(events, ElementsAre("opened", "first"));
}

TEST_F(WebSocket, WhatWasSentBeforeDeletingItStillArrives) {
    connect();
    awaitEvents(1);
    socket->send(std::string(500'000, 's'));
    // Follows the send at once, so most likely part of the message has yet to go out. The server
    // has to receive it whole, as it counts only complete messages.
    socket.reset();

    runUntil([&] { return server->messagesReceived() == 1; });
}

TEST(WebSocketAddresses, OnlySecureOnesParse) {
    const auto partsOf = [](std::string_view text) {
        const auto address = WebSocketAddress::parse(text);
        return address ? address->host + ' ' + address->port + ' ' + address->path : "refused";
    };
    EXPECT_EQ(partsOf("wss://game.example:1986/v4"), "game.example 1986 /v4");
    // Without a port or path, 443 and "/" are filled in.
    EXPECT_EQ(partsOf("wss://game.example"), "game.example 443 /");
    // The brackets only set the address apart from the port and do not belong to the host.
    EXPECT_EQ(partsOf("wss://[::1]/v4"), "::1 443 /v4");
    // Refused are an address without TLS, an empty host, a port above 65535, an empty port, and a
    // path with a line break, which would end the request line too early.
    for (const char* text : {"ws://game.example/v4", "wss://:1986/v4", "wss://a:99999", "wss://a:/", "wss://a/\r\nX"}) {
        EXPECT_EQ(partsOf(text), "refused") << text;
    }
}

}  // namespace
