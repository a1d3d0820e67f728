#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WebSocketTraffic.h"
#include "server/Messages.h"

class GameServer;
class SecureListener;

/// Stands in for the maker's game server and content host, on a loopback address and a thread of its own. While it
/// lives the game talks to it: this process trusts its certificate, and `AppSettings` names it, whatever is loaded.
///
///     const LocalServer server({.contentFolder = content, .storeFolder = data + "server/"});
class LocalServer {
public:
    struct Setup {
        /// The game's shipped files.
        std::string contentFolder;
        /// Where the players' saves are kept. It is made when the first one arrives.
        std::string storeFolder;
        /// The files that do not ship, named by digest. Empty means "server" beside the content folder.
        std::string unshippedFolder = {};

        /// For tests, and called on the server's thread. This one answers in the game server's place.
        std::function<Messages(const ClientRequest&, GameServer&)> answer = {};
        /// This one may change the file that is about to be served; no file is "404 Not Found".
        std::function<void(const std::string& target, std::optional<std::string>& file)> reviseFile = {};
    };

    /// Throws `std::runtime_error` when no loopback address has the port free.
    explicit LocalServer(Setup setup);
    /// First lets the last messages of this process's clients arrive, such as the save of a game that is closing.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& getHost() const;
    std::string getContentAddress() const;

    /// A message counts as received once its answers are queued.
    WebSocketTraffic getTraffic() const;
    /// Nothing is on its way between this server and the WebSockets of this process.
    bool isSettled() const;

    // Each of these has taken effect when it returns.

    /// To every client, in chunks.
    void send(const veskwire::variant& message);
    /// To every client as one WebSocket message, whatever it holds.
    void sendChunk(std::string bytes);
    /// Drops every connection without a word.
    void cutConnections();
    /// An unreachable server keeps its address, but drops its connections and each new one.
    void setReachable(bool reachable);
    /// Runs `work` on the server's thread.
    void visit(const std::function<void(GameServer&)>& work);

private:
    std::vector<std::string> answerMessage(std::string_view bytes);
    std::optional<std::string> serveFile(const std::string& target);

    const Setup setup;
    std::unique_ptr<GameServer> game;
    std::unique_ptr<SecureListener> listener;
};
