#pragma once

#include <memory>
#include <string>

#include "platform/base/Geometry.h"

struct SDL_Window;
class TextureUploader;

/// A window with a current OpenGL ES 2 context and a stencil buffer, and a second context in the same share group for
/// the engine's upload thread. One at a time; its thread is the GL thread.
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
    /// Ends the upload thread before the contexts go.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    EngineSize getSizeInPixels() const;
    /// From the units of mouse events, which are coarser on a dense display, to pixels.
    EngineVec2 toPixels(int x, int y) const;
    /// Shows what has been drawn. After the first frames, starts the upload thread.
    void present();

    /// Starts the engine's upload thread on a context of its own, in the same share group, where the driver can make
    /// one; without it pictures go up on the GL thread. Once only; for a window that is never presented.
    void startUploads();

    /// Makes an offscreen window at least this large. Its context, with every texture and buffer in it, moves to a
    /// larger window; what was drawn is lost.
    void growTo(const EngineSize& size);

    /// Ends the upload thread, after the upload it is at; pictures go up on the GL thread from then on. A window that
    /// is never destroyed calls it before the process ends, since the driver goes then.
    void endUploads();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    Kind kind;
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    /// The upload thread's context is current on a hidden window of its own, since a surface can be current on one
    /// thread only, and the shown one moves when it grows.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> uploadWindow;
    std::unique_ptr<void, void (*)(void*)> uploadContext;
    std::unique_ptr<TextureUploader> uploader;
    int presented = 0;
    bool uploadsTried = false;
};
