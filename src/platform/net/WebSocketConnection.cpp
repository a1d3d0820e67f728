/*
 * Runs client WebSockets over TLS on one network thread, while other threads talk to them through
 * posted steps and an event queue. A connection goes through name lookup, TCP connect, TLS
 * handshake and WebSocket upgrade, each completion handler starting the next stage; then one read
 * is kept pending and writes leave a queue one by one. Every path to the end goes through `end`,
 * which queues the last event. Handlers share the connection's ownership, so it lives on while
 * work is pending even if the caller lets go. The network's lock guards the events, the counters
 * and the set of unfinished connections.
 */
#include "platform/net/WebSocketConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/net/TrustedAuthorities.h"
#include "platform/net/WebSocketTraffic.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

namespace {

constexpr std::chrono::seconds kHandshakeLimit{15};
constexpr std::chrono::seconds kClosingLimit{5};

class TlsConnection;

/// The thread that runs all connections, and the lock over what they share with other threads.
class Network {
public:
    static Network& get() {
        // Initialised first, OpenSSL is cleaned up only after this thread has stopped.
        OPENSSL_init_ssl(0, nullptr);
        static Network network;
        return network;
    }

    // Stopping makes `run` return; the join in the thread's own destructor would otherwise wait
    // forever, as the work guard is still in place.
    ~Network() { context.stop(); }

    std::mutex mutex;
    std::set<const TlsConnection*> unfinished;
    asio::io_context context{1};

private:
    // Without this guard `run` would return as soon as no connection had work pending, and later
    // posts would never be carried out.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // Declared last, so the thread starts when the context is ready and is joined before the
    // context is destroyed.
    std::jthread thread{[this] { context.run(); }};
};

std::optional<asio::ssl::context> makeTrust(const std::string& certificatePath) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_verify_mode(asio::ssl::verify_peer);

    beast::error_code error;
    // A given file stands alone: neither the system's folder nor the added authorities are
    // consulted then.
    if (!certificatePath.empty()) {
        tls.load_verify_file(certificatePath, error);
        return error ? std::nullopt : std::optional(std::move(tls));
    }
    // The system's folder is searched on demand; its bundle file would be parsed whole, which takes some 50 ms.
    SSL_CTX_set_default_verify_dir(tls.native_handle());
    for (const std::string& pem : TrustedAuthorities::all()) tls.add_certificate_authority(asio::buffer(pem), error);
    return tls;
}

class TlsConnection final : public WebSocketConnection, public std::enable_shared_from_this<TlsConnection> {
    /// A handler that keeps this connection alive, and does nothing once it has ended.
    template <class Member, class... Bound>
    auto step(Member member, Bound... bound) {
        // The bound values are moved out by the call, so a handler can run only once. `hasEnded`
        // needs no lock, because handlers run on the network thread and it is changed there alone.
        return [self = shared_from_this(), member, ... bound = std::move(bound)](auto&&... results) mutable -> void {
            if (!self->hasEnded) std::invoke(member, *self, std::move(bound)..., results...);
        };
    }

public:
    TlsConnection(asio::ssl::context trust, WebSocketAddress address, std::vector<std::string> subprotocols)
        : tls(std::move(trust)), address(std::move(address)), subprotocols(std::move(subprotocols)) {}

    // Kept apart from the constructor because `shared_from_this` works only once a shared pointer
    // owns the object.
    void start() {
        const std::scoped_lock lock(network.mutex);
        network.unfinished.insert(this);
        asio::post(network.context, step(&TlsConnection::resolve));
    }

    void send(std::string bytes) override {
        // Counting and posting under one lock keeps the order among threads: a message accepted
        // before `close` is also posted before the closing step. Messages sent before the
        // connection has opened are accepted too and wait in `outgoing`.
        const std::scoped_lock lock(network.mutex);
        if (isCloseAsked) return;
        ++sentCount;
        asio::post(network.context, step(&TlsConnection::enqueue, std::move(bytes)));
    }

    void close() override {
        const std::scoped_lock lock(network.mutex);
        if (!std::exchange(isCloseAsked, true)) asio::post(network.context, step(&TlsConnection::beginClosing));
    }

