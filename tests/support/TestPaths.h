#pragma once

#include <string>

/// Where tests find things. Every folder ends with "/".
namespace TestPaths {

/// The root of the checkout.
std::string source();
/// The build folder of the preset under test, which holds the program and the library.
std::string binaries();
/// The packed sample, as it ships with the game.
std::string content();
/// The part of the packed sample that only the server has.
std::string serverContent();
/// Where screenshots go. It is made if need be.
std::string screenshots();

}  // namespace TestPaths
