#pragma once

#include <string>

/// The text that `snprintf` would make; empty when formatting fails. Any thread.
[[gnu::format(printf, 1, 2)]] std::string getFormattedString(const char* format, ...);
