#include "platform/render/backend/GlCapabilities.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <string_view>

namespace {

/// The extension by which GL says it keeps the two block formats as they are.
constexpr std::string_view kBlockTexturesExtension = "GL_EXT_texture_compression_s3tc";

std::atomic<bool>& blockTexturesKept() {
    static std::atomic<bool> kept{false};
    return kept;
}

/// Whether the GL thread has learnt it, or been told. A device's GL stays what it is when its context is made again.
bool& isSettled() {
    static bool settled = false;
    return settled;
}

bool hasExtension(std::string_view extensions, std::string_view name) {
    for (size_t start = extensions.find(name); start != std::string_view::npos;
         start = extensions.find(name, start + 1)) {
        const size_t end = start + name.size();
        const bool wholeWord =
            (start == 0 || extensions[start - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ');
        if (wholeWord) return true;
    }
    return false;
}

}  // namespace

void GlCapabilities::learn() {
    if (isSettled()) return;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions) setKeepsBlockTextures(hasExtension(extensions, kBlockTexturesExtension));
}

bool GlCapabilities::keepsBlockTextures() {
    return blockTexturesKept().load(std::memory_order_acquire);
}

void GlCapabilities::setKeepsBlockTextures(bool kept) {
    isSettled() = true;
    blockTexturesKept().store(kept, std::memory_order_release);
}
