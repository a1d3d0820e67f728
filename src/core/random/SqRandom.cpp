/*
 * Draws numbers by hashing a counter together with a seed. The static operations reach one shared
 * instance through `get`, and a draw takes one position whatever its range. Seeding sets the
 * position back to 0, so the same seed followed by the same calls gives the same numbers.
 */
#include "core/random/SqRandom.h"

#include <charconv>

#include "core/crypto/Digests.h"
#include "core/time/OrbTime.h"

namespace {

constexpr std::uint32_t kPositionFactor = 0xB5297A4D;
constexpr std::uint32_t kMixOffset = 0x68E31DA4;
constexpr std::uint32_t kMixFactor = 0x1B56C4E9;
constexpr int kMixShift = 8;

constexpr int kHexadecimal = 16;
constexpr int kHexDigitsPerSeed = 8;

}  // namespace

SqRandom::SqRandom()
    : sequenceSeed(static_cast<std::uint32_t>(static_cast<std::int64_t>(OrbTime::currentTimeLocal()))) {}

std::unique_ptr<SqRandom> SqRandom::m_instance;

SqRandom* SqRandom::get() {
    if (!m_instance) m_instance = std::make_unique<SqRandom>();
    return m_instance.get();
}

std::uint32_t SqRandom::noise(std::uint32_t position, std::uint32_t seed) {
    // The arithmetic is meant for unsigned 32-bit values, which wrap on overflow; signed ones
    // would make the overflow undefined.
    std::uint32_t hash = position * kPositionFactor + seed;
    hash ^= hash >> kMixShift;
    hash += kMixOffset;
    hash ^= hash << kMixShift;
    hash *= kMixFactor;
    // The shift binds more tightly than the exclusive or.
    return hash ^ hash >> kMixShift;
}

void SqRandom::seed(std::uint32_t value) {
    get()->sequenceSeed = value;
    get()->position = 0;
}

void SqRandom::seed(const std::string& text) {
    // Eight hexadecimal digits fill exactly 32 bits, so the parse below cannot overflow:
    // "0000001f" gives the seed 31.
    const std::string digits = veskutils::encryption::md5(text).substr(0, kHexDigitsPerSeed);
    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, kHexadecimal);
    seed(value);
}

std::uint32_t SqRandom::getInt(std::uint32_t n) {
    return getIntInRange(0, n);
}

std::uint32_t SqRandom::getIntInRange(std::uint32_t low, std::uint32_t high) {
    return get()->random(low, high);
}

float SqRandom::getProbability(std::uint32_t n) {
    return static_cast<float>(getInt(n)) / static_cast<float>(n);
}

bool SqRandom::getBool() {
    return getInt(2) == 1;
}

std::uint32_t SqRandom::random(std::uint32_t low, std::uint32_t high) {
    const std::uint32_t draw = noise(position++, sequenceSeed);
    // An empty range would make the remainder divide by zero, so the whole draw is used. Otherwise
    // a `low` of 5, a `high` of 8 and a draw of 10 give 5 + 10 % 3 = 6.
    return low + (high == low ? draw : draw % (high - low));
}
