/*
 * Formats in two passes: the first only measures the text, the second writes it into a string of
 * that size.
 */
#include "core/text/FormattedString.h"

#include <cstdarg>
#include <cstdio>

std::string getFormattedString(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    // The first pass used up the argument list, so it must be started again.
    va_start(arguments, format);
    // The extra byte is for the terminator, which falls on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}
