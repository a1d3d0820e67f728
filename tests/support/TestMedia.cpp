/*
 * Makes media files by running ffmpeg through the shell.
 */
#include "support/TestMedia.h"

#include <cstdlib>
#include <stdexcept>

#include "support/TemporaryFolder.h"

std::string makeMediaFile(const TemporaryFolder& folder, const std::string& name, const std::string& graph) {
    std::string path = folder.path(name);
    // Graph and path stand in single quotes for the shell, so neither may contain one.
    const std::string command =
        "ffmpeg -nostdin -v error -f lavfi -i '" + graph + "' -pix_fmt yuv420p -b:a 192k '" + path + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return path;
}
