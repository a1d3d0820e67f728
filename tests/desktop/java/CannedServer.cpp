/*
 * Answers HTTP or HTTPS requests on loopback with responses fixed in advance, from a single
 * background thread that takes one connection at a time. The constructor fills the state and opens
 * the port before the thread starts, and nothing changes the responses afterwards, so they need no
 * lock. The destructor ends the accept loop, joins the thread and only then closes the listener.
 */
#include "desktop/java/CannedServer.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/Certificate.h"
#include "support/TemporaryFolder.h"

namespace {

using Connection = std::unique_ptr<BIO, decltype(&BIO_free_all)>;
using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext makeTlsContext(const Certificate& certificate) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const TemporaryFolder folder;
    // OpenSSL reads both files during these calls, so the context does not need the folder
    // afterwards.
    SSL_CTX_use_certificate_chain_file(context.get(), folder.write("chain", certificate.certificatePem).c_str());
    SSL_CTX_use_PrivateKey_file(context.get(), folder.write("key", certificate.privateKeyPem).c_str(),
                                SSL_FILETYPE_PEM);
    return context;
}

/// Empty when the client hangs up first.
std::string readRequestedPath(BIO* connection) {
    std::string request;
    std::array<char, 1024> piece{};
    while (!request.ends_with("\r\n\r\n")) {
        const int count = BIO_read(connection, piece.data(), piece.size());
        if (count <= 0) return {};
        request.append(piece.data(), count);
    }
    // From "GET /feed HTTP/1.1" this cuts "/feed", up to the next space.
    const size_t start = request.find('/');
    return request.substr(start, request.find(' ', start) - start);
}

}  // namespace

struct CannedServer::State {
    void listenOnFreePort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // Port 0 lets the system pick a free one, which getsockname then writes back into the
        // address.
        if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
    }

    void serve() const {
        std::vector<Connection> leftWaiting;
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0;) {
            BIO* plain = BIO_new_socket(client, BIO_CLOSE);
            // Zero selects the server side of TLS. The handshake runs within the first read, and
            // freeing the chain also closes the socket.
            Connection connection(tls ? BIO_push(BIO_new_ssl(tls.get(), 0), plain) : plain, BIO_free_all);
            const auto response = responses.find(readRequestedPath(connection.get()));
            if (response == responses.end()) {
                // A path without a response is left hanging: its connection stays open until the
                // loop ends, so the client sees silence rather than an error.
                leftWaiting.push_back(std::move(connection));
            } else {
                BIO_write(connection.get(), response->second.data(), static_cast<int>(response->second.size()));
            }
        }
    }

    Responses responses;
    TlsContext tls{nullptr, SSL_CTX_free};
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::thread thread;
};

CannedServer::CannedServer(Responses responses, const Certificate* certificate) : state(std::make_unique<State>()) {
    // Writing to a client that has hung up then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    state->responses = std::move(responses);
    if (certificate) state->tls = makeTlsContext(*certificate);
    state->listenOnFreePort();
    state->thread = std::thread(&State::serve, state.get());
}

CannedServer::~CannedServer() {
    // Shutting the socket down makes the blocked accept fail, which ends the thread's loop;
    // without it the join would wait forever.
    shutdown(state->listener, SHUT_RDWR);
    state->thread.join();
    close(state->listener);
}

std::string CannedServer::url(const std::string& path, const std::string& host) const {
    return (state->tls ? "https://" : "http://") + host + ":" + std::to_string(state->port) + path;
}

std::string CannedServer::ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
