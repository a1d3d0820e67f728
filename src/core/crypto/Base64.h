#pragma once

/// Base64 with the standard alphabet and "=" padding. Any thread.

#include <string>
#include <string_view>

namespace veskutils::encryption {

/// The character for a value from 0 to 63.
char getBase64Char(int index);

std::string base64Encode(std::string_view bytes);
/// Stops at the first character outside the alphabet, be it padding or a line break.
std::string base64Decode(std::string_view text);

/// Empty when the file cannot be read.
std::string base64EncodeFromFile(const std::string& path);
/// False, with the old file intact, when it cannot be written.
bool base64DecodeToFile(std::string_view text, const std::string& path);

}  // namespace veskutils::encryption

/// The same, for callers that hold raw buffers and C strings.
std::string base64_encode(const unsigned char* bytes, unsigned length);
std::string base64_decode(const std::string& text);
std::string base64_encode_from_file(const char* path);
bool base64_decode_to_file(const char* path, const std::string& text);
