#include "desktop/window/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// How much of the display the window may take, leaving room for its title bar.
constexpr float kLargestShareOfDisplay = 0.92f;
constexpr int kColourBits = 8;
constexpr int kStencilBits = 8;
/// Blocks this large or larger, such as decoded pictures and the textures that the driver keeps, get mappings of their
/// own. A higher threshold saves the frames some mapping but keeps more in the heap: over a season, 1 MB peaks about
/// 4 MB higher, 2 MB 20 MB and 8 MB 80 MB; a lower one saves a few MB and costs the frames more than it saves.
constexpr int kSmallestMappedBlock = 256 * 1024;
/// Free room at the top of a heap is given back to the system only beyond this much. The smaller default gave back
/// and took again the same few MB every frame that drew a mood's overlay, each page faulted in anew; the room kept is
/// reused by the next frame, and the season's peak stays where it was.
constexpr int kRoomKeptAtTheTop = 16 * 1024 * 1024;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// With no display to connect to, SDL falls back to a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void askForOpenGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kColourBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

EngineSize fitToDisplay(const EngineSize& size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const float scale = std::min({1.0f, kLargestShareOfDisplay * static_cast<float>(display.w) / size.width,
                                  kLargestShareOfDisplay * static_cast<float>(display.h) / size.height});
    return {size.width * scale, size.height * scale};
}

SDL_Window* openWindow(const std::string& title, const EngineSize& wanted, Window::Kind kind) {
    const bool isShown = kind == Window::Kind::Shown;
    const EngineSize size = isShown ? fitToDisplay(wanted) : wanted;
    const Uint32 flags = SDL_WINDOW_OPENGL | (isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);

    askForOpenGlEs2();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(SDL_lroundf(size.width)), static_cast<int>(SDL_lroundf(size.height)), flags);
    if (!window) fail("cannot open a window");
    return window;
}

/// A phone's GPU keeps textures in memory of its own; the software rasteriser of the desktop keeps each one in this
/// process's heap instead, as large blocks that come and go with every place and screen. glibc raises its threshold
/// for mapping a block on its own each time that such a block is freed, so later ones land in the heap, which then
/// only grows, its holes never given back. A fixed threshold keeps them apart, and each one returns to the system when
/// it is freed. Pictures decoded on the workers are freed on other threads, so the threads also share a few heaps
/// rather than keep one each. Done before the driver starts its threads.
void keepLargeBlocksOutOfTheHeap() {
    constexpr int kHeaps = 4;
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, kRoomKeptAtTheTop);
    mallopt(M_ARENA_MAX, kHeaps);
}

}  // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    keepLargeBlocksOutOfTheHeap();
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events here, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    if (fellBackToNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("no display: neither X11 nor Wayland could be reached");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const std::string& title, const EngineSize& size, Kind kind)
    : kind(kind),
      video(kind),
      window(openWindow(title, size, kind), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) fail("cannot start OpenGL ES 2");
    if (kind == Kind::Shown) SDL_GL_SetSwapInterval(1);
}

EngineSize Window::getSizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

EngineVec2 Window::toPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    const float density = getSizeInPixels().width / static_cast<float>(std::max(width, 1));
    return {static_cast<float>(x) * density, static_cast<float>(y) * density};
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::renewContext() {
    SDL_GL_MakeCurrent(window.get(), nullptr);
    context.reset();
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) fail("cannot start OpenGL ES 2 again");
    if (kind == Kind::Shown) SDL_GL_SetSwapInterval(1);
}

void Window::growTo(const EngineSize& size) {
    const EngineSize now = getSizeInPixels();
    if (kind != Kind::Offscreen || (size.width <= now.width && size.height <= now.height)) return;

    const EngineSize larger{std::max(size.width, now.width), std::max(size.height, now.height)};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> replacement(
        openWindow(SDL_GetWindowTitle(window.get()), larger, kind), SDL_DestroyWindow);
    if (SDL_GL_MakeCurrent(replacement.get(), context.get()) != 0) fail("cannot move OpenGL ES 2 to a larger window");
    window = std::move(replacement);
}
