/*
 * Reads and writes whole files by handing the work to the engine's file utilities, the safe writer
 * and stat. Reads by name go through the search paths, and only the text read filters its bytes
 * and looks at the director.
 */
#include "core/files/Files.h"

#include <sys/stat.h>

#include <string_view>

#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "platform/scene/EngineDirector.h"

namespace veskutils::file {
namespace {

constexpr std::size_t kTextBlockSize = 16384;

/// A text is taken in blocks, and a NUL ends its block.
std::string textOf(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t start = 0; start < bytes.size(); start += kTextBlockSize) {
        const std::string_view block = bytes.substr(start, kTextBlockSize);
        // With 20000 bytes and a NUL at 100, the first block gives 100 bytes and the second still
        // gives its 3616, so the text has 3716.
        text += block.substr(0, block.find('\0'));
    }
    return text;
}

}  // namespace

std::string readAll(const std::string& name) {
    const std::string bytes = EngineFileUtils::get().getStringFromFile(name);
    return EngineDirector::get().isPaused() ? std::string() : textOf(bytes);
}

std::vector<std::uint8_t> readAllBinary(const std::string& name) {
    const std::string bytes = EngineFileUtils::get().getStringFromFile(name);
    return {bytes.begin(), bytes.end()};
}

std::string getFullPath(const std::string& name) {
    return EngineFileUtils::get().fullPathForFilename(name);
}

bool write(const std::string& path, const std::string& text) {
    // Both checks come before the writer is called, so a refusal leaves the file untouched.
    return !path.empty() && !text.empty() && writeFileSafely(path, text);
}

bool exists(const std::string& path) {
    struct stat status {};
    // A directory counts as existing too, since stat succeeds for it.
    return stat(path.c_str(), &status) == 0;
}

double lastEditTime(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? static_cast<double>(status.st_mtime) : 0;
}

std::string getExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // "save.tar.gz" gives "gz", and a name ending in a dot gives an empty text.
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

}  // namespace veskutils::file

bool storeStringToFile(const std::string& text, const std::string& path) {
    // Unlike write(), this passes an empty text on to the writer.
    return writeFileSafely(path, text);
}

void readStringFromFile(std::string& text, const std::string& path) {
    text = readWholeFile(path).value_or(std::string());
}
