#pragma once

#include <optional>
#include <string>

#include "desktop/Phone.h"

/// What the command line asks for, with the defaults filled in and the folders checked.
struct Options {
    Phone::Setup phone;
    /// The game server to use in place of the local one.
    std::optional<std::string> serverHost;

    /// Nothing when the help or the version was asked for, and has been printed. Throws `std::runtime_error`, with one
    /// line for the user, for a bad option or an unusable folder.
    static std::optional<Options> parse(int argc, const char* const* argv);
};
