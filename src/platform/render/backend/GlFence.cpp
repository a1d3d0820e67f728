/*
 * Puts a sync object into the GL command stream and polls it with a zero timeout; where the
 * context has none, `sync` stays null and hasPassed() answers true at once.
 */
#include "platform/render/backend/GlFence.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace {

bool contextHasFences() {
    // GL is asked once, with a context current, and the answer is kept. In "OpenGL ES 3.2" index
    // 10, just after the prefix, holds '3'; a '2' there means no fences.
    static const bool hasFences = [] {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        constexpr std::string_view kPrefix = "OpenGL ES ";
        const std::string_view text = version ? version : "";
        return text.starts_with(kPrefix) && text.size() > kPrefix.size() && text[kPrefix.size()] >= '3' &&
               text[kPrefix.size()] <= '9';
    }();
    return hasFences;
}

}  // namespace

GlFence::GlFence() {
    if (contextHasFences()) sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // hasPassed() polls without a flush flag, so the fence has to be sent on here.
    glFlush();
}

GlFence::~GlFence() {
    if (sync) glDeleteSync(static_cast<GLsync>(sync));
}

bool GlFence::hasPassed() {
    if (!sync) return true;

    const GLenum state = glClientWaitSync(static_cast<GLsync>(sync), 0, 0);
    if (state == GL_TIMEOUT_EXPIRED) return false;
    // A failed wait would fail again; the caller then waits in GL as it would without a fence.
    glDeleteSync(static_cast<GLsync>(sync));
    sync = nullptr;
    return true;
}
