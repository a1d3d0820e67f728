#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// An ordered set of characters, looked up both ways in constant time. Built at compile time.
class Alphabet {
public:
    /// The position of a character that is not in the alphabet.
    static constexpr std::uint8_t kOutside = 0xFF;
    static constexpr std::size_t kByteValues = 256;

    explicit constexpr Alphabet(std::string_view characters) : characters(characters) {
        positions.fill(kOutside);
        for (std::size_t i = 0; i < size(); ++i) {
            positions[static_cast<unsigned char>(characters[i])] = static_cast<std::uint8_t>(i);
        }
    }

    constexpr std::size_t size() const { return characters.size(); }
    constexpr char operator[](std::size_t position) const { return characters[position]; }
    constexpr std::uint8_t positionOf(char c) const { return positions[static_cast<unsigned char>(c)]; }

private:
    std::string_view characters;
    std::array<std::uint8_t, kByteValues> positions{};
};
