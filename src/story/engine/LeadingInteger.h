#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/base/Numbers.h"

/// How scripts read a text as a number: the integer that it begins with, after blanks and a sign. Nothing when there
/// is none, or it does not fit.
inline std::optional<int> leadingInteger(std::string_view text) {
    std::int64_t value = 0;
    if (!NumberScanner(text).read(value) || !std::in_range<int>(value)) return std::nullopt;
    return static_cast<int>(value);
}
