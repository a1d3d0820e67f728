/*
 * Shifts text along a fixed alphabet, with one 256-entry table per possible shift built at compile
 * time. `encrypt` applies base64 first and the shift second, and `decrypt` undoes them in the
 * opposite order. Both must use the same key from its first character.
 */
#include "core/crypto/Cipher.h"

#include <vector>

#include "core/crypto/Alphabet.h"
#include "core/crypto/Base64.h"

namespace veskutils::encryption {
namespace {

/// Every save on every device depends on this order. Never change it.
constexpr Alphabet kAlphabet("EeIUkxYPsO8yhZcnlD76WiNbzuJR9qmLTdV43KBr5wQHCFpf 0aAS1gtjGo2MvX");

/// What each byte becomes under one shift.
using Substitution = std::array<char, Alphabet::kByteValues>;

constexpr auto kSubstitutionsByShift = [] {
    std::array<Substitution, kAlphabet.size()> table{};
    for (std::size_t shift = 0; shift < table.size(); ++shift) {
        for (std::size_t byte = 0; byte < Alphabet::kByteValues; ++byte) {
            const char c = static_cast<char>(byte);
            const std::size_t position = kAlphabet.positionOf(c);
            table[shift][byte] = position == Alphabet::kOutside ? c : kAlphabet[(position + shift) % kAlphabet.size()];
        }
    }
    return table;
}();

const Substitution& substitutionFor(char key, bool forward) {
    const std::size_t position = kAlphabet.positionOf(key);
    if (position == Alphabet::kOutside) return kSubstitutionsByShift[0];
    // Going back is a forward shift by the complement, since position + (size - position) is a
    // full turn. For position 0 the complement equals the size, and the modulo brings it back to
    // table 0 instead of one past the last.
    return kSubstitutionsByShift[forward ? position : (kAlphabet.size() - position) % kAlphabet.size()];
}

}  // namespace

char convertChar(char c, char key, bool forward) {
    return substitutionFor(key, forward)[static_cast<unsigned char>(c)];
}

std::string convertMessage(std::string text, std::string_view key, bool forward) {
    // The loop below dereferences the first table at once, so it needs at least one key character.
    if (key.empty()) return text;

    std::vector<const Substitution*> substitutions;
    substitutions.reserve(key.size());
    for (const char c : key) substitutions.push_back(&substitutionFor(c, forward));

    auto next = substitutions.begin();
    for (char& c : text) {
        c = (**next)[static_cast<unsigned char>(c)];
        // The key advances on characters outside the alphabet too, so both directions pair each
        // character with the same key character.
        if (++next == substitutions.end()) next = substitutions.begin();
    }
    return text;
}

std::string encrypt(std::string_view text, std::string_view key) {
    return convertMessage(base64Encode(text), key, true);
}

std::string decrypt(std::string text, std::string_view key) {
    return base64Decode(convertMessage(std::move(text), key, false));
}

}  // namespace veskutils::encryption
