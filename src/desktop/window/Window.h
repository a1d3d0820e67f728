#pragma once

#include <memory>
#include <string>

#include "platform/base/Geometry.h"

struct SDL_Window;

/// A window with a current OpenGL ES 2 context and a stencil buffer. One at a time; its thread is the GL thread.
class Window {
public:
    enum class Kind {
        /// On the display, as large as `size` or as fits.
        Shown,
        /// Exactly `size`, in memory only: it needs no display.
        Offscreen,
    };

    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no OpenGL ES.
    Window(const std::string& title, const EngineSize& size, Kind kind);

    EngineSize getSizeInPixels() const;
    /// From the units of mouse events, which are coarser on a dense display, to pixels.
    EngineVec2 toPixels(int x, int y) const;
    /// Shows what has been drawn.
    void present();

    /// Makes an offscreen window at least this large. Its context, with every texture and buffer in it, moves to a
    /// larger window; what was drawn is lost.
    void growTo(const EngineSize& size);

    /// Ends the context, with all that is left in it, and makes a new one current, as a phone gives each start of a
    /// game. Nothing made in the old one may be used after.
    void renewContext();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    Kind kind;
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
