/*
 * Computes MD5 and SHA-1 through OpenSSL's EVP interface and prints them as hexadecimal. `digest`
 * feeds its two pieces into one context, which gives the digest of their concatenation without
 * building it. An empty result means failure, but for files the two functions differ: `sha1OfFile`
 * stops at empty content, while `fileMd5` hashes it.
 */
#include "core/crypto/Digests.h"

#include <openssl/evp.h>

#include <memory>
#include <span>

#include "platform/files/EngineFileUtils.h"

namespace veskutils::encryption {
namespace {

std::string toHex(std::span<const unsigned char> bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte / digits.size()], digits[byte % digits.size()]};
    return text;
}

/// Empty when the library refuses the algorithm.
std::string digest(const EVP_MD* algorithm, std::string_view first, std::string_view second = {}) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    // The chain stops at the first step that fails, so `bytes` and `length` are used only after
    // the final step has filled them.
    const bool done = context && EVP_DigestInit_ex(context.get(), algorithm, nullptr) &&
                      EVP_DigestUpdate(context.get(), first.data(), first.size()) &&
                      EVP_DigestUpdate(context.get(), second.data(), second.size()) &&
                      EVP_DigestFinal_ex(context.get(), bytes, &length);
    return done ? toHex({bytes, length}) : std::string();
}

}  // namespace

std::string md5(std::string_view text) {
    return digest(EVP_md5(), text);
}

std::string sha1(std::string_view text, std::string_view key) {
    return digest(EVP_sha1(), text, key);
}

std::string sha1OfFile(const std::string& name, std::string_view key) {
    const std::string bytes = EngineFileUtils::get().getStringFromFile(name);
    // Without this check an unreadable file would yield the digest of the key alone.
    return bytes.empty() ? std::string() : sha1(bytes, key);
}

}  // namespace veskutils::encryption

std::string fileMd5(const std::string& name) {
    return veskutils::encryption::md5(EngineFileUtils::get().getStringFromFile(name));
}
