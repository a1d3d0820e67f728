#include "desktop/Phone.h"

#include <malloc.h>

#include "app/Activity.h"
#include "desktop/java/DesktopJava.h"
#include "platform/audio/EngineAudio.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineShaderProgramCache.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/scene/EngineApplication.h"
#include "platform/video/EngineVideoPlayer.h"

Phone::Phone(const Setup& setup)
    : javaSide(std::make_unique<DesktopJava>(DesktopJava::Setup{setup.dataFolder, setup.contentFolder, setup.locale})) {
    EngineFileUtils& files = EngineFileUtils::get();
    files.setDefaultResourceRootPath(setup.contentFolder);
    files.setWritablePath(setup.dataFolder);
    files.setSearchPaths({});

    EngineDirector& director = EngineDirector::get();
    director.setGLView(EngineGLView("Marvane", setup.screenSize));
    director.startAnimation();
}

Phone::~Phone() {
    // Screens reach for the application's controllers as they leave, so the scenes go first.
    EngineDirector& director = EngineDirector::get();
    director.reset();
    AutoreleasePool::current().drain();
    application.reset();
    AutoreleasePool::current().drain();
    // Another game may follow in this process, and must find nothing of this one.
    EngineAudio::end();
    EngineVideoPlayer::forgetPrepared();
    director.purgeCachedData();
    EngineShaderProgramCache::get().removeAllPrograms();
    EngineTextureCache::get().removeAllTextures();
    director.getRenderer().releaseGlObjects();
    // What the game freed stays in the heaps, some 30 to 40 MB of pages that it touched, on top of which the next
    // game's intro peaked higher than the first. Nothing is drawn now, so the free pages go back to the system at no
    // cost to a frame.
    malloc_trim(0);
}

bool Phone::launch(std::unique_ptr<EngineApplication> newApplication) {
    application = std::move(newApplication);
    Activity::onCreateCalled();
    Activity::onResumeCalled();
    return application->launch();
}

void Phone::runFrame(FrameMode mode) {
    if (!inForeground) return;
    javaSide->pump();
    EngineDirector::get().mainLoop(mode);
}

void Phone::setFrameSize(const EngineSize& pixels) {
    EngineDirector::get().getGLView()->setFrameSize(pixels);
}

void Phone::touch(TouchPhase phase, const EngineVec2& worldPoint) {
    if (inForeground) EngineEventDispatcher::get().dispatchTouch(phase, {worldPoint});
}

void Phone::pressBackKey() {
    if (inForeground) EngineEventDispatcher::get().dispatchBackKey();
}

void Phone::enterBackground() {
    if (!std::exchange(inForeground, false) || !application) return;
    application->enterBackground();
    Activity::onStopCalled();
}

void Phone::enterForeground() {
    if (std::exchange(inForeground, true) || !application) return;
    Activity::onResumeCalled();
    application->enterForeground();
}

void Phone::close() {
    enterBackground();
    Activity::onDestroyCalled();
}

bool Phone::hasQuit() const {
    return EngineDirector::get().hasEnded() || javaSide->isQuitRequested();
}
