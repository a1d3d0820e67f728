/*
 * Makes a P-256 key and an X.509 certificate signed with that same key, and returns both as PEM
 * text. Each OpenSSL object is held by a smart pointer from the moment it is made, so an exception
 * part way frees what exists. The fields are filled in first and signed last, because the
 * signature covers them.
 */
#include "server/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;
constexpr long kLifetimeSeconds = 365 * kSecondsPerDay;
// The title reads the serial through BN_get_word, which holds 64 bits where BN_ULONG does. A
// longer serial would come back as all ones, and every title would be the same.
constexpr int kSerialBits = 64;

template <class T>
auto own(T* object, void (*dispose)(T*)) {
    if (!object) throw std::runtime_error("cannot make a certificate");
    return std::unique_ptr<T, void (*)(T*)>(object, dispose);
}

// Success is any positive number, not just 1: X509_sign returns the signature's length.
void require(int result) {
    if (result <= 0) throw std::runtime_error("cannot make a certificate");
}

/// Authorities are looked up by name, so the name holds the random serial number: several can be trusted at once.
void setIdentity(X509* certificate) {
    const auto serial = own(BN_new(), BN_free);
    // The top bit is set, so the serial has its full length and is never zero.
    require(BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY));
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate));

    const std::string title = "Marvane local server " + std::to_string(BN_get_word(serial.get()));
    X509_NAME* name = X509_get_subject_name(certificate);
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()),
                                       -1, -1, 0));
    // Issuer and subject must be equal in a self-signed certificate. The name is copied here, so
    // the title has to be in it already.
    require(X509_set_issuer_name(certificate, name));
}

void setHost(X509* certificate, const std::string& host) {
    const bool isNumeric = host.find(':') != std::string::npos || host.find_first_not_of("0123456789.") == host.npos;
    const std::string value = (isNumeric ? "IP:" : "DNS:") + host;
    const auto extension =
        own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, value.c_str()), X509_EXTENSION_free);
    require(X509_add_ext(certificate, extension.get(), -1));
}

template <class Write>
std::string toPem(Write write) {
    const auto memory = own(BIO_new(BIO_s_mem()), BIO_free_all);
    require(write(memory.get()));
    char* text = nullptr;
    // `text` points into the BIO's own buffer and has no closing zero. The string is copied by
    // length before the BIO is freed.
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace

Certificate Certificate::makeFor(const std::string& host) {
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = own(X509_new(), X509_free);

    require(X509_set_version(certificate.get(), X509_VERSION_3));
    setIdentity(certificate.get());
    setHost(certificate.get(), host);
    // Validity starts a day back, so a client whose clock runs somewhat behind still accepts the
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kLifetimeSeconds);
    require(X509_set_pubkey(certificate.get(), key.get()));
    require(X509_sign(certificate.get(), key.get(), EVP_sha256()));

    return {toPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }), toPem([&](BIO* out) {
                return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}
