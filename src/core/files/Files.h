#pragma once

/// Whole files. A `name` is looked up in the search paths; a `path` is used as it is. What cannot be read is empty.
/// Writing replaces a file in one step, so a failure, which is reported, leaves the old contents. Any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace veskutils::file {

/// For text only: bytes after a NUL may be missing. Empty while the director is paused.
std::string readAll(const std::string& name);
std::vector<std::uint8_t> readAllBinary(const std::string& name);
std::string getFullPath(const std::string& name);

/// Refuses an empty text, which would wipe a save.
bool write(const std::string& path, const std::string& text);

bool exists(const std::string& path);
/// In whole seconds since 1970; 0 when there is no such entry.
double lastEditTime(const std::string& path);
/// What follows the last "." of the whole path.
std::string getExtension(const std::string& path);

}  // namespace veskutils::file

bool storeStringToFile(const std::string& text, const std::string& path);
void readStringFromFile(std::string& text, const std::string& path);
