#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"
#include "platform/base/ThreadingDelegate.h"
#include "platform/scene/EngineGLView.h"

class EngineActionManager;
class EngineEventDispatcher;
class EngineNode;
class EngineRenderer;
class EngineScene;
class EngineScheduler;
class SceneStack;

/// Whether a frame draws the screen. One that does not still carries out what is queued for render textures.
enum class FrameMode { Draw, UpdateOnly };

/// Runs the frames: it owns the scene stack, the scheduler, the actions, the touch dispatcher and the renderer.
/// GL thread only, but for `get` and `isPaused`.
class EngineDirector {
public:
    static EngineDirector& get();

    EngineScheduler& getScheduler() const { return *scheduler; }
    EngineActionManager& getActionManager() const { return *actionManager; }
    EngineEventDispatcher& getEventDispatcher() const { return *eventDispatcher; }
    EngineRenderer& getRenderer() const { return *renderer; }

    // The view

    /// Null until one is set; the window then has the reference size.
    EngineGLView* getGLView() { return view ? &*view : nullptr; }
    void setGLView(EngineGLView newView) { view = std::move(newView); }
    /// In points. All of the window is visible.
    EngineSize getWinSize() const;
    EngineSize getVisibleSize() const { return getWinSize(); }
    /// In the pixels of images, which is the size in points times the content scale factor.
    EngineSize getWinSizeInPixels() const;
    float getContentScaleFactor() const { return contentScaleFactor; }
    void setContentScaleFactor(float factor) { contentScaleFactor = factor; }

    // Scenes. A change of the stack shows with the next frame, or at once after `setNextScene`.

    /// Replaces the whole stack.
    void runWithScene(EngineScene* scene);
    void pushScene(EngineScene* scene, float crossFadeSeconds = 0);
    void popToRootScene();
    void setNextScene();
    /// During a cross-fade, the scene that is fading in.
    EngineScene* getRunningScene() const;
    /// From the push until the cross-fade is over. No touch begins meanwhile.
    bool isTransitionRunning() const;
    /// A node for the platform's own dialogs, or null: it outlives scene changes, is drawn over every scene, and is
    /// asked first for touches and keys, even during a cross-fade.
    void setOverlay(EngineNode* node);
    EngineNode* getOverlay() const { return overlay; }

    // Frames

    /// Runs one frame for the time that the clock has moved since the last, unless the animation is stopped.
    void mainLoop(FrameMode mode = FrameMode::Draw);
    /// Steps actions and schedules by `dt` seconds, runs the threading delegate's loop, draws, and drains the pool.
    void runFrame(float dt, FrameMode mode = FrameMode::Draw);
    /// The seconds between frames that the platform's loop should aim for.
    float getAnimationInterval() const { return animationInterval; }
    void setAnimationInterval(float seconds) { animationInterval = seconds; }
    /// Kept until replaced; null leaves frames without one. Whoever sets it takes it away before it ends.
    void setThreadingDelegate(std::shared_ptr<ThreadingDelegate> delegate) { threadingDelegate = std::move(delegate); }
    const std::shared_ptr<ThreadingDelegate>& getThreadingDelegate() const { return threadingDelegate; }

    /// While paused, frames go on but actions and schedules stand still.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// While stopped there are no frames at all, and the time in between is not made up for.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating; }

    /// Has work that the first picture does not need, such as decoding sounds ahead, wait until that picture has been
    /// drawn and shown: a launch asks for this before it builds its first scene, so that nothing competes with it.
    void holdUntilFirstPicture();
    /// Runs `work` at once, or while the first picture is held for, at the start of the frame after it.
    void runAfterFirstPicture(std::function<void()> work);

    // Caches and the end

    /// Drops the cached textures and sprite frames that nothing uses, and has a worker give the heaps' free pages
    /// back to the system.
    void releaseUnusedCachedTextures();
    /// Drops whatever is cached and can be loaded again.
    void purgeCachedData();
    /// Has the next `mainLoop` call `reset` in place of a frame.
    void end() { endRequested = true; }
    /// Whether an end has taken effect, with no scene run since.
    bool hasEnded() const { return ended; }
    /// Drops scenes, actions, schedules, listeners, caches and the renderer's GL objects. The view stays.
    void reset();

private:
    EngineDirector();
    ~EngineDirector();

    float measureFrameTime();
    void drawScreen();
    void runWhatWaitedForTheFirstPicture();

    static constexpr float kDefaultAnimationInterval = 1.0f / 60;

    std::unique_ptr<EngineScheduler> scheduler;
    std::unique_ptr<EngineActionManager> actionManager;
    std::unique_ptr<EngineEventDispatcher> eventDispatcher;
    std::unique_ptr<SceneStack> scenes;
    std::unique_ptr<EngineRenderer> renderer;
    std::optional<EngineGLView> view;
    AutoManagedPtr<EngineNode> overlay;
    std::shared_ptr<ThreadingDelegate> threadingDelegate;
    std::optional<double> lastFrameTime;
    float animationInterval = kDefaultAnimationInterval;
    float contentScaleFactor = 1;
    std::atomic<bool> paused = false;
    bool animating = true;
    bool endRequested = false;
    bool ended = false;
    bool isHoldingForFirstPicture = false;
    bool hasRunAFrame = false;
    std::vector<std::function<void()>> waitingForFirstPicture;
};
