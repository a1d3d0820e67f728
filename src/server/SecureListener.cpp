/*
 * Runs one network thread that accepts TLS connections and serves files or WebSocket messages on
 * them. The hub holds what the connections share, and each peer moves through handshake, request
 * and, if it asks, WebSocket by starting one asynchronous step from the end of another. Calls from
 * outside are posted to that thread and waited for, so peers and queues need no lock. Only the
 * traffic counts are read directly from other threads, under a mutex.
 */
#include "server/SecureListener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "platform/net/EngineWebSocket.h"
#include "server/Certificate.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

namespace {

constexpr unsigned kAddressesToTry = 250;
constexpr std::chrono::seconds kHttpIdleLimit{60};

// Each step runs only if the one before it succeeded. After a failure the acceptor is closed,
// because it must be closed before it can be opened for the next address.
bool tryToListen(tcp::acceptor& acceptor, const tcp::endpoint& endpoint) {
    beast::error_code error;
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (!error) return true;
    acceptor.close(error);
    return false;
}

/// Gives the address that was free.
std::string listenOnLoopback(tcp::acceptor& acceptor, int port) {
    for (unsigned offset = 0; offset < kAddressesToTry; ++offset) {
        const asio::ip::address_v4 address(asio::ip::address_v4::loopback().to_uint() + offset);
        if (tryToListen(acceptor, {address, static_cast<asio::ip::port_type>(port)})) return address.to_string();
    }
    throw std::runtime_error("the local server finds port " + std::to_string(port) +
                             " taken on every loopback address");
}

}  // namespace

/// What the connections share. All but the traffic belongs to the listener's thread.
struct SecureListener::Hub {
    void accept();
    void cutAll();
    // The lock is needed because `getTraffic` reads the counts from other threads.
    void count(const std::function<void(WebSocketTraffic&)>& change) {
        const std::scoped_lock lock(trafficMutex);
        change(traffic);
    }

    Handlers handlers;
    std::string host;
    Certificate certificate;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    // The set keeps idle peers alive; a pending operation holds its own reference as well.
    std::set<std::shared_ptr<Peer>> peers;
    bool isReachable = true;

    std::mutex trafficMutex;
    WebSocketTraffic traffic;
    // Declared last, so it is destroyed first: the thread is joined before the peers, the acceptor
    // and the context it uses go away.
    std::jthread thread;
};

/// One connection. It answers GET requests until one of them asks to become a WebSocket.
class SecureListener::Peer : public std::enable_shared_from_this<Peer> {
    /// A handler that goes on with `step`, or ends the connection after an error.
    auto then(void (Peer::*step)()) {
        // The trailing pack lets one handler serve the handshake, which reports just an error, and
        // reads and writes, which also report a size. Holding `self` keeps the peer alive until
        // the operation completes.
        return [self = shared_from_this(), step](beast::error_code error, auto...) -> void {
            if (error) self->end();
            // Checked apart from the error, since an operation may have succeeded just before the
            // connection was cut.
            if (!self->hasEnded) std::invoke(step, *self);
        };
    }

public:
    Peer(Hub& hub, tcp::socket socket) : hub(hub), stream(std::move(socket), hub.tls) {}

    // Separate from the constructor because `shared_from_this` works only once a shared pointer
    // owns the peer.
    void start() {
        beast::error_code ignored;
        // Small messages go out at once instead of waiting to be joined with later ones.
        transport().socket().set_option(tcp::no_delay(true), ignored);
        transport().expires_after(kHttpIdleLimit);
        stream.next_layer().async_handshake(asio::ssl::stream_base::server, then(&Peer::readRequest));
    }

    void send(std::string message) {
        // A broadcast reaches every peer, so those still at the HTTP stage drop the message here.
        if (!isWebSocket) return;
        ++sentCount;
        // Counted when queued, not when written, so a message still waiting here already shows as
        // under way.
        hub.count([](WebSocketTraffic& traffic) { ++traffic.sent; });
        outgoing.push_back(std::move(message));
        flush();
    }

    void end() {
        // A cut connection also sees its pending operations fail, and each failure may come here
        // again. Only the first call may take back the counts.
        if (std::exchange(hasEnded, true)) return;
        transport().close();
        // The totals cover live connections only. A peer that sent 5 and received 3 takes those
        // away with it, so lost messages do not keep the traffic unsettled.
        hub.count([this](WebSocketTraffic& traffic) {
            traffic.open -= isWebSocket ? 1 : 0;
            traffic.sent -= sentCount;
            traffic.received -= receivedCount;
        });
        hub.peers.erase(shared_from_this());
    }

private:
    void readRequest() {
        // Both are emptied because a kept connection uses them again. `incoming` is not, as it may
        // already hold the start of the next request.
        request = {};
        response = {};
        transport().expires_after(kHttpIdleLimit);
        http::async_read(stream.next_layer(), incoming, request, then(&Peer::onRequest));
    }

    void onRequest() {
        const std::string target(request.target());
        // An upgrade request for another path is handled like any other request.
        if (websocket::is_upgrade(request) && target == hub.handlers.webSocketPath) return upgrade();

        // Methods other than GET get the same answer as an absent file.
        auto file = request.method() == http::verb::get ? hub.handlers.onGet(target) : std::nullopt;
        response = {file ? http::status::ok : http::status::not_found, request.version(), std::move(file).value_or("")};
        response.keep_alive(request.keep_alive());
        response.prepare_payload();
        // The response is a member because it must outlive this call until the write is done. The
        // time limit set before the read still runs here.
        http::async_write(stream.next_layer(), response, then(request.keep_alive() ? &Peer::readRequest : &Peer::end));
    }

