#pragma once

#include <map>
#include <memory>
#include <string>

struct Certificate;

/// A web server on loopback that answers each path with fixed bytes, headers included, and hangs up.
/// A request for any other path is left waiting for ever.
class CannedServer {
public:
    using Responses = std::map<std::string, std::string>;

    /// Speaks HTTPS when it has a certificate.
    explicit CannedServer(Responses responses, const Certificate* certificate = nullptr);
    ~CannedServer();

    std::string url(const std::string& path, const std::string& host = "localhost") const;
    static std::string ok(const std::string& body);

private:
    struct State;
    std::unique_ptr<State> state;
};
