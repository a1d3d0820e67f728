/*
 * Joins each suffix to one of two folder macros, which must be string literals.
 */
#include "support/TestPaths.h"

#include <filesystem>

namespace TestPaths {

std::string source() {
    return MARVANE_SOURCE_DIR "/";
}

std::string binaries() {
    return MARVANE_BINARY_DIR "/";
}

std::string content() {
    return MARVANE_SOURCE_DIR "/build/content/game/";
}

std::string serverContent() {
    return MARVANE_SOURCE_DIR "/build/content/server/";
}

std::string screenshots() {
    // Missing parent folders are made too, and an existing folder is no error.
    std::string folder = MARVANE_SOURCE_DIR "/build/screenshots/";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace TestPaths
