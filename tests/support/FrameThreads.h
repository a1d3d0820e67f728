#pragma once

#include <memory>

#include "core/threads/ThreadController.h"
#include "platform/scene/EngineDirector.h"

/// A thread controller whose GL jobs run in the director's frames, as the application's do, for tests that make no
/// application.
class FrameThreads : public ThreadController {
public:
    explicit FrameThreads(std::size_t hardwareThreads) : ThreadController(hardwareThreads) {
        EngineDirector::get().setThreadingDelegate(std::shared_ptr<ThreadingDelegate>(this, [](ThreadingDelegate*) {}));
    }
    ~FrameThreads() override { EngineDirector::get().setThreadingDelegate(nullptr); }
};
