#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WebSocketTraffic.h"

/// Serves secure WebSockets and HTTPS GET on one port of a loopback address, with a certificate made for that address.
/// The handlers run on its own thread. Its operations are for any other thread, and have taken effect on return.
class SecureListener {
public:
    struct Handlers {
        std::string webSocketPath;
        /// Gives the messages to send back.
        std::function<std::vector<std::string>(std::string_view message)> onMessage;
        /// Gives the file, if there is one.
        std::function<std::optional<std::string>(const std::string& target)> onGet;
    };

    /// Takes the first loopback address whose port is free. Throws `std::runtime_error` when there is none.
    SecureListener(int port, Handlers handlers);
    ~SecureListener();

    const std::string& getHost() const;
    const std::string& getCertificatePem() const;
    WebSocketTraffic getTraffic() const;

    /// Connections wait until this is called.
    void start();
    void broadcast(const std::vector<std::string>& messages);
    void cutConnections();
    void setReachable(bool reachable);
    void run(const std::function<void()>& work);

private:
    class Peer;
    struct Hub;

    std::unique_ptr<Hub> hub;
};
