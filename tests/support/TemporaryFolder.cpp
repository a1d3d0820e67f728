/*
 * Keeps files under one root path, which every other method builds on through path().
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// The root is declared before the flag, so the flag already sees the path that was moved in.
TemporaryFolder::TemporaryFolder(std::string keptFolder) : root(std::move(keptFolder)), isKept(!root.empty()) {
    if (isKept) {
        fs::create_directories(root);
    } else {
        root = fs::temp_directory_path() / "marvane-XXXXXX";
        // mkdtemp overwrites the six X's in the string itself, so root then holds the real name.
        if (!mkdtemp(root.data())) throw std::runtime_error("cannot make " + root + ": " + std::strerror(errno));
    }
    if (!root.ends_with('/')) root += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    if (!isKept) fs::remove_all(root, ignored);
}

std::string TemporaryFolder::path(std::string_view name) const {
    return root + std::string(name);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::ostringstream bytes;
    // A missing file gives no characters, which leaves the stream empty.
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return bytes.str();
}

bool TemporaryFolder::holds(std::string_view name) const {
    return fs::exists(path(name));
}
