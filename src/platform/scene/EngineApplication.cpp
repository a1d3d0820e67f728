/*
 * Records the application object made last and passes the platform's life cycle calls on to the
 * game. `backgrounded` lets each change through once, so a return to the foreground without an
 * earlier departure does nothing.
 */
#include "platform/scene/EngineApplication.h"

#include <utility>

#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineEventDispatcher.h"

namespace {

EngineApplication* currentApplication = nullptr;

}  // namespace

EngineApplication* EngineApplication::get() {
    return currentApplication;
}

EngineApplication::EngineApplication() {
    currentApplication = this;
}

EngineApplication::~EngineApplication() {
    // If a newer application has taken the place, the older one's end leaves it there.
    if (currentApplication == this) currentApplication = nullptr;
}

bool EngineApplication::launch() {
    return applicationDidFinishLaunching();
}

void EngineApplication::enterBackground() {
    if (std::exchange(backgrounded, true)) return;
    EngineEventDispatcher::get().cancelAllTouches();
    EngineNotificationCenter::get().postNotification(kNotificationComeToBackground);
    applicationDidEnterBackground();
}

void EngineApplication::enterForeground() {
    if (!std::exchange(backgrounded, false)) return;
    // The game wakes before the listeners hear of it, the reverse of enterBackground().
    applicationWillEnterForeground();
    EngineNotificationCenter::get().postNotification(kNotificationComeToForeground);
}
