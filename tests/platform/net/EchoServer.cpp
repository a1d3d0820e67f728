/*
 * Accepts WebSocket clients over TLS on one background thread and serves them one after another,
 * sending back what they send. The constructor loads the certificate and key before it starts the
 * thread. The destructor shuts down the listening socket, which makes the waiting accept fail and
 * so ends the loop.
 */
#include "EchoServer.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <thread>

#include "platform/net/EngineWebSocket.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

struct EchoServer::State {
    void serveUntilShutDown() {
        for (beast::error_code error;;) {
            tcp::socket client = acceptor.accept(error);
            if (error) return;
            try {
                serve(std::move(client));
            } catch (const beast::system_error&) {
                // The client has gone, or has refused the certificate.
            }
        }
    }

    void serve(tcp::socket client) {
        // The false leaves out support for message compression.
        beast::websocket::stream<asio::ssl::stream<tcp::socket>, false> stream(std::move(client), tls);
        stream.next_layer().handshake(asio::ssl::stream_base::server);
        stream.accept();
        stream.binary(true);
        for (;;) {
            beast::flat_buffer buffer;
            stream.read(buffer);
            // Counts before the message is examined, so commands count too.
            ++received;
            std::string message = beast::buffers_to_string(buffer.data());
            // Drops the connection without a closing handshake, unlike the next command.
            if (message == kCut) return;
            if (message == kClose) return stream.close(beast::websocket::close_code::normal);
            // One byte above the client's limit is enough to be refused.
            if (message == kSendTooMuch) message.resize(EngineWebSocket::kMaxMessageBytes + 1);
            stream.write(asio::buffer(message));
        }
    }

    asio::io_context context;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    // Port 0 lets the system choose a free port, which address() then reports.
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    std::atomic<int> received = 0;
    // Stays the last member: it is destroyed, and thereby joined, before the acceptor and TLS
    // context it uses. The join also waits for a client being served, so clients have to go first.
    std::jthread thread;
};

EchoServer::EchoServer(const Certificate& certificate) : state(std::make_unique<State>()) {
    state->tls.use_certificate_chain(asio::buffer(certificate.certificatePem));
    state->tls.use_private_key(asio::buffer(certificate.privateKeyPem), asio::ssl::context::pem);
    state->thread = std::jthread([state = state.get()] { state->serveUntilShutDown(); });
}

EchoServer::~EchoServer() {
    // Shuts the socket down without closing it, so the descriptor stays valid for the thread still
    // using it.
    shutdown(state->acceptor.native_handle(), SHUT_RDWR);
}

std::string EchoServer::address() const {
    return "wss://127.0.0.1:" + std::to_string(state->acceptor.local_endpoint().port()) + "/echo";
}

int EchoServer::messagesReceived() const {
    return state->received;
}
