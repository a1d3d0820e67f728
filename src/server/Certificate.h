#pragma once

#include <string>

/// A self-signed certificate and its key, made in memory for the life of one server. A client trusts it by adding
/// `certificatePem` to its authorities.
struct Certificate {
    std::string certificatePem;
    std::string privateKeyPem;

    /// `host` is a name or a numeric address. Throws `std::runtime_error` when OpenSSL fails.
    static Certificate makeFor(const std::string& host);
};
