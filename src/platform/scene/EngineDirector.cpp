#include "platform/scene/EngineDirector.h"

#include <algorithm>
#include <chrono>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/actions/EngineActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Clock.h"
#include "platform/base/EngineHooks.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/input/EngineEventDispatcher.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineSpriteFrameCache.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/scene/EngineScheduler.h"
#include "platform/scene/SceneStack.h"
#include "platform/text/font/Font.h"

namespace {

/// Memory that is freed stays with the heap that held it, resident, for the blocks to come; a heap gives back only
/// what lies free at its top, and only beyond a threshold. Once a screen or a place has let go of what it used, its
/// blocks are scattered free through the heaps, and the next chapter's pictures come on top of them: over a season
/// the peak stood 11 MB higher. A worker gives the free pages back, since walking the heaps takes a millisecond or
/// more.
void giveFreePagesBack() {
#if defined(__GLIBC__)
    EngineHooks::get().runInBackground([] { malloc_trim(0); });
#endif
}

EnginePixelRect toPixels(const EngineRect& rect) {
    return {static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
            static_cast<int>(rect.size.height)};
}

}  // namespace

EngineDirector& EngineDirector::get() {
    // Never destroyed: nodes that die as the process ends still report to it.
    static EngineDirector& director = *new EngineDirector;
    return director;
}

EngineDirector::EngineDirector()
    : scheduler(std::make_unique<EngineScheduler>()),
      actionManager(std::make_unique<EngineActionManager>()),
      eventDispatcher(std::make_unique<EngineEventDispatcher>()),
      scenes(std::make_unique<SceneStack>()),
      renderer(std::make_unique<EngineRenderer>()) {}

EngineDirector::~EngineDirector() = default;

EngineSize EngineDirector::getWinSize() const {
    return view ? view->getSize() : EngineSize(EngineGLView::kReferenceWidth, EngineGLView::kReferenceHeight);
}

EngineSize EngineDirector::getWinSizeInPixels() const {
    return getWinSize() * contentScaleFactor;
}

void EngineDirector::runWithScene(EngineScene* scene) {
    ended = false;
    scenes->replaceAll(scene);
}

void EngineDirector::pushScene(EngineScene* scene, float crossFadeSeconds) {
    scenes->push(scene, crossFadeSeconds);
}

void EngineDirector::popToRootScene() {
    scenes->popToRoot();
}

void EngineDirector::setNextScene() {
    scenes->showTop();
}

EngineScene* EngineDirector::getRunningScene() const {
    return scenes->getRunning();
}

bool EngineDirector::isTransitionRunning() const {
    return scenes->isFading();
}

void EngineDirector::setOverlay(EngineNode* node) {
    if (node == overlay) return;
    if (const auto old = std::exchange(overlay, node)) {
        old->exitScene();
        old->cleanup();
    }
    if (!node) return;

    // Scenes and the overlay are ordered like siblings.
    node->setLocalZOrder(std::numeric_limits<int>::max());
    node->enterScene();
}

void EngineDirector::mainLoop(FrameMode mode) {
    if (endRequested) {
        reset();
        ended = true;
    } else if (animating) {
        runFrame(measureFrameTime(), mode);
    }
}

float EngineDirector::measureFrameTime() {
    const double now = Clock::get().steadySeconds();
    const double last = std::exchange(lastFrameTime, now).value_or(now);
    return static_cast<float>(std::max(0.0, now - last));
}

void EngineDirector::runFrame(float dt, FrameMode mode) {
    const auto start = std::chrono::steady_clock::now();
    runWhatWaitedForTheFirstPicture();
    if (!paused) {
        actionManager->update(dt);
        scheduler->update(dt);
        scenes->advanceFade(dt);
    }
    // A job may replace the delegate, or end the application that owns it.
    if (const std::shared_ptr<ThreadingDelegate> delegate = threadingDelegate) delegate->glThreadLoop(dt);
    scenes->showTop();

    if (mode == FrameMode::Draw) {
        drawScreen();
    } else {
        renderer->render();
    }
    AutoreleasePool::current().drain();
    EngineTextureCache::get().dropUnshownGivenUp();
    renderer->uploadAhead(start);
    hasRunAFrame = true;
}

void EngineDirector::holdUntilFirstPicture() {
    isHoldingForFirstPicture = true;
    hasRunAFrame = false;
}

void EngineDirector::runAfterFirstPicture(std::function<void()> work) {
    if (isHoldingForFirstPicture) {
        waitingForFirstPicture.push_back(std::move(work));
    } else {
        work();
    }
}

// The platform shows a frame's picture when the frame returns, so the held work waits for the next one.
void EngineDirector::runWhatWaitedForTheFirstPicture() {
    if (!isHoldingForFirstPicture || !hasRunAFrame) return;
    isHoldingForFirstPicture = false;
    for (const std::function<void()>& work : std::exchange(waitingForFirstPicture, {})) work();
}

void EngineDirector::drawScreen() {
    const EngineSize window = getWinSize();
    renderer->setScreen(window, toPixels(view ? view->getViewport() : EngineRect({}, window)));
    renderer->prepareToDraw();
    scenes->draw(*renderer, window);
    renderer->beginStratum();
    if (overlay) overlay->visit();
    renderer->finishFrame();
}

void EngineDirector::stopAnimation() {
    animating = false;
    lastFrameTime.reset();
}

void EngineDirector::startAnimation() {
    animating = true;
}

void EngineDirector::releaseUnusedCachedTextures() {
    EngineSpriteFrameCache::get().removeUnusedSpriteFrames();
    EngineTextureCache::get().removeUnusedTextures();
    giveFreePagesBack();
}

void EngineDirector::purgeCachedData() {
    Font::purgeCaches();
    releaseUnusedCachedTextures();
    EngineFileUtils::get().purgeCachedEntries();
}

void EngineDirector::reset() {
    setOverlay(nullptr);
    scenes->replaceAll(nullptr);
    scenes->showTop();
    actionManager->stopAll();
    scheduler->unscheduleAll();
    eventDispatcher->removeAllListeners();
    AutoreleasePool::current().drain();

    EngineSpriteFrameCache::get().removeSpriteFrames();
    EngineTextureCache::get().removeAllTextures();
    renderer = std::make_unique<EngineRenderer>();

    lastFrameTime.reset();
    paused = false;
    animating = true;
    endRequested = false;
    // What was held was only ahead of its time: whoever needs it makes it then.
    isHoldingForFirstPicture = false;
    hasRunAFrame = false;
    waitingForFirstPicture.clear();
}
