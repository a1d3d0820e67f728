/*
 * Converts between bytes and base64 text group by group: whole groups go through `encodeGroup` and
 * `decodeGroup`, the remainder through `encodeRest` and `decodeRest`. Both directions size the
 * output string first and then write into it through a raw pointer, so that size must cover
 * everything the helpers write. The file functions and the global functions wrap these two
 * conversions.
 */
#include "core/crypto/Base64.h"

#include <cstdint>

#include "core/crypto/Alphabet.h"
#include "platform/files/FileAccess.h"

namespace veskutils::encryption {
namespace {

constexpr Alphabet kAlphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
constexpr char kPadding = '=';

// Three bytes and four characters are the same 24 bits.
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;

void encodeGroup(const char* bytes, char* characters) {
    // The cast to unsigned char keeps a byte of 0x80 or more from sign-extending over its
    // neighbours in `bits`.
    const auto byte = [bytes](int i) -> std::uint32_t { return static_cast<unsigned char>(bytes[i]); };
    const std::uint32_t bits = byte(0) << 16 | byte(1) << 8 | byte(2);
    characters[0] = kAlphabet[bits >> 18];
    characters[1] = kAlphabet[bits >> 12 & 0x3F];
    characters[2] = kAlphabet[bits >> 6 & 0x3F];
    characters[3] = kAlphabet[bits & 0x3F];
}

/// False, with nothing written, when a character is outside the alphabet.
bool decodeGroup(const char* characters, char* bytes) {
    const auto value = [characters](int i) -> std::uint32_t { return kAlphabet.positionOf(characters[i]); };
    // Valid positions are at most 0x3F, so their OR is too. One 0xFF among the four makes the
    // whole OR 0xFF, which lets a single comparison check them all.
    if ((value(0) | value(1) | value(2) | value(3)) == Alphabet::kOutside) return false;
    const std::uint32_t bits = value(0) << 18 | value(1) << 12 | value(2) << 6 | value(3);
    bytes[0] = static_cast<char>(bits >> 16);
    bytes[1] = static_cast<char>(bits >> 8);
    bytes[2] = static_cast<char>(bits);
    return true;
}

/// One or two last bytes: filled up with zero bits, and the characters that carry none of theirs become padding.
void encodeRest(std::string_view rest, char* characters) {
    char group[kGroupBytes] = {};
    rest.copy(group, kGroupBytes);
    encodeGroup(group, characters);
    // One byte fills two characters and leaves two to pad; two bytes fill three and leave one.
    for (std::size_t i = rest.size() + 1; i < kGroupCharacters; ++i) characters[i] = kPadding;
}

/// The fewer than four characters before the end or a foreign one. Returns how many whole bytes they hold.
std::size_t decodeRest(std::string_view rest, char* bytes) {
    // Position 0 stands for six zero bits, so the filled-up group stays decodable and adds nothing
    // to the real characters.
    std::string group(kGroupCharacters, kAlphabet[0]);
    std::size_t count = 0;
    for (; count < rest.size() && kAlphabet.positionOf(rest[count]) != Alphabet::kOutside; ++count) {
        group[count] = rest[count];
    }
    decodeGroup(group.data(), bytes);
    // Rounds down to whole bytes: three characters give 9 / 4 = 2, two give 1, and a lone one
    // gives 0 because six bits make no byte.
    return count * kGroupBytes / kGroupCharacters;
}

}  // namespace

char getBase64Char(int index) {
    // An index past the end wraps: 64 gives the same character as 0.
    return kAlphabet[static_cast<std::size_t>(index) % kAlphabet.size()];
}

std::string base64Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters, kPadding);
    char* out = text.data();
    for (; bytes.size() >= kGroupBytes; bytes.remove_prefix(kGroupBytes), out += kGroupCharacters) {
        encodeGroup(bytes.data(), out);
    }
    if (!bytes.empty()) encodeRest(bytes, out);
    return text;
}

std::string base64Decode(std::string_view text) {
    // The extra group is room for `decodeRest`, which writes three bytes even when it counts none.
    // Eight characters reserve 9 bytes, of which at most 6 survive the resize.
    std::string bytes((text.size() / kGroupCharacters + 1) * kGroupBytes, '\0');
    char* out = bytes.data();
    for (; text.size() >= kGroupCharacters && decodeGroup(text.data(), out); out += kGroupBytes) {
        text.remove_prefix(kGroupCharacters);
    }
    out += decodeRest(text, out);
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

std::string base64EncodeFromFile(const std::string& path) {
    return base64Encode(readWholeFile(path).value_or(std::string()));
}

bool base64DecodeToFile(std::string_view text, const std::string& path) {
    return writeFileSafely(path, base64Decode(text));
}

}  // namespace veskutils::encryption

std::string base64_encode(const unsigned char* bytes, unsigned length) {
    return veskutils::encryption::base64Encode({reinterpret_cast<const char*>(bytes), length});
}

std::string base64_decode(const std::string& text) {
    return veskutils::encryption::base64Decode(text);
}

std::string base64_encode_from_file(const char* path) {
    return veskutils::encryption::base64EncodeFromFile(path);
}

bool base64_decode_to_file(const char* path, const std::string& text) {
    return veskutils::encryption::base64DecodeToFile(text, path);
}
