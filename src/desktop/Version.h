#pragma once

#include <string_view>

/// The version of the app, as a phone would read it from its package.
std::string_view appVersion();