    std::optional<WebSocketEvent> takeEvent() override {
        const std::scoped_lock lock(network.mutex);
        if (events.empty()) return std::nullopt;
        WebSocketEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }

    /// The caller holds the network's lock.
    void addTo(WebSocketTraffic& traffic) const {
        // A connection counts as open from its upgrade until `close` is called; before and after
        // that it counts as changing, until it has ended.
        ++(hasOpened && !isCloseAsked ? traffic.open : traffic.changing);
        traffic.sent += sentCount;
        traffic.received += receivedCount;
    }

private:
    void resolve() { resolver.async_resolve(address.host, address.port, step(&TlsConnection::onResolved)); }

    void onResolved(beast::error_code error, const tcp::resolver::results_type& endpoints) {
        if (error) return fail(error);
        // One deadline covers the TCP connect, the TLS handshake and the upgrade together, not 15
        // seconds for each. The name lookup before it is not included.
        transport().expires_after(kHandshakeLimit);
        transport().async_connect(endpoints, step(&TlsConnection::onConnected));
    }

    void onConnected(beast::error_code error, const tcp::endpoint&) {
        if (error) return fail(error);
        transport().socket().set_option(tcp::no_delay(true), error);
        if (!expectHostInCertificate()) return fail(asio::error::invalid_argument);
        stream.next_layer().async_handshake(asio::ssl::stream_base::client, step(&TlsConnection::onSecured));
    }

