#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text, whatever the process's locale. Any thread.

/// The number that the text begins with, after blanks and a sign; 0 when there is none. Integers stop at their limits.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

/// As "%.*f" prints it.
std::string formatFixed(double value, int decimals = 6);
/// As "%.*e" prints it.
std::string formatExponent(double value, int decimals = 6);
/// As "%.*g" and a stream print it.
std::string formatGeneral(double value, int digits = 6);

/// The whole part, held within the range of int; NaN gives 0.
int truncateToInt(double value);

/// Reads numbers off the front of a text, as a scanf pattern would. After the first mismatch every step fails and
/// leaves its target as it was.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : rest(text) {}

    /// Each skips blanks first. A byte keeps the low 8 bits of an integer.
    NumberScanner& read(int& value);
    NumberScanner& read(std::int64_t& value);
    NumberScanner& read(std::uint8_t& value);
    NumberScanner& read(float& value);
    NumberScanner& read(double& value);
    /// The very next character must be this one.
    NumberScanner& expect(char separator);

    /// Reads "a, b, c".
    template <class First, class... Others>
    NumberScanner& readList(First& first, Others&... others) {
        read(first);
        (expect(',').read(others), ...);
        return *this;
    }

    explicit operator bool() const { return matched; }
    std::string_view remaining() const { return rest; }

private:
    template <class T>
    NumberScanner& scan(T& value);

    std::string_view rest;
    bool matched = true;
};