    // The socket counts as open before the client can know that it is.
    void upgrade() {
        isWebSocket = true;
        hub.count([](WebSocketTraffic& traffic) { ++traffic.open; });
        // The HTTP limit would otherwise cut a WebSocket that stays quiet for a minute.
        transport().expires_never();
        stream.read_message_max(EngineWebSocket::kMaxMessageBytes);
        // Each message goes out as a single frame.
        stream.auto_fragment(false);
        stream.binary(true);
        stream.async_accept(request, then(&Peer::onUpgraded));
    }

    void onUpgraded() {
        // Messages sent during the upgrade have only been queued, since nothing may be written
        // before the handshake is done. They leave now.
        mayWrite = true;
        flush();
        readMessage();
    }

    void readMessage() {
        incoming.clear();
        stream.async_read(incoming, then(&Peer::onMessage));
    }

    void onMessage() {
        // A flat buffer is one contiguous block, so a view can cover the message. It holds until
        // the buffer is cleared for the next read.
        const std::string_view message(static_cast<const char*>(incoming.data().data()), incoming.size());
        for (std::string& answer : hub.handlers.onMessage(message)) send(std::move(answer));
        // Counted after the answers are queued. The other way round, another thread could see
        // everything received and take the traffic as settled while answers were still to come.
        ++receivedCount;
        hub.count([](WebSocketTraffic& traffic) { ++traffic.received; });
        readMessage();
    }

    void flush() {
        // A WebSocket stream allows one write at a time. `mayWrite` is false while one is under
        // way, and `onWritten` starts the next.
        if (!mayWrite || outgoing.empty()) return;
        mayWrite = false;
        stream.async_write(
            asio::buffer(outgoing.front()),
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onWritten(error); });
    }

    // A client that is closing takes no more answers, but what it has sent must still be read: so only a failed read
    // ends a WebSocket.
    void onWritten(beast::error_code error) {
        // After a failed write `mayWrite` stays false, so later answers are queued but not
        // written.
        if (error || hasEnded) return;
        outgoing.pop_front();
        mayWrite = true;
        flush();
    }

    beast::tcp_stream& transport() { return beast::get_lowest_layer(stream); }

    Hub& hub;
    // The `false` leaves out support for compressed messages.
    websocket::stream<beast::ssl_stream<beast::tcp_stream>, false> stream;
    beast::flat_buffer incoming;
    http::request<http::empty_body> request;
    http::response<http::string_body> response;
    std::deque<std::string> outgoing;
    std::size_t sentCount = 0;
    std::size_t receivedCount = 0;
    bool isWebSocket = false;
    bool mayWrite = false;
    bool hasEnded = false;
};

void SecureListener::Hub::accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        // While the server is unreachable the new socket is simply dropped, which closes it.
        // Accepting goes on, so the address stays taken.
        if (!error && isReachable) (*peers.insert(std::make_shared<Peer>(*this, std::move(socket))).first)->start();
        accept();
    });
}

void SecureListener::Hub::cutAll() {
    // The set is emptied first because `end` erases from it, which would upset a loop over the set
    // itself.
    for (const auto& peer : std::exchange(peers, {})) peer->end();
}

SecureListener::SecureListener(int port, Handlers handlers) : hub(std::make_unique<Hub>()) {
    hub->handlers = std::move(handlers);
    hub->host = listenOnLoopback(hub->acceptor, port);
    // The certificate names the host, so the address must be found first.
    hub->certificate = Certificate::makeFor(hub->host);
    hub->tls.use_certificate_chain(asio::buffer(hub->certificate.certificatePem));
    hub->tls.use_private_key(asio::buffer(hub->certificate.privateKeyPem), asio::ssl::context::pem);
}

SecureListener::~SecureListener() {
    // Stopping makes `run` return; without it, joining the thread as the hub is destroyed would
    // wait for ever.
    hub->context.stop();
}

const std::string& SecureListener::getHost() const {
    return hub->host;
}

const std::string& SecureListener::getCertificatePem() const {
    return hub->certificate.certificatePem;
}

WebSocketTraffic SecureListener::getTraffic() const {
    const std::scoped_lock lock(hub->trafficMutex);
    return hub->traffic;
}

void SecureListener::start() {
    // The first accept comes before the thread, because a context without work returns from `run`
    // at once.
    hub->accept();
    hub->thread = std::jthread([&context = hub->context] { context.run(); });
}

void SecureListener::broadcast(const std::vector<std::string>& messages) {
    run([&] {
        // Sending queues a message or starts a write whose handler runs later, so the set does not
        // change during the loop.
        for (const auto& peer : hub->peers) {
            for (const std::string& message : messages) peer->send(message);
        }
    });
}

void SecureListener::cutConnections() {
    run([this] { hub->cutAll(); });
}

void SecureListener::setReachable(bool reachable) {
    run([&] {
        // Flag and cut happen in one piece of work, so no connection can slip in between them.
        hub->isReachable = reachable;
        if (!reachable) hub->cutAll();
    });
}

// The caller waits until the work is done, which is why `work` can be captured by reference. On
// the listener's own thread the wait would never end, and before `start` it lasts until the thread
// runs.
void SecureListener::run(const std::function<void()>& work) {
    std::promise<void> promise;
    std::future<void> done = promise.get_future();
    asio::post(hub->context, [&work, promise = std::move(promise)]() mutable {
        work();
        promise.set_value();
    });
    done.wait();
}