    // Verifying the peer alone checks the certificate's chain, not whom it was issued to, so the
    // expected host must be set before the handshake. The first call succeeds only for a numeric
    // address, which is then matched against the certificate's IP entries. A name is matched as a
    // host name and also sent as the server name indication, which does not allow numeric
    // addresses.
    bool expectHostInCertificate() {
        const char* host = address.host.c_str();
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl()), host) == 1) return true;
        return SSL_set1_host(ssl(), host) == 1 && SSL_set_tlsext_host_name(ssl(), host) == 1;
    }

    void onSecured(beast::error_code error) {
        if (error) return fail(error);
        // Inserting adds a header line for each name, where setting the field would keep only the
        // last one. Capturing `this` is enough, since the stream that holds the decorator is a
        // member.
        stream.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const std::string& name : subprotocols)
                request.insert(beast::http::field::sec_websocket_protocol, name);
        }));
        // A longer incoming message makes the read fail, which ends the connection.
        stream.read_message_max(EngineWebSocket::kMaxMessageBytes);
        stream.auto_fragment(false);
        stream.binary(true);
        stream.async_handshake(address.authority, address.path, step(&TlsConnection::onUpgraded));
    }

    void onUpgraded(beast::error_code error) {
        if (error) return fail(error);
        // Left in place, the handshake deadline would cut off the open connection after 15
        // seconds.
        transport().expires_never();
        // Reporting comes first because it sets `hasOpened`, without which `flush` would hold back
        // the messages that were queued during the handshake.
        report({WebSocketEvent::Kind::Opened});
        read();
        flush();
    }

    // A read is kept pending even when no message is expected: the stream answers pings and
    // notices the peer's closing frame only while reading.
    void read() { stream.async_read(incoming, step(&TlsConnection::onRead)); }

    void onRead(beast::error_code error, std::size_t) {
        if (error) return fail(error);
        report({WebSocketEvent::Kind::Message, beast::buffers_to_string(incoming.data()), stream.got_binary()});
        // Reading appends to the buffer, so without this the next message would begin with the
        // bytes of the last.
        incoming.clear();
        read();
    }

    void enqueue(std::string bytes) {
        outgoing.push_back(std::move(bytes));
        flush();
    }

    /// Only one write may be under way, so messages and the closing frame go out one after the other.
    void flush() {
        if (!hasOpened || isWriting || (outgoing.empty() && !isClosing)) return;
        isWriting = true;
        if (outgoing.empty()) {
            // `isWriting` stays true from here on, so no further write or second closing frame can
            // start.
            stream.async_close(websocket::close_code::normal, step(&TlsConnection::onClosed));
        } else {
            // The buffer only refers to the string, which therefore stays at the front until
            // `onWritten`. Appending to a deque does not move its elements, so `enqueue` may run
            // meanwhile.
            stream.async_write(asio::buffer(outgoing.front()), step(&TlsConnection::onWritten));
        }
    }

    void onWritten(beast::error_code error, std::size_t) {
        if (error) return fail(error);
        outgoing.pop_front();
        isWriting = false;
        flush();
    }

    // Before the upgrade there is nobody to send a closing frame to, so the connection ends at
    // once and drops its queued messages. Afterwards the limit covers both the remaining writes
    // and the closing handshake. Whichever of the timer and `async_close` finishes first ends the
    // connection; the other's handler then finds `hasEnded` set.
    void beginClosing() {
        isClosing = true;
        if (!hasOpened) return onClosed({});
        closingDeadline.expires_after(kClosingLimit);
        closingDeadline.async_wait(step(&TlsConnection::onClosed));
        flush();
    }

    void onClosed(beast::error_code) { end({WebSocketEvent::Kind::Closed}); }

    void fail(beast::error_code error) {
        // Once closing has begun, an error such as a broken transport is just another way of being
        // closed. A close by the peer also arrives here, as the error of the pending read.
        if (isClosing || error == websocket::error::closed) return onClosed(error);
        end({.kind = WebSocketEvent::Kind::Failed, .error = classifyFailure()});
    }

    EngineWebSocket::ErrorCode classifyFailure() {
        using enum EngineWebSocket::ErrorCode;
        // The result is also OK when no certificate has been checked yet, so a failed lookup or
        // connect counts as a connection failure.
        return SSL_get_verify_result(ssl()) == X509_V_OK ? ConnectionFailure : UntrustedServer;
    }

    void end(WebSocketEvent last) {
        // Set before anything is cancelled, so that the handlers of the aborted operations do
        // nothing but release the connection.
        hasEnded = true;
        resolver.cancel();
        closingDeadline.cancel();
        transport().close();

        // The last event is queued and the connection leaves the set in one locked step: a thread
        // that no longer sees it in the traffic can already take that event.
        const std::scoped_lock lock(network.mutex);
        events.push_back(std::move(last));
        network.unfinished.erase(this);
    }

    void report(WebSocketEvent event) {
        const std::scoped_lock lock(network.mutex);
        // The first report is the opening itself, so setting this for messages as well changes
        // nothing.
        hasOpened = true;
        if (event.kind == WebSocketEvent::Kind::Message) ++receivedCount;
        events.push_back(std::move(event));
    }

    beast::tcp_stream& transport() { return beast::get_lowest_layer(stream); }
    SSL* ssl() { return stream.next_layer().native_handle(); }

    Network& network = Network::get();

    // The network thread's own.
    asio::ssl::context tls;
    const WebSocketAddress address;
    const std::vector<std::string> subprotocols;
    tcp::resolver resolver{network.context};
    // Built from `tls`, so it must be declared after it. The `false` leaves out support for
    // compressed messages.
    websocket::stream<beast::ssl_stream<beast::tcp_stream>, false> stream{network.context, tls};
    asio::steady_timer closingDeadline{network.context};
    beast::flat_buffer incoming;
    std::deque<std::string> outgoing;
    bool isWriting = false;
    bool isClosing = false;
    bool hasEnded = false;

    // Written under the network's lock.
    std::deque<WebSocketEvent> events;
    std::size_t sentCount = 0;
    std::size_t receivedCount = 0;
    bool hasOpened = false;
    bool isCloseAsked = false;
};

}  // namespace

std::shared_ptr<WebSocketConnection> WebSocketConnection::open(WebSocketAddress address,
                                                               std::vector<std::string> subprotocols,
                                                               const std::string& certificatePath) {
    auto trust = makeTrust(certificatePath);
    if (!trust) return nullptr;
    auto connection = std::make_shared<TlsConnection>(std::move(*trust), std::move(address), std::move(subprotocols));
    connection->start();
    return connection;
}

WebSocketTraffic WebSocketTraffic::ofClients() {
    Network& network = Network::get();
    // One lock over the whole loop gives a single snapshot, so no message is counted halfway
    // through the sum.
    const std::scoped_lock lock(network.mutex);
    WebSocketTraffic traffic;
    for (const TlsConnection* connection : network.unfinished) connection->addTo(traffic);
    return traffic;
}
