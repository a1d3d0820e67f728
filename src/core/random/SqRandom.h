#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// Repeatable random numbers: the n-th draw is a hash of n and the seed, so any draw can be worked out again.
/// The static operations draw from one shared generator, which belongs to the GL thread.
class SqRandom {
public:
    /// Seeded with the present second.
    SqRandom();

    static SqRandom* get();
    static std::uint32_t noise(std::uint32_t position, std::uint32_t seed);

    /// Both restart the shared sequence.
    static void seed(std::uint32_t value);
    static void seed(const std::string& text);

    /// From 0 to n - 1; any 32-bit value for an `n` of 0.
    static std::uint32_t getInt(std::uint32_t n);
    /// From `low` to `high` - 1.
    static std::uint32_t getIntInRange(std::uint32_t low, std::uint32_t high);
    /// From 0 up to 1, in steps of 1/n.
    static float getProbability(std::uint32_t n);
    static bool getBool();

    /// As `getIntInRange`, from this generator's own sequence.
    std::uint32_t random(std::uint32_t low, std::uint32_t high);

private:
    /// The shared generator, made by the first static operation.
    static std::unique_ptr<SqRandom> m_instance;

    std::uint32_t position = 0;
    std::uint32_t sequenceSeed;
};
