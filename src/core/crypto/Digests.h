#pragma once

/// Digests of texts and files, as lower-case hexadecimal. Files are looked up in the search paths. Any thread.

#include <string>
#include <string_view>

namespace veskutils::encryption {

std::string md5(std::string_view text);
/// One plain SHA-1 of the text followed by the key; not an HMAC.
std::string sha1(std::string_view text, std::string_view key);
/// Empty when the file is empty or cannot be read.
std::string sha1OfFile(const std::string& name, std::string_view key);

}  // namespace veskutils::encryption

/// A missing file has the digest of no bytes, which matches no download.
std::string fileMd5(const std::string& name);
