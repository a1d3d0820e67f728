/*
 * Fills the placeholders "%s" and "%1$s" in one pass from left to right. Inserted arguments are
 * not scanned again, so a percent sign in them is harmless.
 */
#include "core/text/TextArguments.h"

#include <optional>

namespace {

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes one conversion off the front of `text`, and gives the position of the argument that it names.
std::optional<std::size_t> takeConversion(std::string_view& text, std::size_t argumentCount, std::size_t& next) {
    // Only a plain "%s" advances `next`; numbered ones leave it alone. With the arguments "a" and
    // "b", "%2$s %s" gives "b a".
    if (next < argumentCount && skip(text, "%s")) return next++;
    for (std::size_t position = 0; position < argumentCount; ++position) {
        if (skip(text, '%' + std::to_string(position + 1) + "$s")) return position;
    }
    return std::nullopt;
}

}  // namespace

std::string withTextArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string result;
    std::size_t next = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (rest.front() != '%') {
            result += rest.front();
            rest.remove_prefix(1);
        } else if (skip(rest, "%%")) {
            result += '%';
        } else if (const auto position = takeConversion(rest, arguments.size(), next)) {
            result += std::data(arguments)[*position];
        } else {
            // A lone percent sign, another conversion or a missing argument discards the work so
            // far. "50%% %d" comes back unchanged, with both percent signs.
            return std::string(text);
        }
    }
    return result;
}
