#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Fills in "%s", "%1$s" and its like, and "%%" as printf would, in a text that cannot be trusted. A text with any
/// other conversion, or one that asks for an argument which is not there, comes back unchanged. Any thread.
std::string withTextArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
